// How the Expert reads the opponent's past plays: a world is the likelier
// the better a reasonable player holding its cards would have played them.

#include <gtest/gtest.h>

#include <initializer_list>

#include "expert/cartes_bits.h"
#include "expert/expert.h"
#include "expert/modele_adverse.h"
#include "expert/mondes.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::code;

Carte C(const char* s) { return Carte{static_cast<int16_t>(s[0] - '0'), s[1]}; }

uint32_t cartes(std::initializer_list<const char*> l) {
  uint32_t m = 0;
  for (const char* s : l) m |= bit(code(C(s)));
  return m;
}

// The computer led the ten of clubs at the first trick (hearts trumps) and
// the player answered with the eight of spades; the computer leads again.
expert::Vue dixlaisse() {
  expert::Vue v;
  v.camp = 1;
  v.mene = true;
  v.nbplis = 1;
  v.indexpioche = 13;
  v.talon = C("1H");
  v.retournee = C("1H");
  v.plipropre[static_cast<size_t>(code(C("7C")))] = 1;
  v.pliadverse[static_cast<size_t>(code(C("2P")))] = 1;
  return v;
}

double explique(const expert::Vue& v, uint32_t mainadverse, const expert::ModeleAdverse& m) {
  expert::Position p;
  p.atout = 1;  // hearts
  p.main[0] = mainadverse;
  HasardRapide h(7);
  return expert::explication(v, p, m, h);
}

TEST(ExpertModeleAdverse, AWorldIsLessLikelyTheWorseItsHandExplainsThePlay) {
  // A player keen on the points of the trick, that spends trumps lightly.
  expert::ModeleAdverse m;
  m.temperature = 8;
  m.plancher = 0.2;
  m.atout = 4;
  m.mariage = 0;
  m.histoires = 400;  // the draws since weighed closely
  const expert::Vue v = dixlaisse();
  // The ten left to the side: holding its ace, or a trump to take it with,
  // the player would have taken it, unless that card is the one it drew since.
  const uint32_t rien = cartes({"1P", "3P", "2T", "3T", "1C"});
  struct Cas {
    const char* quoi;
    uint32_t main;
    double auplus;  // its likelihood at most this share of the world holding nothing
  } cas[] = {
      {"the ace of clubs", cartes({"8C", "3P", "2T", "3T", "1C"}), 0.6},
      {"the ace of clubs and a trump", cartes({"8C", "4H", "2T", "3T", "1C"}), 0.4},
  };
  const double base = explique(v, rien, m);
  ASSERT_GT(base, 0);
  for (const Cas& c : cas) EXPECT_LT(explique(v, c.main, m), c.auplus * base) << c.quoi;

  // The king of spades played without the mariage announced: the queen
  // held now was drawn since, or it is a world that explains nothing.
  expert::Vue roi = v;
  roi.pliadverse = {};
  roi.pliadverse[static_cast<size_t>(code(C("6P")))] = 1;
  const double sansdame = explique(roi, rien, m);
  const double avecdame = explique(roi, cartes({"5P", "3P", "2T", "3T", "1C"}), m);
  EXPECT_LT(avecdame, 0.5 * sansdame);
  EXPECT_GT(avecdame, 0) << "never sure: the floor keeps every world";

  // The ace of spades led at the first trick: had it held a small card
  // then, it would rather have led that.
  expert::ModeleAdverse prudent;
  prudent.histoires = 400;
  expert::Vue as = v;
  as.pliadverse = {};
  as.plipropre = {};
  as.pliadverse[static_cast<size_t>(code(C("8P")))] = 1;
  as.plipropre[static_cast<size_t>(code(C("1C")))] = 1;
  as.menesadverses = 1;
  const uint32_t hautes = cartes({"7T", "8T", "7C", "8C", "7H"});
  EXPECT_LT(explique(as, rien, prudent), 0.5 * explique(as, hautes, prudent));

  // All its choices spread evenly: every world alike.
  m.plancher = 1;
  EXPECT_DOUBLE_EQ(explique(v, cas[1].main, m), explique(v, rien, m));
  // Nothing played yet: nothing to read.
  expert::Vue debut = v;
  debut.nbplis = 0;
  debut.plipropre = {};
  debut.pliadverse = {};
  EXPECT_EQ(explique(debut, rien, m), 1.0);
}

TEST(ExpertModeleAdverse, ResamplingKeepsAsManyWorldsAsAskedEachFittingTheView) {
  // The view of the first trick above, the computer's hand and the tricks filled in.
  expert::Vue v = dixlaisse();
  v.main = {C("1C"), C("2C"), C("3C"), C("4C"), C("5C")};
  v.joues = cartes({"7C", "2P"});
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(v, in));
  const expert::ModeleAdverse m;
  for (int candidats : {2, 6}) {
    HasardRapide h(11);
    const auto lus =
        expert::mondeslus(v, 50, candidats, m, h, [&] { return expert::tiremonde(v, in, h); });
    double total = 0;
    for (const expert::MondePese& w : lus) {
      EXPECT_GT(w.poids, 0);
      EXPECT_EQ(w.monde.main[0] & ~in.cartes, 0u) << "only cards the view cannot place";
      EXPECT_EQ(expert::nombre(w.monde.main[0]), 5);
      total += w.poids;
    }
    EXPECT_DOUBLE_EQ(total, 50) << "as many worlds as asked, counted with their repeats";
  }
}

TEST(ExpertModeleAdverse, EveryWayOfReadingStillGivesACard) {
  expert::Vue v = dixlaisse();
  v.main = {C("1C"), C("2C"), C("3C"), C("4C"), C("5C")};
  v.joues = cartes({"7C", "2P"});
  // No world explains it: the king of spades led to this trick without the
  // mariage, the queen shown in the player's hand; and no floor.
  expert::Vue mal = v;
  mal.mene = false;
  mal.tableadverse = code(C("6P"));
  mal.pliadverse[static_cast<size_t>(code(C("6P")))] = 2;
  mal.connuesadverses = cartes({"5P"});
  expert::ModeleAdverse sur;
  sur.plancher = 0;
  EXPECT_EQ(explique(mal, cartes({"5P", "1P", "2T", "3T"}), sur), 0.0);
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(mal, in));
  HasardRapide h(5);
  EXPECT_EQ(
      expert::mondeslus(mal, 50, 5, sur, h, [&] { return expert::tiremonde(mal, in, h); }).size(),
      50u)
      << "nothing explained: the worlds drawn searched as if nothing were read";
  expert::Reglages r;
  r.plancher = 0;
  for (int candidats : {1, 5})
    for (const expert::Vue& vue : {v, mal}) {
      r.candidats = candidats;
      const expert::Decision d = expert::decide(vue, 3, r);
      EXPECT_GE(d.slot, 0) << candidats << " candidates";
      EXPECT_LE(d.slot, 4);
      EXPECT_FALSE(expert::juge(vue, 3, r).empty());
    }
}

}  // namespace
}  // namespace tarvine::test
