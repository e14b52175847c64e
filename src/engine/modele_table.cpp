/*
 * Builds the table's resting state, from which a new ModeleTable takes its pictures and labels;
 * what is not set here keeps the defaults of Image and Libelle.
 */
#include "engine/modele_table.h"

namespace tarvine {

std::array<Image, NB_LIEUX> ModeleTable::defaut() {
  std::array<Image, NB_LIEUX> im{};
  im[L_CAtout].haut = 480;
  im[L_Tas].haut = 3360;
  im[L_carteordi].haut = 120;
  im[L_cartejoueur].haut = 360;
  im[L_aquilepli0].haut = 465;
  im[L_aquilepli0].visible = false;
  im[L_aquilepli1].haut = 720;
  im[L_aquilepli1].visible = false;
  // The gaps are 720, 720, 720, then 840, so a single step would misplace the last card.
  static constexpr double hautsordi[5] = {120, 840, 1560, 2280, 3120};
  for (int i = 0; i < 5; ++i) {
    im[lieujeu(i)].haut = HAUT_MAIN;
    // Within the hand, a higher slot is drawn above a lower one.
    im[lieujeu(i)].ordre = i;
    im[lieucomputer(i)].haut = hautsordi[i];
  }
  return im;
}

std::array<Libelle, NB_ETIQUETTES> ModeleTable::libellesdefaut() {
  std::array<Libelle, NB_ETIQUETTES> l{};
  // The announcement instructions and the "Au Sept !" countdown are hidden at rest.
  for (int e : {E_annonc1, E_annonc2, E_auseptmessage, E_ausepttiming}) l[e].visible = false;
  return l;
}

}  // namespace tarvine
