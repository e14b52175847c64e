// How the Expert reads the opponent's past plays by a model of its own
// play: a softmax over the cards of the hand, a world the likelier the
// better the opponent's cards in it explain what it played.

#include <gtest/gtest.h>

#include <initializer_list>

#include "expert/cartes_bits.h"
#include "expert/expert.h"
#include "expert/jeu_adverse.h"
#include "expert/mondes.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::code;

Carte C(const char* s) { return Carte{static_cast<int16_t>(s[0] - '0'), s[1]}; }
int K(const char* s) { return code(C(s)); }

uint32_t cartes(std::initializer_list<const char*> l) {
  uint32_t m = 0;
  for (const char* s : l) m |= bit(K(s));
  return m;
}

constexpr int COEUR = 1;  // hearts trumps

TEST(ExpertJeuAdverse, TheSoftmaxSharesEachChoiceOverTheHandAndPrefersWhatTheExpertPlays) {
  struct Cas {
    const char* quoi;
    uint32_t main;
    int menee;          // -1: it leads
    const char* mieux;  // the card it plays rather than...
    const char* moins;  // ...this one
  } cas[] = {
      {"a ten of clubs led: taken with the ace rather than left",
       cartes({"8C", "1P", "2T", "3T", "4P"}), K("7C"), "8C", "1P"},
      {"a seven led: no trump spent on it", cartes({"4H", "1P", "2T", "3T", "4P"}), K("1C"), "1P",
       "4H"},
      {"leading: a small plain card rather than a trump ace",
       cartes({"8H", "1P", "2T", "3T", "4P"}), -1, "1P", "8H"},
  };
  for (const Cas& c : cas) {
    double somme = 0;
    for (uint32_t m = c.main; m; m &= m - 1)
      somme += expert::chancejeu(c.main, expert::premier(m), c.menee, 0, 0, COEUR, expert::JEU);
    EXPECT_NEAR(somme, 1.0, 1e-9) << c.quoi;
    EXPECT_GT(expert::chancejeu(c.main, K(c.mieux), c.menee, 0, 0, COEUR, expert::JEU),
              expert::chancejeu(c.main, K(c.moins), c.menee, 0, 0, COEUR, expert::JEU))
        << c.quoi;
    EXPECT_EQ(expert::chancejeu(c.main, K("5T"), c.menee, 0, 0, COEUR, expert::JEU), 0.0)
        << "a card not held is never played";
  }
}

// The player leads the current trick with the ace of clubs (hearts trumps),
// nothing played before it; the computer answers.
expert::Vue aslead() {
  expert::Vue v;
  v.camp = 1;
  v.mene = false;
  v.tableadverse = K("8C");
  v.nbplis = 0;
  v.indexpioche = 11;
  v.talon = C("1H");
  v.retournee = C("1H");
  v.main = {C("1P"), C("2P"), C("3P"), C("4P"), C("5P")};
  return v;
}

double explique(const expert::Vue& v, uint32_t mainadverse, double plancher, int histoires) {
  expert::Position p;
  p.atout = COEUR;
  p.main[0] = mainadverse;
  HasardRapide h(7);
  return expert::explicationjeu(v, p, expert::JEU, plancher, plancher, histoires, h);
}

TEST(ExpertJeuAdverse, AWorldIsLessLikelyTheWorseItsHandExplainsTheLead) {
  const expert::Vue v = aslead();
  // Holding small plain cards it would rather have led one of them.
  const uint32_t petites = cartes({"1T", "2T", "3T", "2C"});
  const uint32_t fortes = cartes({"8T", "7T", "8H", "7H"});
  EXPECT_LT(explique(v, petites, 0.1, 4), 0.5 * explique(v, fortes, 0.1, 4));
  EXPECT_GT(explique(v, petites, 0.1, 4), 0) << "never sure: the floor keeps every world";
  EXPECT_DOUBLE_EQ(explique(v, petites, 1.0, 4), explique(v, fortes, 1.0, 4))
      << "all its choices spread evenly: every world alike";
  expert::Vue avant = v;
  avant.mene = true;
  avant.tableadverse = -1;
  EXPECT_EQ(explique(avant, petites, 0.1, 0), 1.0) << "nothing played yet: nothing to read";
}

TEST(ExpertJeuAdverse, ResamplingKeepsAsManyWorldsAsAskedAndTheExpertStillPlays) {
  const expert::Vue v = aslead();
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(v, in));
  for (double plancher : {0.0, 0.75}) {
    HasardRapide h(11);
    const auto lus = expert::mondesjeu(v, 50, 5, plancher, plancher, 4, h,
                                       [&] { return expert::tiremonde(v, in, h); });
    double total = 0;
    for (const expert::MondePese& w : lus) {
      EXPECT_GT(w.poids, 0);
      EXPECT_EQ(w.monde.main[0] & ~in.cartes, 0u) << "only cards the view cannot place";
      total += w.poids;
    }
    EXPECT_DOUBLE_EQ(total, 50) << "as many worlds as asked, counted with their repeats";
  }
  // No world explains it: the king of spades led without the mariage, the
  // queen shown in the player's hand; and nothing spread evenly.
  expert::Vue mal = v;
  mal.main = {C("1T"), C("2T"), C("3T"), C("4T"), C("1C")};
  mal.tableadverse = K("6P");
  mal.connuesadverses = cartes({"5P"});
  EXPECT_EQ(explique(mal, cartes({"5P", "1P", "2C", "3C"}), 0, 4), 0.0);
  ASSERT_TRUE(expert::inconnues(mal, in));
  HasardRapide h(5);
  const auto lus =
      expert::mondesjeu(mal, 50, 5, 0, 0, 4, h, [&] { return expert::tiremonde(mal, in, h); });
  EXPECT_EQ(lus.size(), 50u)
      << "nothing explained: the worlds drawn searched as if nothing were read";
  expert::Reglages r;
  r.candidats = 5;
  r.jeu = 1;
  r.plancherjeu = 0;
  r.plancherlu = 0;
  for (const expert::Vue& vue : {v, mal}) {
    const expert::Decision d = expert::decide(vue, 3, r);
    EXPECT_GE(d.slot, 0);
    EXPECT_LE(d.slot, 4);
    EXPECT_FALSE(expert::juge(vue, 3, r).empty());
  }
}

}  // namespace
}  // namespace tarvine::test
