#pragma once
// The exchange of the trump seven and the "Au Sept !" pause.

#include "engine/jeu.h"

namespace tarvine {

bool pauseseptpossible(const Jeu& jeu);
void debutpausesept(Jeu& jeu);
// The computer exchanges its trump seven for the turned-up card.
void ordiechangesept(Jeu& jeu);

}  // namespace tarvine
