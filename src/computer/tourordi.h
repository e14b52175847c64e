#pragma once
#include "engine/jeu.h"

namespace tarvine {

// The computer's turn: chooses a card, puts it on the table, and when it
// answers, pauses and resolves the trick.
void tourordi(Jeu& jeu);

}  // namespace tarvine
