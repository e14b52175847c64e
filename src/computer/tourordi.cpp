#include "computer/tourordi.h"

#include "engine/affichage.h"
#include "engine/pli.h"

namespace tarvine {

// Stand-in until the real valuation lands: plays the first slot it may play.
void tourordi(Jeu& jeu) {
  jeu.tourjoueur = 0;
  const bool mene = jeu.ordicommence != 0;
  int choix = -1;
  for (int k = 0; k < 5 && choix < 0; ++k) {
    if (jeu.mainordi[k].vide()) continue;
    if (mene || cartejouable(jeu, k)) choix = k;
  }
  if (choix < 0) return;
  posecarteordi(jeu, choix);
  if (mene) {
    jeu.tourjoueur = -1;
    jeu.ordiajoue = true;
    return;
  }
  jeu.ihm.attendre(jeu.attentepli);
  jeu.nbplis += 1;
  resoutpli(jeu, 0);
}

}  // namespace tarvine
