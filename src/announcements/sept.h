#pragma once
// The exchange of the trump seven for the turned-up card, and the
// "Au Sept !" pause: the player's last chance before the computer leads the
// eleventh trick.

#include "engine/jeu.h"

namespace tarvine {

// The player offers the card of hand slot k for the turned-up card (a drop
// on CAtout, or a right double click). Ends a running seven pause.
void echangesept(Jeu& jeu, int k);
// The computer exchanges its trump seven for the turned-up card.
void ordiechangesept(Jeu& jeu);

// Whether the seven pause comes at this end of trick.
bool pauseseptpossible(const Jeu& jeu);
// Starts the pause: the sound, the label, the countdown and the button inside CAtout.
void debutpausesept(Jeu& jeu);
// One tick of Timer3 (every 10 ms while it runs). The countdown goes on
// while a window of the table is open over it (libre false), but the pause
// ends only at a tick where the table is free again.
void timer3(Jeu& jeu, bool libre = true);
// The "Terminer" button: the next tick ends the pause.
void annulesept(Jeu& jeu);
// Ends the pause and lets the computer lead.
void finpausesept(Jeu& jeu);
// Takes the pause off the table without starting the computer's turn (the
// deal it belonged to is over).
void arretepausesept(Jeu& jeu);
void sonausept(Jeu& jeu);

// The pause is on the table.
bool pauseseptencours(const Jeu& jeu);

}  // namespace tarvine
