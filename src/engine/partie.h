#pragma once
// The end of a deal and the flow of games, sets and matches.

#include "engine/jeu.h"

namespace tarvine {

void findonne(Jeu& jeu);

}  // namespace tarvine
