#pragma once
// The traits of a position (see traits() in recherche.h) as small integers,
// camp 1's minus camp 0's, read a suit at a time from tables rather than a
// card at a time: what the search's leaves are weighed on, so its cost is
// most of theirs.

#include <array>
#include <cstddef>
#include <cstdint>

#include "expert/position.h"
#include "expert/recherche.h"

namespace tarvine::expert {

struct TraitsEntiers {
  std::array<int16_t, NB_TRAITS> d{};  // the first half of traits(), the lead included
  int tirages = 0;  // the draws left: the second half is d scaled by tirages / 11
};
TraitsEntiers traitsentiers(const Position& p);

// Weights of the traits that are whole hundredths (within 1e-9), as such:
// the traits' weighted sum is then (11 sum_i w_i d_i + tirages sum_i w'_i d_i)
// / 1100, four times which never lies halfway between two integers (275 is
// odd), so that rounding it from the integers gives what rounding the sum
// in doubles gives, whatever its order: its errors are far below the 1/550
// that keeps it from halfway.
struct Centiemes {
  std::array<int16_t, 2 * NB_TRAITS> w{};
  std::array<int, 2> rangs{};  // 4 times the sum of the ranks' weights, in each half
  bool exacts = true;
};
constexpr Centiemes centiemes(const Traits& poids) {
  Centiemes c;
  for (std::size_t i = 0; i < poids.size(); ++i) {
    const double x = poids[i] * 100;
    if (!(x > -30000 && x < 30000)) {
      c.exacts = false;
      return c;
    }
    const long k = x >= 0 ? static_cast<long>(x + 0.5) : -static_cast<long>(-x + 0.5);
    const double e = x - static_cast<double>(k);
    if (e > 1e-7 || e < -1e-7) c.exacts = false;
    c.w[i] = static_cast<int16_t>(k);
    if (i % NB_TRAITS < 16) c.rangs[i / NB_TRAITS] += 4 * c.w[i];
  }
  return c;
}

// evaluation() of p for weights in whole hundredths.
int evaluationcentiemes(const Position& p, const Centiemes& c);

// std::lround for the small values of an evaluation, without the library call.
inline long arrondi(double v) {
  long t = static_cast<long>(v);  // towards zero
  const double reste = v - static_cast<double>(t);
  if (reste >= 0.5) ++t;
  if (reste <= -0.5) --t;
  return t;
}

}  // namespace tarvine::expert
