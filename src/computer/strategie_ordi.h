#pragma once
// The computer's judgement of its hand: a play value for every slot.

#include "engine/jeu.h"

namespace tarvine {

// Writes valeurcarte, potentielcarte and raisoncarte of each slot of the
// computer's hand: the lower the value, the sooner the card should go.
// An empty slot gets 99.
void strategieordi(Jeu& jeu);

}  // namespace tarvine
