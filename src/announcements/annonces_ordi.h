#pragma once
// The computer's announcements.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// Announces what the card of slot s completes (called by the computer's turn
// before the card goes on the table), looking ahead at the turned-up card it
// could take with its trump seven. A tarvine ends the deal.
void ordiannonce(Jeu& jeu, int s);

// Shows the cards of the computer's slots de..a in the window of its
// announced cards, under the caption; returns when the player closes it.
// An empty slot (the card just played) is left out.
void montreannonce(Jeu& jeu, int de, int a, const std::string& titre);

}  // namespace tarvine
