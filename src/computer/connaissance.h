#pragma once
// What the computer knows of the deal: the questions its valuation asks.
// The ones that only read take a const Jeu; strategie, potentielcouleur and
// analyseatouts leave their results in jeu.potentiel and jeu.suitesatout.

#include "engine/jeu.h"

namespace tarvine {

// Cards still to be drawn, the turned-up card included: 22 after the deal,
// 0 after the last draw, -1 once the end of that trick has passed.
int cartesrestantes(const Jeu& jeu);

// The player holds no card of that suit.
bool joueursanscouleur(const Jeu& jeu, char couleur);
// The player holds no card of that suit higher than rang.
bool joueursanssuperieure(const Jeu& jeu, int rang, char couleur);
// Trumps in the computer's hand minus trumps in the player's.
int16_t ecartatouts(const Jeu& jeu);

// The runs of unseen trumps from the top, alternately the computer's (even
// indices) and the player's (odd). Mode 1 also values the computer's unseen
// trumps at 15 - rank - 4 x run, mode 2 at -rank; mode 0 only counts.
void analyseatouts(Jeu& jeu, int mode);

// The announcement potential of a suit in the computer's hand (1: nothing to aim at).
void potentielcouleur(Jeu& jeu, char couleur);

// Whether the computer aims at an announcement under the key (a suit letter,
// or 'Z' for the quinte); leaves the potential in jeu.potentiel.
bool strategie(Jeu& jeu, char cle);

// The computer's hand is a tarvine it has not announced yet.
bool tarvineenmain(const Jeu& jeu);

}  // namespace tarvine
