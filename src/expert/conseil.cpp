#include "expert/conseil.h"

namespace tarvine {

bool conseilpossible(const Jeu& jeu) {
  return jeu.donneencours == -1 && jeu.tourjoueur == -1 && jeu.gagnantpli == 0 &&
         (jeu.ordicommence == 0 || jeu.ordiajoue);
}

std::string texteconseil(const Jeu& jeu, expert::Raison raison) {
  const auto& t = jeu.fenetreprincipale;
  const auto i = static_cast<size_t>(raison);
  if (i == 0 || i >= t.raisonsconseil.size()) return t.debutconseil;
  return t.debutconseil + t.raisonsconseil[i];
}

}  // namespace tarvine
