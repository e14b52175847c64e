#pragma once
// What the Expert keeps in the game's state: the seed of its sampled worlds,
// the computer's cards the player has seen in its announcements, and an
// optional record of how long each decision took.

#include <cstdint>
#include <vector>

namespace tarvine {

struct EtatExpert {
  // Mixed with each position to seed the worlds of a decision, so that the
  // same run makes the same decisions.
  uint64_t graineexpert = 0;
  // Cards (bit = suit index x 8 + rank - 1) the computer has shown in its
  // announcements this deal: the player knows they are in its hand.
  uint32_t montreesordi = 0;
  // When set, every decision of the Expert adds its duration (milliseconds).
  std::vector<double>* dureesexpert = nullptr;
};

}  // namespace tarvine
