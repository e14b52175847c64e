// Where the opponent's unseen cards are: the odds its play gives, and the
// worlds drawn by them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "expert/cartes_bits.h"
#include "expert/cotes.h"
#include "expert/mondes.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::code;

Carte C(const char* s) { return Carte{static_cast<int16_t>(s[0] - '0'), s[1]}; }
int K(const char* s) { return code(C(s)); }

// The computer to play after the first trick, spades trumps (the eight of
// spades turned up): it led a at that trick and the player answered b.
// With mene false the player has led c to the second trick.
expert::Vue apres(const char* a, const char* b, bool mene, const char* c = nullptr) {
  expert::Vue v;
  v.camp = 1;
  v.main = {C("1C"), C("2C"), C("3H"), C("4T"), C("3P")};
  v.talon = C("2P");
  v.retournee = C("2P");
  v.indexpioche = 13;
  v.nbplis = 1;
  v.joues = bit(K(a)) | bit(K(b));
  v.plipropre[static_cast<size_t>(K(a))] = 1;
  v.pliadverse[static_cast<size_t>(K(b))] = 1;
  v.mene = mene;
  if (!mene) {
    v.tableadverse = K(c);
    v.pliadverse[static_cast<size_t>(K(c))] = 2;
    v.menesadverses = 0;
  }
  return v;
}

double cote(const expert::Vue& v, const char* carte) {
  expert::Inconnues in;
  EXPECT_TRUE(expert::inconnues(v, in));
  return expert::rapports(v, in, 100)[static_cast<size_t>(K(carte))];
}

// A sign a holder of the card would not have given lowers its odds against
// a card alike that the opponent's play says nothing of.
TEST(ExpertCotes, WhatTheOpponentDidNotDoTellsWhatItDidNotHold) {
  struct Cas {
    std::string nom;
    expert::Vue v;
    const char* signe;   // the card the opponent's play tells of
    const char* pareil;  // a card alike it says nothing of
  };
  expert::Vue sept = apres("5C", "4H", false, "4C");
  sept.septechange = false;
  expert::Vue septechange = sept;
  septechange.septechange = true;
  const std::vector<Cas> cas = {
      {"a ten led, not taken by its ace", apres("7C", "1H", true), "8C", "8T"},
      {"a queen put down without its king's mariage", apres("5H", "5T", true), "6T", "6C"},
  };
  for (const Cas& c : cas) EXPECT_LT(cote(c.v, c.signe), cote(c.v, c.pareil)) << c.nom;
  // A ten not trumped lowers the odds of a trump, against a small card
  // taken by a small card.
  EXPECT_LT(cote(apres("7H", "1T", true), "8P"), cote(apres("1H", "2H", true), "8P"));
  // The trump seven kept at the turn the opponent had: less likely held
  // than when it could no longer take the turned-up card with it.
  EXPECT_LT(cote(sept, "1P"), cote(septechange, "1P"));
  // Odds never leave their bounds, whatever the weights.
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(sept, in));
  std::array<double, expert::NB_INDICES> fous{};
  fous.fill(50);
  for (double r : expert::rapports(sept, in, 100, fous.data())) {
    EXPECT_LE(r, std::exp(3.0) * (1 + 1e-12));
    EXPECT_GE(r, std::exp(-3.0) * (1 - 1e-12));
  }
}

// Each set of the opponent's unseen cards is drawn as likely as the product
// of its cards' odds, and every world drawn fits the view.
TEST(ExpertCotes, WorldsAreDrawnByTheOdds) {
  const expert::Vue v = apres("7C", "1H", true);
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(v, in));
  ASSERT_EQ(in.dansmainadverse, 5);
  std::array<double, 32> cotes;
  cotes.fill(1.0);
  const int forte = K("8C"), faible = K("8T");
  cotes[static_cast<size_t>(forte)] = 8.0;
  cotes[static_cast<size_t>(faible)] = 0.125;
  HasardRapide h(5);
  const int n = 20000;
  int tforte = 0, tfaible = 0, tautre = 0;
  const int autre = K("8H");
  uint32_t mienne = 0;
  for (const Carte& c : v.main) mienne |= bit(code(c));
  for (int i = 0; i < n; ++i) {
    const expert::Position p = expert::tiremondecote(v, in, cotes, h);
    ASSERT_EQ(p.main[1], mienne);
    ASSERT_EQ(expert::nombre(p.main[0]), 5);
    ASSERT_EQ(p.main[0] & ~in.cartes, 0u);
    uint32_t pioche = 0;
    for (int j = 0; j + 1 < p.np; ++j) pioche |= bit(p.pioche[static_cast<size_t>(j)]);
    ASSERT_EQ(pioche | p.main[0], in.cartes) << "each unseen card once";
    ASSERT_EQ(p.pioche[static_cast<size_t>(p.np - 1)], K("2P")) << "the turned-up card last";
    tforte += (p.main[0] >> forte) & 1u;
    tfaible += (p.main[0] >> faible) & 1u;
    tautre += (p.main[0] >> autre) & 1u;
    EXPECT_DOUBLE_EQ(
        expert::poidscote(v, in, p, cotes),
        ((p.main[0] >> forte) & 1u ? 8.0 : 1.0) * ((p.main[0] >> faible) & 1u ? 0.125 : 1.0));
  }
  // 24 unseen cards, 5 of them the opponent's: the chance of each set is
  // its product of odds over the sum of all of them, 0.688 for the card of
  // odds 8 to be held, 0.028 for that of odds 1/8, 0.195 for the others.
  EXPECT_NEAR(static_cast<double>(tforte) / n, 0.688, 0.02);
  EXPECT_NEAR(static_cast<double>(tfaible) / n, 0.028, 0.008);
  EXPECT_NEAR(static_cast<double>(tautre) / n, 0.195, 0.02);
}

}  // namespace
}  // namespace tarvine::test
