#pragma once
// The first run in a game directory: a settings file that gives a dressed
// table (standard skin and back, first tune, a 10 s seven pause) rather than
// an empty file that would leave the table bare.

#include "engine/jeu.h"

namespace tarvine {

// At start-up: removes what programs stopped in the middle of a write left
// beside the settings file, then writes the first settings file, in one
// write, when there is none.
void premierlancement(Jeu& jeu);

}  // namespace tarvine
