/*
 * Tests the computer's side of play on hand-built positions, from the ranking of its cards to a
 * complete turn. cherchecartes ranks up to three slots by their value, choixniveau draws among
 * these slots according to the level, and tourordi carries out the turn on the same Jeu, with its
 * announcements, the exchange of the trump seven and the card played. A Position holds that Jeu
 * with its scripted random numbers and recorded pauses, so a test sets the hands first, calls one
 * function, then reads the state left behind.
 */
#include "computer/tourordi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "computer/choix_carte.h"
#include "engine/modele_table.h"
#include "position_ordi.h"

namespace tarvine::test {
namespace {

TEST(ChoixCarte, LowestValueFirstSlotOnTiesNeverEmpty) {
  Position p({"1C", "2C", "3C", "", "1H"}, {}, "2T", 11);
  // Slots 1 and 4 tie at -1 and the lower slot comes first, then slot 0 with 3. Slot 2 with 5 is
  // fourth and drops out of the result.
  const int16_t valeurs[5] = {3, -1, 5, 99, -1};
  for (int i = 0; i < 5; ++i) p.jeu.mainordi[i].valeurcarte = valeurs[i];
  Choix c = cherchecartes(p.jeu, cartespermises(p.jeu));
  EXPECT_EQ(c.meilleure, 1);
  EXPECT_EQ(c.deuxieme, 4);
  EXPECT_EQ(c.troisieme, 0);
  // The mask lets slots 2 and 3 through, but slot 3 holds no card, so slot 2 is the sole candidate
  // and the other two places stay AUCUNE.
  c = cherchecartes(p.jeu, {false, false, true, true, false});
  EXPECT_EQ(c.meilleure, 2);
  EXPECT_EQ(c.deuxieme, AUCUNE);
  EXPECT_EQ(c.troisieme, AUCUNE);
}

// How often each of the three cards is played over a grid of draws.
struct Frequences {
  int meilleure = 0, deuxieme = 0, troisieme = 0;
};

// Calls choixniveau on 100 pairs of draws, so each count reads directly as a percentage.
Frequences grille(int niveau, const Choix& choix) {
  Position p({}, {}, "2T", 11);
  p.jeu.niveau = static_cast<int16_t>(niveau);
  Frequences f;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 10; ++j) {
      // The draws are the middles of ten equal steps, 0.05 to 0.95, which keeps them off
      // thresholds at a multiple of 0.1. For i = 2 and j = 7 the pair is 0.25, then 0.75.
      p.hasard.suite = {(i + 0.5) / 10, (j + 0.5) / 10};
      const int resemes = p.hasard.resemes;
      const int s = choixniveau(p.jeu, choix);
      EXPECT_EQ(p.hasard.resemes, resemes + 1) << "reseeded at every turn";
      if (s == choix.meilleure) ++f.meilleure;
      if (s == choix.deuxieme) ++f.deuxieme;
      if (s == choix.troisieme) ++f.troisieme;
    }
  return f;
}

TEST(ChoixCarte, LevelPicksTheSecondAndThirdCardAtTheirRates) {
  // The rates depend on how many cards there are to choose from: at level 1 the second card goes
  // from 25 to 70 when there is no third. Level 2 with three cards keeps that 70 and leaves the
  // third alone.
  const Choix trois{0, 1, 2}, deux{0, 1, AUCUNE}, une{0, AUCUNE, AUCUNE};
  Frequences f = grille(1, trois);
  EXPECT_EQ(f.troisieme, 50);
  EXPECT_EQ(f.deuxieme, 25);
  EXPECT_EQ(f.meilleure, 25);
  f = grille(1, deux);
  EXPECT_EQ(f.deuxieme, 70);
  f = grille(2, trois);
  EXPECT_EQ(f.deuxieme, 70);
  EXPECT_EQ(f.troisieme, 0);
  f = grille(2, une);
  EXPECT_EQ(f.meilleure, 100);
  f = grille(3, trois);
  EXPECT_EQ(f.meilleure, 100);
}

TEST(ChoixCarte, NoDrawWithoutACardToChooseFrom) {
  Position p({}, {}, "2T", 11);
  for (int niveau : {1, 2, 3}) {
    p.jeu.niveau = static_cast<int16_t>(niveau);
    p.hasard.suite = {0.0, 0.0};
    EXPECT_EQ(choixniveau(p.jeu, Choix{3, AUCUNE, AUCUNE}), 3);
    // Both numbers are still queued, so the lone card was returned without using up a draw.
    EXPECT_EQ(p.hasard.suite.size(), 2u);
  }
}

TEST(TourOrdi, LeadsTheLowestCardAndWaitsForThePlayer) {
  Position p({"6C", "1H", "7P", "8P", "4T"}, {"2C", "3C", "1C", "5H", "6H"}, "2T", 15);
  tourordi(p.jeu);
  EXPECT_EQ(p.jeu.pliordi, C("1H"));
  EXPECT_TRUE(p.jeu.mainordi[1].vide());
  EXPECT_EQ(p.jeu.posordi, 1);
  EXPECT_TRUE(estvue(p.jeu, C("1H"))) << "the card played is seen at once";
  EXPECT_TRUE(p.jeu.ordiajoue);
  EXPECT_EQ(p.jeu.tourjoueur, -1);
  EXPECT_EQ(p.jeu.table.images[L_carteordi].fichier, "1H.jpg");
  // The player's card comes second on this trick, so its place gets the higher order.
  EXPECT_GT(p.jeu.table.images[L_cartejoueur].ordre, p.jeu.table.images[L_carteordi].ordre);
  EXPECT_TRUE(p.ihm.pauses.empty());
}

TEST(TourOrdi, AnswerAfterTheLastDrawFollowsAndOvertakes) {
  // The clubs are worth less, but the computer must overtake the nine of hearts.
  Position p({"1C", "2C", "5H", "6H", ""}, {"1P", "2P", "3P", "", ""}, "2T", 34);
  p.jeu.attentepli = 3;
  // The player has led, so the computer's card completes the trick: it is counted, and the pause
  // set in attentepli is made once.
  p.mene("3H");
  tourordi(p.jeu);
  EXPECT_EQ(p.jeu.pliordi, C("5H"));
  EXPECT_EQ(p.ihm.pauses, std::vector<double>{3});
  EXPECT_EQ(p.jeu.nbplis, 1);
  EXPECT_EQ(p.jeu.gagnantpli, 2) << "the computer collects the trick";
  EXPECT_EQ(p.jeu.pointsordi, 20 + 3) << "the queen completes a mariage, announced first";
  EXPECT_EQ(p.jeu.septechange, -1) << "no exchange once the stock is out";
}

// Here the seven itself is the card chosen. It changes places with the turned-up 2T first, and the
// card received is the one that goes on the table.
TEST(TourOrdi, ChosenTrumpSevenIsExchangedAndTheTurnedUpCardPlayed) {
  Position p({"1T", "7C", "8C", "7H", "6T"}, {"2C", "3C", "1C", "5H", "6H"}, "2T", 15);
  tourordi(p.jeu);
  EXPECT_EQ(p.jeu.talon, C("1T"));
  EXPECT_EQ(p.jeu.pliordi, C("2T"));
  EXPECT_EQ(p.jeu.septechange, -1);
}

// The card chosen is 1H, yet slot 0 ends with the 8T. Near the end of the stock the exchange no
// longer depends on the seven being chosen.
TEST(TourOrdi, TwoCardsLeftToDrawTheSevenIsExchangedWhateverIsPlayed) {
  Position p({"1T", "7C", "1H", "7H", "6T"}, {"2C", "3C", "1C", "5H", "6H"}, "8T", 31);
  tourordi(p.jeu);
  EXPECT_EQ(p.jeu.pliordi, C("1H"));
  EXPECT_EQ(p.jeu.talon, C("1T"));
  EXPECT_EQ(p.jeu.mainordi[0], C("8T"));
}

// Records the order of the cards played and of the deal's end.
class Suivi : public Journal {
 public:
  // Camp 1 is the computer. Cards and the deal's end go into one list, as "ordi 5" or "fin", so
  // that their relative order can be checked.
  void joue(int camp, const Carte&, int, const std::array<Carte, 5>&, int pli) override {
    evenements.push_back((camp == 1 ? "ordi " : "joueur ") + std::to_string(pli));
  }
  void fin() override { evenements.push_back("fin"); }
  std::vector<std::string> evenements;
};

TEST(TourOrdi, TarvineInHandIsAnnouncedInsteadOfPlayed) {
  Position p({"4P", "5P", "6P", "7P", "8P"}, {"2C", "3C", "1C", "5H", "6H"}, "2T", 15);
  Suivi suivi;
  p.jeu.journal = &suivi;
  tourordi(p.jeu);
  ASSERT_TRUE(suivi.evenements.empty() || suivi.evenements.front() == "fin")
      << "no card before the deal ends";
}

TEST(TourOrdi, NoCardOnceAnAnnouncementHasEndedTheDeal) {
  // The exchange looked ahead in the announcements gives the ace of trumps to
  // the jack, queen, king and ten: a tarvine, which ends the deal (and the
  // next one starts when the player goes on). The old card stays unplayed.
  Position p({"1T", "4T", "5T", "6T", "7T"}, {"2C", "3C", "1C", "5H", "6H"}, "8T", 21);
  // Starting from five makes the last check meaningful: a count of six would mean one more trick
  // was added to the deal that has ended.
  p.jeu.nbplis = 5;
  Suivi suivi;
  p.jeu.journal = &suivi;
  tourordi(p.jeu);
  ASSERT_FALSE(suivi.evenements.empty());
  EXPECT_EQ(suivi.evenements.front(), "fin");
  // At most the lead of the next deal follows.
  const auto ordi = std::count_if(suivi.evenements.begin(), suivi.evenements.end(),
                                  [](const std::string& e) { return e.rfind("ordi", 0) == 0; });
  EXPECT_LE(ordi, 1) << ::testing::PrintToString(suivi.evenements);
  EXPECT_NE(p.jeu.nbplis, 6);
}

}  // namespace
}  // namespace tarvine::test
