#pragma once
// The announcement records of both sides.

#include "engine/jeu.h"

namespace tarvine {

// Index of an announcement key in annoncesfaites: 0..3 for the suit letters
// C, H, P, T, 4 for the quinte "Z"; -1 for any other key.
int indexannonce(char cle);

// True if the side (0 the player, 1 the computer) has not yet announced under the key.
bool annoncelibre(const Jeu& jeu, char cle, int camp);
// Records that the side announced under the key.
void marqueannonce(Jeu& jeu, char cle, int camp);

}  // namespace tarvine
