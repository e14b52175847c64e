/*
 * Turns a JSON description of a deal into a game state in two stages. Fields are first read into
 * locals and checked, then the cards are compared with one another, and only after that is the Jeu
 * written. A refused position therefore leaves the game untouched, while erreur names the field at
 * fault. Failures go through Lecture::echec, whose false result the callers pass straight up.
 */
#include "position.h"

#include <array>
#include <cmath>
#include <map>

#include "announcements/annonces.h"
#include "engine/donne.h"

namespace tarvine::sim {

namespace {

using Type = ValeurJson::Type;

struct Erreur {
  std::string message;
};

// Reading helpers: each returns false and fills the error naming the field.
class Lecture {
 public:
  // Keeps references only, so the JSON tree and the error string must outlive this object.
  Lecture(const ValeurJson& racine, std::string& erreur) : racine_(racine), erreur_(erreur) {}

  // Always returns false, so that a caller can record the message and fail in one statement.
  bool echec(const std::string& champ, const std::string& quoi) {
    erreur_ = champ + ": " + quoi;
    return false;
  }

  // On null the message is already recorded; the caller has only to return false.
  const ValeurJson* champ(const char* nom) {
    const ValeurJson* v = racine_.membre(nom);
    if (!v) echec(nom, "missing field");
    return v;
  }

  // An empty string means an empty slot: accepted as CARTE_VIDE when videpermis is true, as in a
  // hand, and refused elsewhere. The parameter champ serves only the message, for example
  // "mainordi[2]".
  bool carte(const ValeurJson& v, const std::string& champ, Carte& c, bool videpermis) {
    if (v.type != Type::Chaine) return echec(champ, "expected a card name such as \"8T\"");
    if (v.chaine.empty()) {
      if (!videpermis) return echec(champ, "expected a card, not an empty slot");
      c = CARTE_VIDE;
      return true;
    }
    if (!lirecarte(v.chaine, c)) return echec(champ, "bad card name \"" + v.chaine + "\"");
    return true;
  }

  bool main(const char* nom, std::array<Carte, 5>& main) {
    const ValeurJson* v = champ(nom);
    if (!v) return false;
    if (v->type != Type::Tableau || v->elements.size() != 5)
      return echec(nom, "expected an array of 5 slots (\"\" for an empty one)");
    for (size_t i = 0; i < 5; ++i)
      if (!carte(v->elements[i], std::string(nom) + "[" + std::to_string(i) + "]", main[i], true))
        return false;
    return true;
  }

  bool entier(const char* nom, long min, long max, long& n) {
    const ValeurJson* v = champ(nom);
    if (!v) return false;
    const std::string attendu =
        "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    // The floor test refuses 11.5, and the range is tested before the cast, so the conversion to
    // long cannot overflow.
    if (v->type != Type::Nombre || v->nombre != std::floor(v->nombre) || v->nombre < min ||
        v->nombre > max)
      return echec(nom, attendu);
    n = static_cast<long>(v->nombre);
    return true;
  }

 private:
  const ValeurJson& racine_;
  std::string& erreur_;
};

}  // namespace

bool lireposition(const ValeurJson& position, Jeu& jeu, std::string& erreur) {
  Lecture l(position, erreur);
  if (position.type != Type::Objet) return l.echec("position", "expected a JSON object");

  std::array<Carte, 5> ordi{}, joueur{};
  if (!l.main("mainordi", ordi) || !l.main("mainjoueur", joueur)) return false;

  Carte talon;
  const ValeurJson* v = l.champ("talon");
  if (!v || !l.carte(*v, "talon", talon, false)) return false;

  long indexpioche = 0, septechange = 0, niveau = 0;
  if (!l.entier("indexpioche", 11, 34, indexpioche)) return false;

  // The seen cards.
  std::array<bool, 32> vues{};
  v = l.champ("vues");
  if (!v) return false;
  if (v->type != Type::Tableau) return l.echec("vues", "expected an array of card names");
  for (size_t i = 0; i < v->elements.size(); ++i) {
    Carte c;
    const std::string nom = "vues[" + std::to_string(i) + "]";
    if (!l.carte(v->elements[i], nom, c, false)) return false;
    // The call above refuses an empty slot, so a real card is looked up here.
    const int id = identitecarte(c);
    if (vues[id]) return l.echec(nom, nomcarte(c) + " is listed twice");
    vues[id] = true;
  }

  // The announcements already made, per side.
  std::array<std::array<int16_t, 2>, 5> annonces{};
  v = l.champ("annonces");
  if (!v) return false;
  if (v->type != Type::Objet)
    return l.echec("annonces", "expected an object {\"joueur\": [...], \"ordi\": [...]}");
  for (int camp = 0; camp < 2; ++camp) {
    const std::string nom = std::string("annonces.") + (camp == 0 ? "joueur" : "ordi");
    const ValeurJson* cles = v->membre(camp == 0 ? "joueur" : "ordi");
    if (!cles) return l.echec(nom, "missing field");
    if (cles->type != Type::Tableau)
      return l.echec(nom, "expected an array of keys (\"C\", \"H\", \"P\", \"T\" or \"Z\")");
    for (size_t i = 0; i < cles->elements.size(); ++i) {
      const ValeurJson& cle = cles->elements[i];
      // The size test comes first, so chaine[0] is read only from a string of exactly one
      // character; "CH" gives -1 like an unknown letter.
      const int k =
          cle.type == Type::Chaine && cle.chaine.size() == 1 ? indexannonce(cle.chaine[0]) : -1;
      if (k < 0)
        return l.echec(nom + "[" + std::to_string(i) + "]",
                       "expected \"C\", \"H\", \"P\", \"T\" or \"Z\"");
      // The same mark as marqueannonce sets, with the player in column 0 and the computer in
      // column 1. A key listed twice just sets it again, unlike a seen card listed twice.
      annonces[k][camp] = -1;
    }
  }

  v = l.champ("ordicommence");
  if (!v) return false;
  if (v->type != Type::Booleen) return l.echec("ordicommence", "expected true or false");
  const bool ordimene = v->booleen;

  Carte plijoueur;
  v = l.champ("plijoueur");
  if (!v) return false;
  // A null leaves plijoueur as constructed, which is accepted when the computer leads; the next
  // test demands a card when the player led.
  if (v->type != Type::Nul && !l.carte(*v, "plijoueur", plijoueur, false)) return false;
  if (!ordimene && plijoueur.vide())
    return l.echec("plijoueur", "the player led (ordicommence is false): expected the card led");

  if (!l.entier("septechange", -1, 0, septechange) || !l.entier("niveau", 1, 3, niveau))
    return false;

  // Every card is in one place only. The turned-up card stays on the table
  // until the last draw; afterwards it is in a hand or played like any other.
  std::map<int, std::string> places;
  // emplace keeps the first entry, so on a clash it->second names the earlier place, as in
  // "mainjoueur[0]: 8T is also in mainordi[2]". Empty slots are let through because several may be
  // empty. Seen cards are not entered, since a seen card may still be in a hand.
  auto place = [&](const Carte& c, const std::string& ou) {
    if (c.vide()) return true;
    const int id = identitecarte(c);
    auto [it, nouveau] = places.emplace(id, ou);
    if (!nouveau) return l.echec(ou, nomcarte(c) + " is also in " + it->second);
    return true;
  };
  // At 32 the turned-up card still has a place of its own; from 33 it is left out, so that a hand
  // may hold it without a clash.
  if (indexpioche < 33 && !place(talon, "talon")) return false;
  for (int i = 0; i < 5; ++i)
    if (!place(ordi[i], "mainordi[" + std::to_string(i) + "]")) return false;
  for (int i = 0; i < 5; ++i)
    if (!place(joueur[i], "mainjoueur[" + std::to_string(i) + "]")) return false;
  if (!ordimene && !place(plijoueur, "plijoueur")) return false;

  // The position is sound: put it into the game.
  paquetneuf(jeu);
  for (int id = 0; id < 32; ++id)
    if (vues[id]) marquevue(jeu, cartedidentite(id));
  for (int i = 0; i < 5; ++i) {
    // A fresh CarteOrdi drops the value, reason and potential left from an earlier use of the
    // slot; the cast then writes the card part alone.
    jeu.mainordi[i] = CarteOrdi{};
    static_cast<Carte&>(jeu.mainordi[i]) = ordi[i];
    jeu.mainjoueur[i] = joueur[i];
  }
  jeu.talon = talon;
  jeu.indexpioche = static_cast<int16_t>(indexpioche);
  jeu.annoncesfaites = annonces;
  // The game's flags use -1 for true and 0 for false.
  jeu.ordicommence = ordimene ? -1 : 0;
  jeu.plijoueur = plijoueur;
  jeu.septechange = static_cast<int16_t>(septechange);
  jeu.niveau = static_cast<int16_t>(niveau);
  jeu.potentiel = 0;
  jeu.suitesatout = {};
  // Marks the deal as under way; annoncejoueur, for one, does nothing without this value.
  jeu.donneencours = -1;
  return true;
}

}  // namespace tarvine::sim
