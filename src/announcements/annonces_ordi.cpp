#include "announcements/annonces_ordi.h"

namespace tarvine {

// Stand-in until the computer's announcements land.
void ordiannonce(Jeu&, int) {}

}  // namespace tarvine
