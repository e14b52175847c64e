#pragma once
// The scripted player of tarvine-sim.

#include "commandes.h"
#include "engine/hasard_rapide.h"
#include "engine/jeu.h"

namespace tarvine::sim {

// The player's turn: with --exchange takes the turned-up card with the trump
// seven, with --announce announces every combination it holds, then plays a
// card (random or first among those the rule accepts).
void tourjoueursim(Jeu& jeu, HasardRapide& hasard, const OptionsPlay& o);

// Moves the game on when neither a trick nor the player's turn is waiting:
// during the "Au Sept !" pause, exchanges (with --exchange) or lets Timer3
// tick. False when there was nothing to do.
bool evenementsim(Jeu& jeu, const OptionsPlay& o = OptionsPlay{});

// The scripted player's gestures, through the same actions as the window's.
// Exchanges the trump seven if the player holds it; true if it was taken.
bool echangesim(Jeu& jeu);
// Announces every valid combination of the player's hand; true if a tarvine
// ended the deal.
bool annoncesim(Jeu& jeu);

}  // namespace tarvine::sim
