#pragma once
// What the Expert keeps in the game's state: the seed of its sampled worlds,
// the computer's cards the player has seen in its announcements, an
// optional record of how long each decision took, and an optional stand-in.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tarvine {

struct Jeu;

struct EtatExpert {
  // Mixed with each position to seed the worlds of a decision, so that the
  // same run makes the same decisions.
  uint64_t graineexpert = 0;
  // Cards (bit = suit index x 8 + rank - 1) the computer has shown in its
  // announcements this deal: the player knows they are in its hand.
  uint32_t montreesordi = 0;
  // For each card (same bits), the trick in which it was played this deal,
  // counted from 1 (0: not played), and the cards the computer played.
  std::array<int8_t, 32> plicarte{};
  uint32_t jouesordi = 0;
  // The tricks the computer led this deal: bit t for trick t + 1.
  uint16_t menesordi = 0;
  // When set, every decision of the Expert adds its duration (milliseconds).
  std::vector<double>* dureesexpert = nullptr;
  // When set, chooses the slot of side camp in place of the Expert (-1: no
  // world fits): tarvine-sim duel sets the players it matches this way.
  std::function<int(const Jeu&, int camp)> autreexpert;
};

}  // namespace tarvine
