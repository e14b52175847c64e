#include "announcements/sept.h"

namespace tarvine {

// Stand-ins until the exchange lands.
bool pauseseptpossible(const Jeu&) { return false; }
void debutpausesept(Jeu&) {}
void ordiechangesept(Jeu&) {}

}  // namespace tarvine
