#pragma once
// The hint: the card the Expert would play from the player's view, and why.

#include <string>

#include "engine/jeu.h"
#include "expert/expert.h"

namespace tarvine {

// The player is to put a card on the table (leading, or answering the
// computer's card), so a hint makes sense.
bool conseilpossible(const Jeu& jeu);

// The caption that tells why, in the current language.
std::string texteconseil(const Jeu& jeu, expert::Raison raison);

}  // namespace tarvine
