/*
 * Turns mouse input into a Geste, then carries it out on one hand slot. The choosers only read the
 * state or the drop target; appliquegeste is where the game is acted on.
 */
#include "engine/gestes.h"

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "engine/pli.h"

namespace tarvine {

Geste gesteclic(const Jeu& jeu, int16_t dernierbouton) {
  if (dernierbouton != BOUTON_DROIT || jeu.modedoubleclique != 0) return Geste::Rien;
  // Selection comes first: while modeannonce is set, a right click toggles the card instead of
  // playing it.
  if (jeu.modeannonce != 0) return Geste::Basculer;
  return jeu.modebdroit != 0 ? Geste::Jouer : Geste::Rien;
}

Geste gestedoubleclic(const Jeu& jeu, int16_t dernierbouton) {
  if (dernierbouton == BOUTON_GAUCHE && jeu.modedoubleclique != 0)
    return jeu.modeannonce != 0 ? Geste::Basculer : Geste::Jouer;
  // A right double click asks for the exchange whatever modedoubleclique and modeannonce hold.
  if (dernierbouton == BOUTON_DROIT) return Geste::Echanger;
  return Geste::Rien;
}

Geste gestedepot(Cible cible) {
  switch (cible) {
    case Cible::Cartejoueur:
      return Geste::Jouer;
    case Cible::CAtout:
      return Geste::Echanger;
    case Cible::Ailleurs:
      break;
  }
  return Geste::Rien;
}

void appliquegeste(Jeu& jeu, Geste geste, int k) {
  if (k < 0 || k > 4) return;
  switch (geste) {
    case Geste::Jouer:
      joueurjoue(jeu, k);
      break;
    case Geste::Echanger:
      echangesept(jeu, k);
      break;
    case Geste::Basculer:
      basculeselection(jeu, k);
      break;
    case Geste::Rien:
      break;
  }
}

}  // namespace tarvine
