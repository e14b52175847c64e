#pragma once
// The player's mouse gestures on the hand pictures Jeu(0..4), turned into
// the game's actions: play the card, offer it for the seven exchange, or
// toggle it in an announcement selection.

#include <cstdint>

#include "engine/jeu.h"

namespace tarvine {

// The mouse button of the last release over a hand picture.
constexpr int16_t BOUTON_GAUCHE = 1;
constexpr int16_t BOUTON_DROIT = 2;

enum class Geste {
  Rien,      // the gesture does nothing
  Jouer,     // joueurjoue with the picture's slot
  Echanger,  // echangesept with the picture's slot
  Basculer,  // basculeselection with the picture's slot
};

// Where a dragged hand picture is released.
enum class Cible { Ailleurs, Cartejoueur, CAtout };

// A click (raised after the release) with the last button recorded.
Geste gesteclic(const Jeu& jeu, int16_t dernierbouton);
// A double click, judged by the last button recorded.
Geste gestedoubleclic(const Jeu& jeu, int16_t dernierbouton);
// A dragged picture dropped on a target. A drop is a play even during an
// announcement selection.
Geste gestedepot(Cible cible);

// Carries out a gesture made on the hand picture of slot k.
void appliquegeste(Jeu& jeu, Geste geste, int k);

}  // namespace tarvine
