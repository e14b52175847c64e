#pragma once
// One trick: playing a card, the rule once the stock is out, the winner,
// the collection and the end of the trick.

#include "engine/dimensions.h"
#include "engine/jeu.h"

namespace tarvine {

void joueurjoue(Jeu& jeu, int k);
int16_t cartejouable(const Jeu& jeu, int k);
void resoutpli(Jeu& jeu, int16_t ordimene);
void ramassepli(Jeu& jeu, int gagnant);
// One tick of Timer2.
void timer2(Jeu& jeu);
void findupli(Jeu& jeu);

// The computer puts the card of slot k on the table.
void posecarteordi(Jeu& jeu, int k);

}  // namespace tarvine
