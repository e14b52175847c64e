#pragma once
// Card backs and table skins: the back picture on the table's backs, the skin
// picture as the window's background with its colour scheme.

#include "engine/jeu.h"

namespace tarvine {

// Puts the back of fondcarte (1..4, anything else does nothing) on the stock
// and the two collecting pictures, and when no deal is played on the
// turned-up card and the hand as well. A back that cannot be loaded is
// reported and the loading stops there.
void appliquefondcarte(Jeu& jeu);

// Applies the back, then skin n (1..6, anything else only the back): its
// picture and, but for the custom skin 6, its colours. A skin that cannot be
// loaded is reported, leaves the table's look as it was, and sets
// erreurhabillage to -1 (0 otherwise).
void appliquehabillage(Jeu& jeu, int16_t n);

// The colour scheme of skins 1..5.
Couleurs couleurshabillage(int n);

}  // namespace tarvine
