#include "computer/strategie_ordi.h"

#include <gtest/gtest.h>

#include <string>

#include "announcements/annonces.h"
#include "position_ordi.h"

namespace tarvine::test {
namespace {

struct CasBase {
  std::vector<std::string> ordi;
  std::string talon;
  int indexpioche;
  int slot;
  int valeur;
  std::string raison;
  int potentiel;  // potentielcarte; -99: not checked (left over from earlier calls)
  std::vector<std::string> vues = {};
};

TEST(StrategieOrdi, BaseValueOfEachRule) {
  const std::vector<CasBase> cas = {
      {{"2C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 1, "7,8,9 pas atout", -99},
      {{"1T", "1H", "3P", "1P", "2P"}, "2T", 34, 0, 5, "7 d'atout à la fin du jeu", -99},
      {{"3T", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 5, "8,9 d'atout", -99},
      {{"4T", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 6, "valet d'atout stratégie=faux", -99},
      {{"5T", "1H", "3P", "1P", "2P"},
       "2T",
       11,
       0,
       7,
       "une dame d'atout stratégie=faux",
       -99,
       {"6T"}},
      {{"6T", "1H", "3P", "1P", "2P"},
       "2T",
       11,
       0,
       8,
       "un roi d'atout stratégie=faux",
       -99,
       {"5T"}},
      {{"7T", "1H", "3P", "1P", "2P"},
       "2T",
       11,
       0,
       9,
       "un dix d'atout stratégie(tarvine+cinquante)=faux",
       0},
      {{"8T", "1H", "3P", "1P", "2P"},
       "2T",
       11,
       0,
       10,
       "un As d'atout stratégie(tarvine+cinquante)=faux",
       0},
      // Jack and queen of trumps: the king would make a tierce, 30 x 1/3.
      {{"4T", "5T", "3P", "1P", "2P"}, "2T", 11, 0, 22, "un valet d'atout stratégie=Vrai", 10},
      {{"4T", "5T", "3P", "1P", "2P"}, "2T", 11, 1, 24, "Dame d'atout stratégie=Vrai", 10},
      {{"5T", "6T", "3P", "1P", "2P"}, "2T", 11, 1, 19, "Roi d'atout stratégie=Vrai", 3},
      {{"7T", "8C", "7H", "1P", "2P"}, "2T", 11, 0, 23, "Dix d'atout stratégie 50=Vrai", 5},
      {{"7T", "4T", "5T", "6T", "2P"}, "2T", 11, 0, 41, "Dix d'atout stratégie tarvine=Vrai", 23},
      {{"8T", "8C", "7H", "1P", "2P"}, "2T", 11, 0, 25, "As d'atout stratégie 50=Vrai", 5},
      {{"8T", "4T", "5T", "6T", "2P"}, "2T", 11, 0, 40, "As d'atout stratégie tarvine=Vrai", 20},
      {{"4C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 2, "valet stratégie=faux", -99},
      {{"5C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 3, "Dame stratégie=faux", -99, {"6C"}},
      {{"6C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 4, "Roi stratégie=faux", -99, {"5C"}},
      {{"7C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 7, "Dix stratégie=faux", 0},
      {{"8C", "1H", "3P", "1P", "2P"}, "2T", 11, 0, 8, "As stratégie=faux", 0},
      {{"4C", "5C", "3P", "1P", "2P"}, "2T", 11, 0, 14, "valet stratégie=Vrai", 10},
      {{"4C", "5C", "3P", "1P", "2P"}, "2T", 11, 1, 16, "Dame stratégie=Vrai", 10},
      {{"5C", "6C", "3P", "1P", "2P"}, "2T", 11, 1, 11, "Roi stratégie=Vrai", 3},
      {{"7C", "8H", "7P", "1P", "2P"}, "2T", 11, 0, 19, "Dix stratégie 50=Vrai", 5},
      {{"7C", "4C", "5C", "6C", "2P"}, "2T", 11, 0, 37, "Dix stratégie tarvine=Vrai", 23},
      {{"8C", "8H", "7P", "1P", "2P"}, "2T", 11, 0, 21, "As stratégie 50=Vrai", 5},
      {{"8C", "4C", "5C", "6C", "2P"}, "2T", 11, 0, 36, "As stratégie tarvine=Vrai", 20},
      // A ten that qualifies for the quinte and for its suit: the quinte wins.
      {{"7C", "4C", "5C", "8H", "8P"}, "2T", 11, 0, 19, "Dix stratégie 50=Vrai", 5},
      // After the last draw an aimed-at suit is worth less than nothing.
      {{"5C", "6C", "3P", "1P", "2P"}, "2T", 34, 0, 5, "Dame stratégie=Vrai", -1},
  };
  for (const auto& c : cas) {
    Position p(c.ordi, {}, c.talon, c.indexpioche, c.vues);
    SCOPED_TRACE(c.ordi[c.slot] + ": " + c.raison);
    strategieordi(p.jeu);
    EXPECT_EQ(p.slot(c.slot).valeurcarte, c.valeur);
    EXPECT_STREQ(p.slot(c.slot).raisoncarte, c.raison.c_str());
    if (c.potentiel != -99) {
      EXPECT_EQ(p.slot(c.slot).potentielcarte, c.potentiel);
    }
  }
}

TEST(StrategieOrdi, EmptySlotGets99AndKeepsItsText) {
  Position p({"2C", "", "3P", "1P", "2P"}, {"4H", "3H", "", "", ""}, "2T", 34);
  p.jeu.mainordi[1].raisoncarte = "ancienne";
  p.jeu.mainordi[1].potentielcarte = 12;
  strategieordi(p.jeu);  // the computer leads after the last draw: pass 3 too
  EXPECT_EQ(p.slot(1).valeurcarte, 99);
  EXPECT_STREQ(p.slot(1).raisoncarte, "ancienne");
  EXPECT_EQ(p.slot(1).potentielcarte, 0);
}

TEST(StrategieOrdi, TrumpSevenValuedAsTheTurnedUpCardWhileItLies) {
  Position p({"1T", "1H", "3P", "1P", "2P"}, {}, "8T", 20);
  strategieordi(p.jeu);
  EXPECT_EQ(p.slot(0).valeurcarte, 10);
  EXPECT_STREQ(p.slot(0).raisoncarte, "un As d'atout stratégie(tarvine+cinquante)=faux");
  EXPECT_EQ(p.jeu.mainordi[0], C("1T")) << "the seven is back in its slot";
  // While the seven is valued the hand seems to hold the ace: with three other
  // brisques that is a quinte to aim at.
  Position q({"1T", "7H", "7P", "8P", "2P"}, {}, "8T", 20);
  strategieordi(q.jeu);
  EXPECT_STREQ(q.slot(0).raisoncarte, "As d'atout stratégie 50=Vrai");
  EXPECT_EQ(q.slot(0).valeurcarte, 27);
}

TEST(StrategieOrdi, AnswerOverTheLedCardInItsSuit) {
  // The king of spades led; the ace takes it, the eight cannot.
  Position p({"8P", "2P", "1C", "1H", "2H"}, {}, "2T", 20);
  p.mene("6P");
  strategieordi(p.jeu);
  EXPECT_EQ(p.slot(0).valeurcarte, -3);
  EXPECT_STREQ(p.slot(0).raisoncarte, "As/10 pas atout strategie=false");
  EXPECT_EQ(p.slot(1).valeurcarte, 1);

  // The queen of spades led: the king takes it unless it is kept for spades.
  Position q({"6P", "1C", "1H", "2H", "3H"}, {}, "2T", 20);
  q.mene("5P");
  strategieordi(q.jeu);
  EXPECT_EQ(q.slot(0).valeurcarte, -1);
  EXPECT_STREQ(q.slot(0).raisoncarte, "carte sup pas atout strategie=false");
  // Over the nine, the king is kept for the tierce it makes with the queen.
  Position r({"6P", "5P", "1H", "2H", "3H"}, {}, "2T", 20);
  r.mene("3P");
  strategieordi(r.jeu);
  EXPECT_STREQ(r.slot(0).raisoncarte, "Roi stratégie=Vrai");

  // A ten kept for the quinte stays where it is.
  Position z({"7P", "8H", "8C", "2H", "3H"}, {}, "2T", 20);
  z.mene("5P");
  strategieordi(z.jeu);
  EXPECT_STREQ(z.slot(0).raisoncarte, "Dix stratégie 50=Vrai");
}

TEST(StrategieOrdi, TrumpTheLedBrisqueWhileTheStockLasts) {
  struct Cas {
    std::string carte;
    int valeur;
    std::string raison;
  };
  const std::vector<Cas> cas = {
      {"2T", -2, "8 ou 9 d'atout pour couper une brisque"},
      {"1T", -1, "7 d'atout pour couper brisque"},
      {"4T", -1, "atout VDR pour couper brisque (strategie=false)"},
      {"7T", -1, "As/10 pour couper - strategie=false"},
  };
  for (const auto& c : cas) {
    Position p({c.carte, "1H", "2H", "3H", "1P"}, {}, "3T", 30);
    p.mene("7C");
    SCOPED_TRACE(c.carte);
    strategieordi(p.jeu);
    EXPECT_EQ(p.slot(0).valeurcarte, c.valeur);
    EXPECT_STREQ(p.slot(0).raisoncarte, c.raison.c_str());
  }
  // Once the stock is out the eight of trumps keeps its base value.
  Position fin({"2T", "1H", "2H", "3H", "1P"}, {"4P", "", "", "", ""}, "3T", 34);
  fin.mene("7C");
  strategieordi(fin.jeu);
  EXPECT_EQ(fin.slot(0).valeurcarte, 5);
  EXPECT_STREQ(fin.slot(0).raisoncarte, "8,9 d'atout");

  // The seven after an exchange, or kept while the ten it stands for makes a quinte.
  Position echange({"1T", "1H", "2H", "3H", "1P"}, {}, "3T", 30);
  echange.jeu.septechange = -1;
  echange.mene("7C");
  strategieordi(echange.jeu);
  EXPECT_EQ(echange.slot(0).valeurcarte, 5);
  Position quinte({"1T", "8H", "7P", "2H", "3H"}, {}, "7T", 20);
  quinte.mene("8C");
  strategieordi(quinte.jeu);
  EXPECT_STREQ(quinte.slot(0).raisoncarte, "Dix d'atout stratégie 50=Vrai");
}

TEST(StrategieOrdi, AceOfTrumpsOverTheTenOfTrumps) {
  Position p({"8T", "1H", "2H", "3H", "1P"}, {}, "3T", 20);
  p.mene("7T");
  strategieordi(p.jeu);
  EXPECT_EQ(p.slot(0).valeurcarte, -4);
  EXPECT_STREQ(p.slot(0).raisoncarte, "As supérieur au 10 strategie=false");

  // After the last draw the trump runs decide: the ace is the computer's top
  // run (the king in the player's hand below it).
  Position fin({"8T", "1H", "2H", "3H", "1P"}, {"6T", "4H", "", "", ""}, "3T", 34);
  fin.mene("7T");
  strategieordi(fin.jeu);
  EXPECT_EQ(fin.slot(0).valeurcarte, 15 - 8);
  EXPECT_STREQ(fin.slot(0).raisoncarte, "As supérieur au 10 strategie=false");
}

TEST(StrategieOrdi, TrumpRunStepsRewriteSlotsAlreadyValued) {
  // The player leads the nine of trumps after the last draw and holds the
  // ace; the computer's king and jack are its only unseen trumps below it.
  // Slot 1 (the king) overtakes: every trump of the computer is revalued,
  // then the two-trumps-under-the-player's rule sets them to -rank.
  Position p({"4T", "6T", "1H", "2H", ""}, {"8T", "3C", "", "", ""}, "2T", 34, {"2T"});
  p.mene("3T");
  strategieordi(p.jeu);
  EXPECT_EQ(p.jeu.suitesatout, (std::array<int16_t, 9>{0, 1, 2, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.slot(0).valeurcarte, -4);
  EXPECT_EQ(p.slot(1).valeurcarte, -6);
  EXPECT_STREQ(p.slot(0).raisoncarte, "un valet d'atout stratégie=Vrai") << "no text of its own";
}

TEST(StrategieOrdi, EndGameLeads) {
  // Sure winner: the player must follow hearts and cannot beat the ace.
  Position p({"8H", "1C", "4T", "", ""}, {"1H", "2H", "3C", "", ""}, "2T", 34);
  strategieordi(p.jeu);
  EXPECT_EQ(p.slot(0).valeurcarte, -8);
  EXPECT_EQ(p.slot(1).valeurcarte, 1) << "the player holds a higher club";

  // No heart in the player's hand and fewer trumps than the computer: no change.
  Position q({"8H", "1C", "4T", "", ""}, {"3C", "2C", "", "", ""}, "2T", 34);
  strategieordi(q.jeu);
  EXPECT_EQ(q.slot(0).valeurcarte, 8);

  // The player holds more trumps and no heart: lead hearts to make him trump.
  Position r({"8H", "2H", "1C", "", ""}, {"4T", "5T", "6C", "", ""}, "2T", 34);
  strategieordi(r.jeu);
  EXPECT_EQ(r.slot(0).valeurcarte, -3);
  EXPECT_EQ(r.slot(1).valeurcarte, -4);

  // Top trump run longer than the player's: lead the trump he cannot beat.
  Position t({"8T", "7T", "1C", "", ""}, {"5T", "2C", "3C", "", ""}, "2T", 34);
  strategieordi(t.jeu);
  EXPECT_EQ(t.slot(0).valeurcarte, -5);
  EXPECT_EQ(t.slot(1).valeurcarte, -5);
  // ... and with one more run of the player below the computer's second run.
  Position u({"8T", "7T", "4T", "1C", ""}, {"5T", "3T", "2C", "", ""}, "2T", 34);
  strategieordi(u.jeu);
  EXPECT_EQ(u.jeu.suitesatout, (std::array<int16_t, 9>{2, 1, 1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(u.slot(0).valeurcarte, -8);
  EXPECT_EQ(u.slot(1).valeurcarte, -7);
  EXPECT_EQ(u.slot(2).valeurcarte, 6) << "the player's king of trumps beats the jack";
}

}  // namespace
}  // namespace tarvine::test
