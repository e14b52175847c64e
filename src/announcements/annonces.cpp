#include "announcements/annonces.h"

namespace tarvine {

int indexannonce(char cle) {
  if (cle == 'Z') return 4;
  return indexcouleur(cle);
}

bool annoncelibre(const Jeu& jeu, char cle, int camp) {
  const int i = indexannonce(cle);
  if (i < 0 || camp < 0 || camp > 1) return true;
  return jeu.annoncesfaites[i][camp] == 0;
}

void marqueannonce(Jeu& jeu, char cle, int camp) {
  const int i = indexannonce(cle);
  if (i < 0 || camp < 0 || camp > 1) return;
  jeu.annoncesfaites[i][camp] = -1;
}

}  // namespace tarvine
