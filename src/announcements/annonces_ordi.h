#pragma once
// The computer's announcements.

#include "engine/jeu.h"

namespace tarvine {

// Announces what the card of slot s completes (called by the computer's turn
// before the card goes on the table).
void ordiannonce(Jeu& jeu, int s);

}  // namespace tarvine
