#pragma once
// The scripted player of tarvine-sim.

#include "commandes.h"
#include "engine/hasard_rapide.h"
#include "engine/jeu.h"

namespace tarvine::sim {

// The player's turn: plays a card (random or first among those the rule accepts).
void tourjoueursim(Jeu& jeu, HasardRapide& hasard, const OptionsPlay& o);

// Moves the game on when neither a trick nor the player's turn is waiting
// (a pause of the table); false when there was nothing to do.
bool evenementsim(Jeu& jeu);

}  // namespace tarvine::sim
