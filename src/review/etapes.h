#pragma once
// A recorded deal trick by trick, as the review shows it: for each trick,
// both hands as each side chose its card from, the two cards, the stock and
// the turned-up card, what was exchanged and announced, who took it and the
// points then. Read from a replay of the record, never from the record alone.

#include <array>
#include <vector>

#include "engine/carte.h"
#include "review/deroulement.h"

namespace tarvine {

struct EtapeRevue {
  int pli = 1;      // 1..16
  int premier = 0;  // the side that led it
  // Each side's hand as it chose its card of the trick (its card still in
  // it), or as the deal stood when it ended without that side's card.
  std::array<std::array<Carte, 5>, 2> mains{};
  std::array<Carte, 2> cartes{};  // the trick's cards by side; empty when not played
  Carte talon;                    // the turned-up card; its suit is trumps
  bool talonpris = false;         // the turned-up card has been drawn
  int pioche = 0;                 // the stock's count, as the table's label says it
  int gagnant = -1;               // the side that took the trick; -1: the deal ended in it
  std::array<int, 2> points{};    // each side's points once the trick is over
  std::vector<Evenement> faits;   // the exchanges and announcements during the trick
};

// Plays the deal again and cuts it into tricks. On a refusal, the tricks up
// to the one it failed in.
Verdict etapesde(const Deroulement& d, std::vector<EtapeRevue>& r);

}  // namespace tarvine
