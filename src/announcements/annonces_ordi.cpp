#include "announcements/annonces_ordi.h"

#include <vector>

#include "announcements/annonces.h"
#include "announcements/sept.h"
#include "engine/affichage.h"
#include "engine/partie.h"

namespace tarvine {

namespace {

// Width of the window of announced cards: one card and a strip for each other.

const Carte& carteordi(const Jeu& jeu, int i) { return jeu.mainordi[i]; }

std::array<Carte, 5> mainordi(const Jeu& jeu) {
  std::array<Carte, 5> m;
  for (int i = 0; i < 5; ++i) m[i] = carteordi(jeu, i);
  return m;
}

std::vector<Carte> cartesde(const Jeu& jeu, int de, int a) {
  std::vector<Carte> v;
  for (int i = de; i <= a; ++i) v.push_back(carteordi(jeu, i));
  return v;
}

void journalannonce(Jeu& jeu, const char* type, const std::vector<Carte>& cartes, int points) {
  if (jeu.journal) jeu.journal->annonce(1, type, cartes, points);
}

// The seven of trumps set aside while its slot holds the turned-up card, to
// see what that card would complete.
class Anticipation {
 public:
  Anticipation(Jeu& jeu, int joue) : jeu_(jeu) {
    if (jeu.septechange != 0 || jeu.indexpioche > 31) return;
    for (int i = 0; i < 5 && slot_ < 0; ++i) {
      if (i == joue || carteordi(jeu, i) != Carte{1, jeu.atout()}) continue;
      slot_ = i;
      static_cast<Carte&>(jeu.mainordi[i]) = jeu.talon;
    }
  }
  ~Anticipation() { remet(); }
  Anticipation(const Anticipation&) = delete;
  Anticipation& operator=(const Anticipation&) = delete;

  int slot() const { return slot_; }

  // Puts the seven back; when the announcement uses the turned-up card
  // (utile), the computer exchanges for good.
  void conclut(bool utile) {
    if (slot_ < 0) return;
    remet();
    if (utile) ordiechangesept(jeu_);
  }

 private:
  void remet() {
    if (slot_ < 0) return;
    static_cast<Carte&>(jeu_.mainordi[slot_]) = Carte{1, jeu_.atout()};
    slot_ = -1;
  }

  Jeu& jeu_;
  int slot_ = -1;
};

bool quinte(Jeu& jeu, Anticipation& sept) {
  if (!estquinte(mainordi(jeu)) || !annoncelibre(jeu, 'Z', 1)) return false;
  sept.conclut(true);
  const std::string& titre = jeu.messagesannonces[ANNONCE_TITREQUINTE];
  marqueannonce(jeu, 'Z', 1);
  journalannonce(jeu, "quinte", cartesde(jeu, 0, 4), 50);
  if (jeu.optcinquante == 1 && jeu.ordicommence != 0) {
    // Shown to the player only at the end of the trick.
    jeu.quinteamontrer = -1;
    jeu.ihm.boitemessage(jeu.messagesannonces[ANNONCE_QUINTEORDIAPRES], style::OK, "Tarvine");
  } else {
    montreannonce(jeu, 0, 4, titre);
  }
  jeu.pointsordi = static_cast<int16_t>(jeu.pointsordi + 50);
  return true;
}

bool tarvine(Jeu& jeu, Anticipation& sept) {
  const std::array<Carte, 5> main = mainordi(jeu);
  if (!esttarvine(main) || !annoncelibre(jeu, main[0].couleur, 1)) return false;
  sept.conclut(true);
  journalannonce(jeu, "tarvine", cartesde(jeu, 0, 4), 0);
  montreannonce(jeu, 0, 4, jeu.messagesannonces[ANNONCE_TARVINEORDI]);
  if (tarvineatout(jeu, 0)) {
    jeu.pointsjoueur = static_cast<int16_t>(jeu.pointsordi + 1);
    jeu.ihm.boitemessage(jeu.messagesannonces[ANNONCE_TARVINEVUE], style::OK, "Tarvine");
  } else {
    jeu.pointsordi = static_cast<int16_t>(jeu.pointsjoueur + 1);
  }
  metlibelle(jeu, E_Scorevous, std::to_string(jeu.pointsjoueur));
  metlibelle(jeu, E_Scorelui, std::to_string(jeu.pointsordi));
  findonne(jeu);
  return true;
}

// A mariage, tierce or quarteron in the slots de..a, containing the card
// played: announced, with the turned-up card when it lies among them.
void annoncecouleur(Jeu& jeu, Anticipation& sept, const char* type, int base, int de, int a) {
  const char couleur = carteordi(jeu, de).couleur;
  const int p = pointsannonce(jeu, base, couleur);
  const int s = sept.slot();
  sept.conclut(s >= de && s <= a);
  const std::string titre = std::to_string(p) + " points";
  marqueannonce(jeu, couleur, 1);
  journalannonce(jeu, type, cartesde(jeu, de, a), p);
  montreannonce(jeu, de, a, titre);
  jeu.pointsordi = static_cast<int16_t>(jeu.pointsordi + p);
}

// Searches the sorted hand, queen by queen, for the combinations that hold
// the card of slot c.
void combinaisons(Jeu& jeu, Anticipation& sept, int c) {
  auto rang = [&](int i) { return carteordi(jeu, i).rang; };
  for (int q = 0; q <= 3; ++q) {
    if (rang(q) != 5) continue;
    const char t = carteordi(jeu, q).couleur;
    auto suite = [&](int de, int a) {
      for (int i = de; i <= a; ++i)
        if (carteordi(jeu, i).couleur != t) return false;
      return true;
    };
    const Carte joue = carteordi(jeu, c);
    auto joueparmi = [&](std::initializer_list<int16_t> rangs) {
      if (joue.couleur != t) return false;
      for (int16_t r : rangs)
        if (joue.rang == r) return true;
      return false;
    };
    if (q >= 1 && q + 2 <= 4 && rang(q - 1) == 4 && rang(q + 1) == 6 && rang(q + 2) == 8 &&
        suite(q - 1, q + 2) && annoncelibre(jeu, t, 1) && joueparmi({4, 5, 6, 8}))
      annoncecouleur(jeu, sept, "quarteron", 40, q - 1, q + 2);
    if (q >= 1 && q + 1 <= 4 && rang(q - 1) == 4 && rang(q + 1) == 6 && suite(q - 1, q + 1) &&
        annoncelibre(jeu, t, 1) && joueparmi({4, 5, 6}))
      annoncecouleur(jeu, sept, "tierce", 30, q - 1, q + 1);
    if (q + 1 <= 4 && rang(q + 1) == 6 && suite(q, q + 1) && annoncelibre(jeu, t, 1) &&
        joueparmi({5, 6}))
      annoncecouleur(jeu, sept, "mariage", 20, q, q + 1);
  }
}

}  // namespace

void montreannonce(Jeu& jeu, int de, int a, const std::string& titre) {
  de = std::max(de, 0);
  a = std::min(a, 4);
  std::vector<CarteAnnoncee> cartes;
  for (int i = de; i <= a; ++i) {
    const Carte& c = carteordi(jeu, i);
    if (c.vide()) continue;  // the card just played has left its slot
    if (const int id = identitecarte(c); id >= 0) jeu.montreesordi |= 1u << id;
    cartes.push_back({static_cast<int>(cartes.size()), c});
  }
  if (cartes.empty()) return;
  const int largeur =
      static_cast<int>(LARGEUR_CARTE + LARGEUR_BANDE * (static_cast<int>(cartes.size()) - 1));
  jeu.ihm.montrerannonceordi(titre, largeur, cartes);
}

void ordiannonce(Jeu& jeu, int c) {
  if (c < 0 || c > 4) return;
  Anticipation sept(jeu, c);
  quinte(jeu, sept);
  if (tarvine(jeu, sept)) return;
  combinaisons(jeu, sept, c);
  metlibelle(jeu, E_Scorelui, std::to_string(jeu.pointsordi));
}

}  // namespace tarvine
