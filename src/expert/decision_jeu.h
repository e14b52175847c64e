#pragma once
// The Expert asked about the game as it stands, for one side.

#include "engine/jeu.h"
#include "expert/expert.h"

namespace tarvine {

// The Expert's card for side camp (0 the player, 1 the computer), decided
// from that side's view through the window's thinking door, timed into
// jeu.dureesexpert when it is set. slot is -1 when the view fits no world.
expert::Decision decisionexpert(Jeu& jeu, int camp);

}  // namespace tarvine
