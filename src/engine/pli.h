#pragma once
// One trick: playing a card, the rule once the stock is out, the winner,
// the collection and the end of the trick.

#include "engine/jeu.h"

namespace tarvine {

// Places of the sliding backs (twips).
constexpr double PAS_BAS = 705.6;
constexpr double FIN_BAS = 6350.4;
constexpr double PAS_HAUT = 470.4;
constexpr double FIN_HAUT = -2587.2;
constexpr double ECART_DOS = 235.2;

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
