#pragma once
// The score sheet and the lifetime statistics: filling the sheet, the main
// window's "Scores" button and the menu entry that resets the statistics.

#include "engine/jeu.h"

namespace tarvine {

// Copies the match state, the deal's points and the statistics in memory
// into the sheet (jeu.feuille); the title is left as it is.
void remplirscores(Jeu& jeu);

// The "Scores" button: the points of the deal in progress count as a best
// score at once (not those of a deal played again on its own); the sheet is
// filled, titled and shown.
void boutonscores(Jeu& jeu);

// The menu entry "Réinitialiser les scores": after the player's Yes, every
// statistic of the file goes back to 0.
void reinitscores(Jeu& jeu);

}  // namespace tarvine
