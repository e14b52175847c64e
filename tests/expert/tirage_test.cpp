// The draws the search weighs alike: the stock's face-down cards in other
// orders, nothing else of the world changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "expert/position.h"
#include "expert/tirage.h"

namespace tarvine::test {
namespace {

using expert::Position;

// The stock from the fourth card on: `faces` face-down cards then the
// turned-up one (code 31).
Position avecpioche(int faces) {
  Position p;
  p.ip = 3;
  p.np = static_cast<uint8_t>(p.ip + faces + 1);
  for (int i = 0; i < p.np; ++i) p.pioche[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 10);
  p.pioche[p.np - 1] = 31;
  p.main = {0x3e0u, 0x7c00u};
  return p;
}

TEST(ExpertTirages, EachPairOfFaceDownCardsOnceTheOthersInTheirOrder) {
  // Faces, draws asked: how many come back (0: the next draw is not in doubt).
  const std::pair<int, int> cas[][2] = {{{0, 6}, {0, 0}}, {{1, 6}, {1, 0}}, {{2, 6}, {2, 2}},
                                        {{3, 6}, {3, 6}}, {{3, 4}, {3, 4}}, {{9, 8}, {9, 8}}};
  for (const auto& c : cas) {
    const int faces = c[0].first, n = c[0].second;
    const Position p = avecpioche(faces);
    std::array<Position, expert::MAX_TIRAGES> v;
    const int k = expert::tirages(p, n, 12345, v);
    ASSERT_EQ(k, c[1].second) << faces << " face down, " << n << " asked";
    std::set<std::pair<int, int>> paires;
    for (int i = 0; i < k; ++i) {
      const Position& q = v[static_cast<size_t>(i)];
      EXPECT_EQ(q.main, p.main);
      EXPECT_EQ(q.ip, p.ip);
      EXPECT_EQ(q.np, p.np);
      EXPECT_EQ(q.pioche[q.np - 1], 31) << "the turned-up card stays last";
      // The same cards, the two drawn first, the others in the world's order.
      std::vector<int> avant(p.pioche.begin() + p.ip, p.pioche.begin() + p.np);
      std::vector<int> apres(q.pioche.begin() + q.ip, q.pioche.begin() + q.np);
      EXPECT_TRUE(std::is_permutation(avant.begin(), avant.end(), apres.begin()));
      EXPECT_TRUE(std::is_sorted(apres.begin() + 2, apres.end()));
      paires.insert({apres[0], apres[1]});
    }
    EXPECT_EQ(static_cast<int>(paires.size()), k) << "each pair once";
  }
}

}  // namespace
}  // namespace tarvine::test
