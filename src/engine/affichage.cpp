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

void videimage(Jeu& jeu, int lieu) { jeu.table.images[lieu].fichier.clear(); }

void montreimage(Jeu& jeu, int lieu, bool visible) { jeu.table.images[lieu].visible = visible; }

void metlibelle(Jeu& jeu, int etiquette, const std::string& texte) {
  jeu.table.libelles[etiquette].texte = texte;
}

namespace {
template <typename Main>
void trie(Main& main) {
  Main resultat{};
  for (auto& c : resultat) c = typename Main::value_type{};
  std::array<bool, 5> place{};
  int n = 0;
  for (char couleur : {'C', 'P', 'H', 'T'}) {
    for (;;) {
      int meilleur = -1;
      for (int i = 0; i < 5; ++i)
        if (!place[i] && !main[i].vide() && main[i].couleur == couleur &&
            (meilleur < 0 || main[i].rang < main[meilleur].rang))
          meilleur = i;
      if (meilleur < 0) break;
      place[meilleur] = true;
      resultat[n++] = main[meilleur];
    }
  }
  main = resultat;
}
}  // namespace

void triemain(Jeu& jeu, int camp) {
  auto recharge = [&jeu](int lieu, const Carte& c) {
    if (c.vide())
      videimage(jeu, lieu);  // an empty slot has no face to show
    else
      chargeimage(jeu, lieu, fichiercarte(jeu, c));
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
