#include "engine/affichage.h"

namespace tarvine {

std::string fichiercarte(const Jeu& jeu, const Carte& c) {
  std::string nom = nomcarte(c);
  if (c.rang >= 4 && c.rang <= 6) nom += jeu.suffixefigure;
  return nom + ".jpg";
}

std::string fichierdos(const Jeu& jeu) { return std::to_string(jeu.fondcarte - 1) + ".jpg"; }

bool chargeimage(Jeu& jeu, int lieu, const std::string& fichier) {
  // The place shows this card whether its picture reads or not: the window
  // draws a plain card of its own for a picture it cannot read.
  jeu.table.images[lieu].fichier = fichier;
  return jeu.ihm.chargeimage(lieu, fichier);
}

bool chargecarte(Jeu& jeu, int lieu, const Carte& c) {
  if (!jeu.ihm.montreimages()) return true;
  return chargeimage(jeu, lieu, fichiercarte(jeu, c));
}

void videimage(Jeu& jeu, int lieu) { jeu.table.images[lieu].fichier.clear(); }

void montreimage(Jeu& jeu, int lieu, bool visible) { jeu.table.images[lieu].visible = visible; }

void metlibelle(Jeu& jeu, int etiquette, const std::string& texte) {
  jeu.table.libelles[etiquette].texte = texte;
}

namespace {
// Diamonds, spades, hearts, clubs; -1 for anything else.
int ordrecouleur(char couleur) {
  switch (couleur) {
    case 'C':
      return 0;
    case 'P':
      return 1;
    case 'H':
      return 2;
    case 'T':
      return 3;
    default:
      return -1;
  }
}

// The cards by suit (diamonds, spades, hearts, clubs), then by rank; the
// empty slots last, emptied of anything else. Equal cards keep their order.
template <typename Main>
void trie(Main& main) {
  std::array<int, 5> ordre;  // slots, sorted by insertion
  std::array<int, 5> cle;
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    const int couleur = ordrecouleur(main[i].couleur);
    if (main[i].vide() || couleur < 0) continue;
    const int k = couleur * 65536 + main[i].rang;
    int j = n++;
    for (; j > 0 && cle[j - 1] > k; --j) ordre[j] = ordre[j - 1], cle[j] = cle[j - 1];
    ordre[j] = i, cle[j] = k;
  }
  Main resultat{};
  for (int j = 0; j < n; ++j) resultat[j] = main[ordre[j]];
  main = resultat;
}
}  // namespace

void triemain(Jeu& jeu, int camp) {
  auto recharge = [&jeu](int lieu, const Carte& c) {
    if (c.vide())
      videimage(jeu, lieu);  // an empty slot has no face to show
    else
      chargecarte(jeu, lieu, c);
  };
  if (camp == 0) {
    trie(jeu.mainjoueur);
    for (int i = 0; i < 5; ++i) recharge(lieujeu(i), jeu.mainjoueur[i]);
  } else {
    trie(jeu.mainordi);
    for (int i = 0; i < 5; ++i) recharge(lieucomputer(i), jeu.mainordi[i]);
  }
}

}  // namespace tarvine
