// The worlds the Expert weighs late in the stock, and how it reads the
// opponent's play.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

#include "expert/cartes_bits.h"
#include "expert/expert.h"
#include "expert/inference.h"
#include "expert/mondes.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::code;

Carte C(const char* s) { return Carte{static_cast<int16_t>(s[0] - '0'), s[1]}; }

// The computer to lead at the tenth trick, two draws left (three cards face
// down and the turned-up seven of hearts): 18 cards in the tricks, two of
// the player's cards known from its announcement.
expert::Vue tardive() {
  expert::Vue v;
  v.camp = 1;
  v.main = {C("1C"), C("8C"), C("3P"), C("4T"), C("8H")};
  v.talon = C("1H");
  v.retournee = C("1H");
  v.indexpioche = 29;
  v.nbplis = 9;
  v.connuesadverses = bit(code(C("5P"))) | bit(code(C("6P")));
  // The unknown cards: 2C 3C 4C 5C 6C 7C, in the player's hand (3) or face down (3).
  const uint32_t inconnues = 0x7eu;
  uint32_t hors = inconnues | v.connuesadverses | bit(code(v.talon));
  for (const Carte& c : v.main) hors |= bit(code(c));
  v.joues = ~hors;
  return v;
}

TEST(ExpertMondes, LateInTheStockEveryWorldIsWeighedOnce) {
  const expert::Vue v = tardive();
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(v, in));
  ASSERT_EQ(expert::nombre(in.cartes), 6);
  ASSERT_EQ(in.dansmainadverse, 3);
  // Three of six for the player, the other three in every order: 6!/3!.
  EXPECT_EQ(expert::nombremondes(in, 1000), 120);
  EXPECT_EQ(expert::nombremondes(in, 50), 50) << "counted no further than asked";

  const auto mondes = expert::touslesmondes(v, in);
  ASSERT_EQ(mondes.size(), 120u);
  std::set<std::tuple<uint32_t, int, int, int>> vus;
  std::map<uint32_t, int> mains;
  uint32_t mienne = 0;
  for (const Carte& c : v.main) mienne |= bit(code(c));
  for (const expert::Position& p : mondes) {
    EXPECT_EQ(p.main[1], mienne);
    EXPECT_EQ(p.main[0] & v.connuesadverses, v.connuesadverses);
    EXPECT_EQ(expert::nombre(p.main[0]), 5);
    ASSERT_EQ(p.np, 4);
    EXPECT_EQ(p.pioche[3], code(v.talon)) << "the turned-up card is drawn last";
    uint32_t pioche = 0;
    for (int i = 0; i < 3; ++i) pioche |= bit(p.pioche[i]);
    EXPECT_EQ(pioche | (p.main[0] & ~v.connuesadverses), in.cartes);
    EXPECT_EQ(pioche & p.main[0], 0u);
    EXPECT_EQ(p.meneur, 1);
    vus.insert({p.main[0], p.pioche[0], p.pioche[1], p.pioche[2]});
    ++mains[p.main[0]];
  }
  EXPECT_EQ(vus.size(), 120u) << "no world twice";
  EXPECT_EQ(mains.size(), 20u);
  for (const auto& [main, fois] : mains) EXPECT_EQ(fois, 6) << main;
}

TEST(ExpertInference, AQueenOrKingPlayedWithoutItsMariageTellsOfTheOther) {
  // The player put down the queen of spades (5P) at the trick given, without
  // announcing; worlds where it holds the king (6P) now are weighed by how
  // likely it drew the king since, at oubli 10 %.
  struct Cas {
    int pli;            // the trick of the queen, from 1
    int nbplis;         // tricks completed now
    bool roienmain;     // the world gives the player the king
    bool annoncepique;  // the player had announced spades
    double attendue;
  };
  const Cas cas[] = {
      {4, 3, true, false, 0.10},    // the queen is on the table now: no draw since
      {4, 3, false, false, 1.0},    // the king elsewhere: nothing to explain
      {4, 5, true, false, 0.46},    // two draws since
      {2, 9, true, false, 1.0},     // five draws or more: a whole new hand
      {4, 3, true, true, 1.0},      // spades announced: no mariage to make
      {11, 14, true, false, 0.28},  // one draw since (the eleventh trick's), none after
  };
  for (const Cas& c : cas) {
    expert::Vue v;
    v.camp = 1;
    v.nbplis = c.nbplis;
    v.pliadverse[static_cast<size_t>(code(C("5P")))] = static_cast<int8_t>(c.pli);
    if (c.annoncepique) v.annonces[0] = 1u << 2;
    expert::Position p;
    p.main[0] = c.roienmain ? bit(code(C("6P"))) : bit(code(C("6C")));
    EXPECT_NEAR(expert::vraisemblance(v, p, 10), c.attendue, 1e-9)
        << "pli " << c.pli << " nbplis " << c.nbplis;
    EXPECT_EQ(expert::vraisemblance(v, p, 100), 1.0) << "100 %: every world alike";
  }
}

TEST(ExpertDecision, EveryWorldOrAnUnfitViewStillGivesAnAnswer) {
  expert::Reglages r;
  r.mondesexacts = 200;
  const expert::Vue v = tardive();
  const expert::Decision d = expert::decide(v, 3, r);
  ASSERT_GE(d.slot, 0);
  EXPECT_EQ(expert::decide(v, 4, r).slot, d.slot)
      << "every world searched: the seed does not matter";

  // A card both in the hand and in the tricks: no world fits, Confirmé decides.
  expert::Vue corrompue = v;
  corrompue.joues |= bit(code(C("1C")));
  EXPECT_EQ(expert::decide(corrompue, 3, r).slot, -1);
  // Every world explained badly: still a card.
  expert::Vue mal = v;
  r.oubli = 0;
  // The king of spades put down this trick without the mariage, and the
  // queen known to be in the player's hand: no world explains it.
  mal.pliadverse[static_cast<size_t>(code(C("6P")))] = 10;
  EXPECT_GE(expert::decide(mal, 3, r).slot, 0);
}

}  // namespace
}  // namespace tarvine::test
