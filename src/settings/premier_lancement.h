#pragma once
// The first run in a game directory: a settings file that gives a dressed
// table (standard skin and back, first tune, a 10 s seven pause) rather than
// an empty file that would leave the table bare.

#include "engine/jeu.h"

namespace tarvine {

// Writes the first settings file when there is none; does nothing otherwise.
void premierlancement(Jeu& jeu);

}  // namespace tarvine
