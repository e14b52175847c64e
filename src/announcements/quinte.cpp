#include "announcements/quinte.h"

namespace tarvine {

// Stand-ins until the announcements land.
void revelequinte(Jeu& jeu) { jeu.quinteamarquer = 0; }
void montrequinte(Jeu& jeu) { jeu.quinteamontrer = 0; }

}  // namespace tarvine
