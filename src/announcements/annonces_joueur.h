#pragma once
// The player's announcements: the "Annoncer..." button and the selection of
// the cards in the hand.

#include "engine/jeu.h"

namespace tarvine {

// The "Annoncer..." button: the first press starts the selection, the second
// validates the selected cards. A selection started from the keyboard
// (clavier) is explained with the keys rather than the mouse's buttons.
void annoncejoueur(Jeu& jeu, bool clavier = false);

// Selects or unselects the card of a hand slot while the player selects an
// announcement; a selected card stands raised.
void basculeselection(Jeu& jeu, int k);

// Ends a selection without validating it, as a new deal or the end of the
// deal does: every card lowered, the instructions hidden.
void abandonneselection(Jeu& jeu);

}  // namespace tarvine
