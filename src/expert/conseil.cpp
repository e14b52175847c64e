/*
 * Turns a decision of the Expert into steps for the player: exchange, announcements, card.
 * vueconseil gives the view to decide from, and conseilde builds the action from that view and the
 * decision. suitconseil then checks the action against the game as it stands, dropping the steps
 * already taken or rejecting the whole, and texteconseil puts what is left into words. The moment
 * number ties a hint to its deal and trick.
 */
#include "expert/conseil.h"

#include <algorithm>

#include "announcements/annonces.h"
#include "announcements/sept.h"
#include "expert/vue.h"
#include "locale/noms_lecteur.h"

namespace tarvine {

namespace {

Carte septatout(const Jeu& jeu) { return Carte{1, jeu.atout()}; }

bool enmain(const Jeu& jeu, const Carte& c) {
  return !c.vide() &&
         std::find(jeu.mainjoueur.begin(), jeu.mainjoueur.end(), c) != jeu.mainjoueur.end();
}

bool brisque(const Carte& c) { return c.rang == 7 || c.rang == 8; }

// The key a combination is recorded under: the quinte "Z", else its suit.
char cleannonce(const std::vector<Carte>& cartes) {
  // Five cards all of rank 7 or 8 make the quinte. The list must not be empty, as front() is read.
  const bool quinte = cartes.size() == 5 && std::all_of(cartes.begin(), cartes.end(), brisque);
  return quinte ? 'Z' : cartes.front().couleur;
}

std::string remplace(std::string modele, const std::string& valeur) {
  if (const auto p = modele.find("%1"); p != std::string::npos) modele.replace(p, 2, valeur);
  return modele;
}

// "le Roi de Coeur", "the King of Hearts".
std::string nomcarte(const Jeu& jeu, const Carte& c) {
  const auto& t = jeu.fenetreprincipale;
  const size_t r = static_cast<size_t>(std::clamp<int>(c.rang, 0, 8));
  return t.articlesconseil[r] + nomcartelu(jeu, c);
}

// "le mariage de Coeur", "la quinte", "the Hearts tarvine".
std::string nomannonce(const Jeu& jeu, const std::vector<Carte>& cartes) {
  const auto& t = jeu.fenetreprincipale;
  const int s = indexcouleur(cartes.front().couleur);
  // Names start at entry 1: suit index 0 reads entry 1, and a suit that is not found gives an
  // empty name.
  const std::string couleur = s < 0 ? "" : jeu.nomscouleurs[static_cast<size_t>(s) + 1];
  if (cleannonce(cartes) == 'Z') return t.annoncesconseil[3];
  std::array<Carte, 5> main{};
  std::copy_n(cartes.begin(), std::min<size_t>(5, cartes.size()), main.begin());
  if (cartes.size() == 5 && esttarvine(main)) return remplace(t.annoncesconseil[4], couleur);
  // Sizes 2, 3 and 4 read entries 0, 1 and 2.
  const size_t i = std::clamp<size_t>(cartes.size(), 2, 4) - 2;  // mariage, tierce, quarteron
  return remplace(t.annoncesconseil[i], couleur);
}

// The deal (its pack's order) and the trick.
uint64_t moment(const Jeu& jeu) {
  // Folds the identity of each pack line, in order, and then nbplis into one number; suitconseil
  // rejects a hint whose number differs from the current one.
  uint64_t h = 0xcbf29ce484222325ULL;
  auto ajoute = [&h](uint64_t x) { h = (h ^ x) * 0x100000001b3ULL; };
  for (const LignePaquet& l : jeu.paquet)
    ajoute(static_cast<uint64_t>(identitecarte({l.rang, l.couleur}) + 1));
  ajoute(static_cast<uint64_t>(jeu.nbplis));
  return h;
}

}  // namespace

bool conseilpossible(const Jeu& jeu) {
  // The same state in which joueurjoue accepts a card, and no trick waiting to be collected.
  return jeu.donneencours == -1 && jeu.tourjoueur == -1 && jeu.gagnantpli == 0 &&
         (jeu.ordicommence == 0 || jeu.ordiajoue);
}

bool echangepossible(const Jeu& jeu) {
  // With indexpioche also held to 31 or less below, this blocks the exchange exactly at 31, with
  // the computer's lead on the table.
  const bool dernierechance =
      jeu.optionausept == -1 && jeu.ordicommence != 0 && jeu.ordiajoue && jeu.indexpioche >= 31;
  return jeu.donneencours == -1 && jeu.modeannonce == 0 && jeu.indexpioche <= 31 &&
         jeu.talon.rang != 1 && !dernierechance && enmain(jeu, septatout(jeu));
}

expert::Vue vueconseil(const Jeu& jeu) {
  expert::Vue v = expert::vuede(jeu, 0);
  if (!echangepossible(jeu)) return v;
  // Done on the view alone: the turned-up card takes the seven's slot there and the game is not
  // touched.
  for (Carte& c : v.main)
    if (c == septatout(jeu)) c = jeu.talon;
  v.talon = septatout(jeu);
  v.septechange = true;
  return v;
}

Conseil conseilde(const Jeu& jeu, const expert::Vue& v, const expert::Decision& d, bool echange) {
  Conseil c;
  c.echange = echange;
  c.moment = moment(jeu);
  if (esttarvine(v.main) && annoncelibre(jeu, v.main[0].couleur, 0)) {
    c.annonces.push_back(std::vector<Carte>(v.main.begin(), v.main.end()));
    c.raison = expert::Raison::Annonce;
    return c;
  }
  // A slot of -1 gives an empty hint, without the exchange and with moment 0.
  if (d.slot < 0 || d.slot > 4 || v.main[static_cast<size_t>(d.slot)].vide()) return Conseil{};
  c.carte = v.main[static_cast<size_t>(d.slot)];
  c.raison = d.raison;
  for (const auto& slots : expert::annoncesavec(v, d.slot)) {
    std::vector<Carte> cartes;
    for (int k : slots)
      if (k >= 0 && k < 5) cartes.push_back(v.main[static_cast<size_t>(k)]);
    if (cartes.size() >= 2) c.annonces.push_back(cartes);
  }
  return c;
}

Conseil conseilsept(const Jeu& jeu) {
  Conseil c;
  c.echange = pauseseptencours(jeu) && echangepossible(jeu);
  c.moment = moment(jeu);
  return c;
}

// c is edited in place, so calling this again after each move keeps only the steps still to do.
bool suitconseil(const Jeu& jeu, Conseil& c) {
  if (c.moment != moment(jeu)) return false;
  if (pauseseptencours(jeu))
    return c.echange && c.carte.vide() && c.annonces.empty() && echangepossible(jeu);
  if (!conseilpossible(jeu)) return false;
  // The exchange made, the turned-up card is in the hand.
  if (c.echange && !enmain(jeu, septatout(jeu))) c.echange = false;
  if (c.echange && (jeu.indexpioche > 31 || jeu.talon.rang == 1)) return false;
  // While the exchange is still to come, the turned-up card counts as held, since a later step may
  // use it.
  const auto atteint = [&](const Carte& x) {
    return enmain(jeu, x) || (c.echange && x == jeu.talon);
  };
  // Read before the erase, to tell a hint whose announcements are all made from one that had none.
  const bool annonces = !c.annonces.empty();
  std::erase_if(c.annonces, [&](const std::vector<Carte>& a) {
    return a.empty() || !annoncelibre(jeu, cleannonce(a), 0);
  });
  // Announced: the card is now played for itself.
  if (annonces && c.annonces.empty() && c.raison == expert::Raison::Annonce)
    c.raison = expert::Raison::Aucune;
  for (const auto& a : c.annonces)
    if (!std::all_of(a.begin(), a.end(), atteint)) return false;
  // A hint without a card stands only while one of its announcements is still open.
  if (c.carte.vide()) return !c.annonces.empty();
  return atteint(c.carte);
}

std::string texteconseil(const Jeu& jeu, const Conseil& c) {
  const auto& t = jeu.fenetreprincipale;
  std::vector<std::string> etapes;
  if (c.echange) etapes.push_back(t.echangeconseil);
  if (!c.annonces.empty()) {
    std::string noms;
    for (size_t i = 0; i < c.annonces.size(); ++i)
      noms += (i == 0 ? "" : t.etconseil) + nomannonce(jeu, c.annonces[i]);
    etapes.push_back(remplace(t.annonceconseil, noms));
  }
  if (etapes.empty()) {
    // The card alone, and why.
    const auto i = static_cast<size_t>(c.raison);
    if (i == 0 || i >= t.raisonsconseil.size())
      return t.debutconseil + remplace(t.joueconseil, nomcarte(jeu, c.carte));
    return t.debutconseil + nomcarte(jeu, c.carte) + ", " + t.raisonsconseil[i];
  }
  if (!c.carte.vide()) etapes.push_back(remplace(t.joueconseil, nomcarte(jeu, c.carte)));
  std::string texte = t.debutconseil;
  for (size_t i = 0; i < etapes.size(); ++i) {
    // Three steps a, b, c are joined by a comma, then by puisconseil; two steps by puisconseil
    // alone.
    if (i > 0) texte += i + 1 == etapes.size() ? t.puisconseil : ", ";
    texte += etapes[i];
  }
  return texte;
}

std::string texteconseil(const Jeu& jeu, expert::Raison raison) {
  const auto& t = jeu.fenetreprincipale;
  const auto i = static_cast<size_t>(raison);
  if (i == 0 || i >= t.raisonsconseil.size()) return t.debutconseil;
  return t.debutconseil + t.raisonsconseil[i];
}

}  // namespace tarvine
