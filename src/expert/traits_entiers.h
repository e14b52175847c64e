#pragma once
// The traits of a position (see traits() in recherche.h) as small integers,
// camp 1's minus camp 0's, read a suit at a time from tables rather than a
// card at a time: what the search's leaves are weighed on, so its cost is
// most of theirs.

#include <array>
#include <cstdint>

#include "expert/position.h"
#include "expert/recherche.h"

namespace tarvine::expert {

struct TraitsEntiers {
  std::array<int, NB_TRAITS> d{};  // the first half of traits(), the lead included
  int tirages = 0;                 // the draws left: the second half is d scaled by tirages / 11
};
TraitsEntiers traitsentiers(const Position& p);

// std::lround for the small values of an evaluation, without the library call.
inline long arrondi(double v) {
  long t = static_cast<long>(v);  // towards zero
  const double reste = v - static_cast<double>(t);
  if (reste >= 0.5) ++t;
  if (reste <= -0.5) --t;
  return t;
}

}  // namespace tarvine::expert
