#pragma once
// The card-seeing yardstick of tarvine-sim duel: the deal as it truly
// stands, both hands and the stock in drawing order.

#include "engine/jeu.h"
#include "expert/v1/position.h"

namespace tarvine::sim {

// The whole position at side camp's turn (0 the player, 1 the computer).
expert1::Position mondevrai(const Jeu& jeu, int camp);

}  // namespace tarvine::sim
