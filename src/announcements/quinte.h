#pragma once
// The quinte shown late under the quinte variant.

#include "engine/jeu.h"

namespace tarvine {

// The player's quinte cards become known to the computer at the end of the trick.
void revelequinte(Jeu& jeu);
// The computer's quinte, delayed to the end of the trick, is shown.
void montrequinte(Jeu& jeu);

}  // namespace tarvine
