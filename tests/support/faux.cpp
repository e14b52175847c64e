/*
 * Stands in for the player and for chance: boxes and dialogs are recorded or counted, and answers
 * and draws come from queues the test fills beforehand, with a fixed fallback once a queue is
 * empty. The last functions put the pack in a chosen order, either directly in jeu.paquet or
 * through a shuffle's draws.
 */
#include "support/faux.h"

#include <stdexcept>

namespace tarvine::test {

int FauxIhm::boitemessage(const std::string& texte, int style, const std::string& titre) {
  boites.push_back({texte, style, titre});
  if (!reponses.empty()) {
    const int r = reponses.front();
    reponses.pop_front();
    return r;
  }
  // Only the low three bits of style choose the fallback answer.
  switch (style & 7) {
    case style::OUI_NON:
      return bouton::OUI;
    default:
      return bouton::OK;
  }
}

bool FauxIhm::chargeimage(int, const std::string& fichier) { return !manquants.count(fichier); }

bool FauxIhm::chargefond(const std::string& fichier) { return !manquants.count(fichier); }

std::optional<ChoixDebut> FauxIhm::dialoguedebut() {
  ++dialogues;
  if (choixdebut.empty()) return ChoixDebut{};
  auto c = choixdebut.front();
  choixdebut.pop_front();
  return c;
}

void FauxIhm::montrerannonceordi(const std::string& titre, int largeur,
                                 const std::vector<CarteAnnoncee>& cartes) {
  annoncesordi.push_back({titre, largeur, cartes});
}

double HasardScripte::tirage() {
  if (!suite.empty()) {
    const double r = suite.front();
    suite.pop_front();
    return r;
  }
  etat = etat * 6364136223846793005ULL + 1442695040888963407ULL;
  // Dropping 11 bits leaves 53, which a double holds exactly, so the result is at least 0 and
  // below 1.
  return static_cast<double>(etat >> 11) * 0x1.0p-53;
}

Carte C(const std::string& nom) {
  Carte c;
  if (nom.empty()) return c;
  if (!lirecarte(nom, c)) throw std::invalid_argument("bad card " + nom);
  return c;
}

// The names must be distinct: a repeated one would still take a row, and the pack would need 33.
void paquetarrange(Jeu& jeu, const std::vector<std::string>& premieres) {
  std::vector<bool> pris(32, false);
  int ligne = 0;
  for (const auto& nom : premieres) {
    const Carte c = C(nom);
    const int id = identitecarte(c);
    pris[id] = true;
    jeu.paquet[ligne++] = {static_cast<int16_t>(id), c.rang, c.couleur};
  }
  for (int id = 0; id < 32; ++id)
    if (!pris[id]) {
      const Carte c = cartedidentite(id);
      jeu.paquet[ligne++] = {static_cast<int16_t>(id), c.rang, c.couleur};
    }
  jeu.vues = 0;
}

}  // namespace tarvine::test

namespace tarvine::test {

void arrangemelange(HasardScripte& hasard, const std::vector<std::string>& premieres) {
  // The wanted order: the given cards, then the others by identity.
  std::vector<int> voulu;
  std::vector<bool> pris(32, false);
  for (const auto& nom : premieres) {
    const Carte c = C(nom);
    const int id = identitecarte(c);
    voulu.push_back(id);
    pris[id] = true;
  }
  for (int id = 0; id < 32; ++id)
    if (!pris[id]) voulu.push_back(id);
  // A selection sort made of exchanges, each one a pair of draws.
  std::vector<int> lignes(32);
  for (int i = 0; i < 32; ++i) lignes[i] = i;
  int echanges = 0;
  for (int i = 0; i < 32; ++i) {
    // Rows before i are already settled, so the search starts at i.
    int j = i;
    while (lignes[j] != voulu[i]) ++j;
    std::swap(lignes[i], lignes[j]);
    // The half aims at the middle of a row's 1/32 share: row 3 gives 0.109375, and 32 times that
    // truncates to 3.
    hasard.suite.push_back((i + 0.5) / 32);
    hasard.suite.push_back((j + 0.5) / 32);
    ++echanges;
  }
  // Row 0 exchanged with itself fills up the 10000 pairs and leaves the order intact.
  for (; echanges < 10000; ++echanges) {
    hasard.suite.push_back(0);
    hasard.suite.push_back(0);
  }
}

}  // namespace tarvine::test
