#include "computer/connaissance.h"

#include <gtest/gtest.h>

#include "announcements/annonces.h"
#include "position_ordi.h"

namespace tarvine::test {
namespace {

struct CasQuinte {
  std::vector<std::string> ordi;
  std::string talon;
  std::vector<std::string> vues;
  int restantes;  // cards left to draw
  bool vise;
  int potentiel;
};

TEST(Strategie, QuinteByBrisquesInHandSeenAndLeftToDraw) {
  const std::vector<CasQuinte> cas = {
      {{"7C", "8H", "7P", "2C", "3H"}, "2T", {}, 10, true, 5},
      {{"7C", "8H", "7P", "2C", "3H"}, "2T", {}, 6, true, 3},
      {{"7C", "8H", "7P", "2C", "3H"}, "2T", {}, 3, false, 0},
      {{"7C", "8H", "7P", "2C", "3H"}, "2T", {"8T", "7T"}, 10, false, 0},
      {{"7C", "8H", "7P", "2C", "3H"}, "2T", {"8T", "7T"}, 12, true, 4},
      {{"7C", "8H", "7P", "8P", "3H"}, "2T", {}, 4, true, 7},
      {{"7C", "8H", "7P", "8P", "3H"}, "2T", {}, 2, true, 5},
      {{"7C", "8H", "7P", "8P", "3H"}, "2T", {"8T"}, 2, false, 0},
      {{"7C", "8H", "7P", "8P", "3H"}, "2T", {"8T", "7T", "8C"}, 12, true, 6},
      {{"7C", "8H", "7P", "8P", "8C"}, "2T", {}, 10, false, 0},  // a quinte to announce
      {{"7C", "8H", "1T", "2C", "3H"}, "7T", {}, 10, true, 5},   // the seven stands for the ten
      {{"7C", "8H", "1T", "2C", "3H"}, "6T", {}, 10, false, 0},
  };
  for (const auto& c : cas) {
    Position p(c.ordi, {}, c.talon, 33 - c.restantes, c.vues);
    SCOPED_TRACE(c.ordi[3] + " left " + std::to_string(c.restantes));
    EXPECT_EQ(strategie(p.jeu, 'Z'), c.vise);
    EXPECT_EQ(p.jeu.potentiel, c.potentiel);
  }
}

TEST(Strategie, QuinteAlreadyAnnouncedAimsAtNothing) {
  Position p({"7C", "8H", "7P", "2C", "3H"}, {}, "2T", 23);
  marqueannonce(p.jeu, 'Z', 1);
  EXPECT_FALSE(strategie(p.jeu, 'Z'));
  EXPECT_EQ(p.jeu.potentiel, 0);
}

TEST(Strategie, SuitPotentialScaledByTheStock) {
  // Jack and queen of hearts: the king would make a tierce (30).
  Position p({"4H", "5H", "1C", "2P", "3T"}, {}, "2T", 11);
  EXPECT_TRUE(strategie(p.jeu, 'H'));
  EXPECT_EQ(p.jeu.potentiel, 10);
  p.jeu.indexpioche = 31;  // just before the last draw: no more weight
  EXPECT_TRUE(strategie(p.jeu, 'H'));
  EXPECT_EQ(p.jeu.potentiel, 0);
  marquevue(p.jeu, C("6H"));
  EXPECT_FALSE(strategie(p.jeu, 'H'));
  EXPECT_EQ(p.jeu.potentiel, 1);
}

TEST(Strategie, AfterTheLastDrawThePotentialTurnsNegative) {
  Position tarvine({"5H", "6H", "7H", "8H", "1C"}, {}, "2T", 34);
  EXPECT_TRUE(strategie(tarvine.jeu, 'H'));
  EXPECT_EQ(tarvine.jeu.potentiel, -6);  // 100 x -0.05000000000000004
  Position mariage({"5H", "1C", "2C", "3C", "1P"}, {}, "2T", 34);
  EXPECT_TRUE(strategie(mariage.jeu, 'H'));
  EXPECT_EQ(mariage.jeu.potentiel, -2);
}

TEST(Strategie, NothingInASuitAlreadyAnnounced) {
  Position p({"4H", "5H", "6H", "8H", "1C"}, {}, "2T", 11);
  marqueannonce(p.jeu, 'H', 1);
  EXPECT_FALSE(strategie(p.jeu, 'H'));
  EXPECT_EQ(p.jeu.potentiel, 0);
  marqueannonce(p.jeu, 'C', 0);  // the player's records do not count
  Position q({"5C", "1H", "2H", "3H", "1P"}, {}, "2T", 11);
  q.jeu.annoncesfaites = p.jeu.annoncesfaites;
  EXPECT_TRUE(strategie(q.jeu, 'C'));
}

TEST(PotentielCouleur, EachCombinationTheHandCouldStillComplete) {
  struct Cas {
    std::vector<std::string> ordi;
    std::vector<std::string> vues;
    int potentiel;
  };
  const std::vector<Cas> cas = {
      {{"5H", "6H", "7H", "8H"}, {}, 100},    // tarvine without the jack
      {{"4H", "6H", "7H", "8H"}, {}, 100},    // ... the queen
      {{"4H", "5H", "7H", "8H"}, {}, 100},    // ... the king
      {{"4H", "5H", "6H", "8H"}, {}, 60},     // ... the ten
      {{"4H", "5H", "6H", "7H"}, {}, 70},     // ... the ace
      {{"4H", "5H", "6H", "7H"}, {"8H"}, 1},  // the ace is gone
      {{"4H", "6H", "8H", "1H"}, {}, 40},     // quarteron without the queen
      {{"4H", "5H", "8H"}, {}, 40},           // ... the king
      {{"4H", "5H", "6H"}, {}, 10},           // ... the ace
      {{"5H", "6H", "8H"}, {}, 20},           // ... the jack
      {{"4H", "5H", "7H"}, {}, 1},            // a ten among three: nothing
      {{"4H", "5H"}, {}, 30},                 // tierce without the king
      {{"4H", "6H"}, {}, 30},                 // ... the queen
      {{"5H", "6H"}, {}, 10},                 // ... the jack
      {{"5H", "6H"}, {"4H"}, 1},
      {{"5H", "8H"}, {}, 1},         // queen and ace: nothing
      {{"6H", "1H", "2H"}, {}, 20},  // mariage without the queen
      {{"5H"}, {}, 20},
      {{"5H"}, {"6H"}, 1},
      {{"4H"}, {}, 1},
      {{"8H"}, {}, 1},
      {{"4H", "5H", "6H", "7H", "8H"}, {}, 1},  // a tarvine in hand: nothing left to aim at
      {{"1H", "2H"}, {}, 1},
  };
  for (const auto& c : cas) {
    std::vector<std::string> ordi = c.ordi;
    Position p(ordi, {}, "2T", 11, c.vues);
    SCOPED_TRACE(::testing::PrintToString(c.ordi));
    p.jeu.potentiel = 55;
    potentielcouleur(p.jeu, 'H');
    EXPECT_EQ(p.jeu.potentiel, c.potentiel);
  }
}

TEST(AnalyseAtouts, RunsFromTheTopAndValuesByRun) {
  // Queen, jack and eight of trumps seen; ace, king, seven the computer's,
  // ten and nine the player's.
  Position p({"8T", "6T", "1T", "1C", "2C"}, {"7T", "3T", "1H"}, "2T", 34, {"5T", "4T", "2T"});
  for (auto& s : p.jeu.mainordi) s.valeurcarte = 42;
  analyseatouts(p.jeu, 0);
  EXPECT_EQ(p.jeu.suitesatout, (std::array<int16_t, 9>{1, 1, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(p.slot(0).valeurcarte, 42);
  analyseatouts(p.jeu, 1);
  EXPECT_EQ(p.slot(0).valeurcarte, 7);
  EXPECT_EQ(p.slot(1).valeurcarte, 1);
  EXPECT_EQ(p.slot(2).valeurcarte, -2);
  EXPECT_EQ(p.slot(3).valeurcarte, 42);
  analyseatouts(p.jeu, 2);
  EXPECT_EQ(p.slot(0).valeurcarte, -8);
  EXPECT_EQ(p.slot(1).valeurcarte, -6);
  EXPECT_EQ(p.slot(2).valeurcarte, -1);
}

TEST(AnalyseAtouts, EdgeCasesOfTheRuns) {
  // No unseen trump: nothing counted, nothing changed.
  Position aucun({"1C", "2C", "", "", ""}, {"3C"}, "2T", 34,
                 {"1T", "2T", "3T", "4T", "5T", "6T", "7T", "8T"});
  aucun.jeu.suitesatout.fill(3);
  aucun.jeu.mainordi[0].valeurcarte = 9;
  analyseatouts(aucun.jeu, 1);
  EXPECT_EQ(aucun.jeu.suitesatout, (std::array<int16_t, 9>{}));
  EXPECT_EQ(aucun.slot(0).valeurcarte, 9);

  // All eight alternating from the player's ace down.
  Position alterne({"7T", "5T", "3T", "1T", ""}, {"8T", "6T", "4T", "2T", ""}, "8T", 34);
  analyseatouts(alterne.jeu, 1);
  EXPECT_EQ(alterne.jeu.suitesatout, (std::array<int16_t, 9>{0, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(alterne.slot(0).valeurcarte, 15 - 7 - 8);
  EXPECT_EQ(alterne.slot(3).valeurcarte, 15 - 1 - 32);

  // The player's top run counts at index 1; a trump he showed is skipped.
  Position montre({"6T", "5T", "", "", ""}, {"8T", "7T", "", "", ""}, "6T", 34, {"8T"});
  analyseatouts(montre.jeu, 0);
  EXPECT_EQ(montre.jeu.suitesatout, (std::array<int16_t, 9>{0, 1, 2, 0, 0, 0, 0, 0, 0}));
}

TEST(Connaissance, WhatThePlayerHolds) {
  Position p({"1T", "2T", "3T", "1C", ""}, {"4H", "6H", "8T", "", ""}, "2H", 34);
  EXPECT_FALSE(joueursanscouleur(p.jeu, 'H'));
  EXPECT_TRUE(joueursanscouleur(p.jeu, 'C'));
  EXPECT_TRUE(joueursanscouleur(p.jeu, VIDE));  // empty slots match no suit
  EXPECT_FALSE(joueursanssuperieure(p.jeu, 5, 'H'));
  EXPECT_TRUE(joueursanssuperieure(p.jeu, 6, 'H'));
  EXPECT_TRUE(joueursanssuperieure(p.jeu, 0, 'P'));
  p.jeu.talon = C("5T");
  EXPECT_EQ(ecartatouts(p.jeu), 2);
  p.jeu.talon = C("5H");
  EXPECT_EQ(ecartatouts(p.jeu), -2);
}

TEST(TarvineEnMain, OnlyTheFiveHighCardsOfOneSuitNotYetAnnounced) {
  Position p({"4P", "5P", "6P", "7P", "8P"}, {}, "2T", 11);
  EXPECT_TRUE(tarvineenmain(p.jeu));
  marqueannonce(p.jeu, 'P', 0);
  EXPECT_TRUE(tarvineenmain(p.jeu)) << "the player's announcement does not count";
  marqueannonce(p.jeu, 'P', 1);
  EXPECT_FALSE(tarvineenmain(p.jeu));
  Position neuf({"7P", "8P", "6P", "5P", "3P"}, {}, "2T", 11);
  EXPECT_FALSE(tarvineenmain(neuf.jeu));
  Position vide({"", "", "", "", ""}, {}, "2T", 34);
  EXPECT_FALSE(tarvineenmain(vide.jeu));
  Position quatre({"4P", "5P", "6P", "7P", ""}, {}, "2T", 34);
  EXPECT_FALSE(tarvineenmain(quatre.jeu));
}

}  // namespace
}  // namespace tarvine::test
