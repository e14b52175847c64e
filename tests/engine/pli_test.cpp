/*
 * Checks how a trick runs: which cards may answer a lead, who wins, where points and cards go, and
 * how the hands are refilled. A test builds a fresh Table, sets fields of its Jeu by hand, calls
 * the engine, and reads the outcome from the same Jeu or from the fake interface t.ihm. joueurjoue
 * plays a card and resolves the trick; timer2 later clears it away and calls findupli, which draws
 * or ends the deal. Turn and lead flags such as ordicommence use -1 for yes. Ranks run from 1, the
 * seven, to 8, the ace, with the ten (7) above the king (6).
 */
#include <gtest/gtest.h>

#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/pli.h"
#include "locale/langue.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

// Fills slots from the left and leaves the others empty, so two names leave slots 2 to 4 without a
// card. Pass at most five names, since the array has five slots.
std::array<Carte, 5> main5(std::initializer_list<const char*> noms) {
  std::array<Carte, 5> m{};
  int i = 0;
  for (const char* n : noms) m[i++] = C(n);
  return m;
}

// The player follows the computer's lead; trumps are hearts.
struct Cas {
  const char* nom;
  // At 31 there is still a draw to come and following is free; at 33 the stock is out and the rule
  // applies.
  int16_t indexpioche;
  const char* mene;
  std::array<Carte, 5> main;
  int slot;
  // -1 when the card in slot may be played, 0 when it is refused.
  int16_t attendu;
};

// The duties come in order: beat the lead in its suit, else follow lower, else trump, else play
// anything. With 5C led, 1C is refused beside 8C but accepted beside 2C, because neither of those
// two beats the queen.
TEST(Pli, CartejouableFollowsTheRuleOnceTheStockIsOut) {
  const Cas cas[] = {
      {"stock: low card while holding higher", 31, "5C", main5({"1C", "8C", "2P"}), 0, -1},
      {"stock: other suit while holding suit and trumps", 31, "5C", main5({"1C", "2H", "2P"}), 2,
       -1},
      {"lower of suit refused while higher held", 33, "5C", main5({"1C", "8C", "2P"}), 0, 0},
      {"any higher of suit accepted", 33, "5C", main5({"6C", "8C", "2P"}), 0, -1},
      {"lower of suit accepted when none higher", 33, "5C", main5({"1C", "2C", "2H"}), 0, -1},
      {"other suit refused while holding suit", 33, "5C", main5({"1C", "2H", "2P"}), 2, 0},
      {"trump refused while holding suit", 33, "5C", main5({"1C", "2H", "2P"}), 1, 0},
      {"void: non-trump refused while holding trump", 33, "5C", main5({"1P", "2H", "2T"}), 0, 0},
      {"void: any trump accepted", 33, "5C", main5({"1P", "2H", "8H"}), 1, -1},
      {"void, no trump: anything", 33, "5C", main5({"1P", "2T"}), 0, -1},
      {"empty slot never playable", 33, "5C", main5({"1P", "2T"}), 3, 0},
      {"trump led: must over-trump when able", 33, "5H", main5({"1H", "8H", "2P"}), 0, 0},
      {"trump led: higher trump accepted", 33, "5H", main5({"1H", "8H", "2P"}), 1, -1},
  };
  for (const auto& c : cas) {
    Table t;
    // The trump suit is taken from the turned-up card, so talon must be set before the rule is
    // asked.
    t.jeu.talon = C("3H");
    t.jeu.indexpioche = c.indexpioche;
    t.jeu.ordicommence = -1;
    t.jeu.pliordi = C(c.mene);
    t.jeu.mainjoueur = c.main;
    EXPECT_EQ(cartejouable(t.jeu, c.slot), c.attendu) << c.nom;
  }
}

TEST(Pli, ResoutpliDecidesTheWinner) {
  struct {
    const char* joueur;
    const char* ordi;
    // -1 when the computer led, 0 when the player did. It decides the trick only when the suits
    // differ and neither card is a trump.
    int16_t ordimene;
    int16_t gagnant;  // gagnantpli: 1 the player, 2 the computer
  } cas[] = {
      {"7C", "6C", 0, 1},                        // a ten beats a king of its suit
      {"6C", "7C", 0, 2},  {"1H", "8C", -1, 1},  // a seven of trumps beats an ace of another suit
      {"8C", "1H", 0, 2},  {"1P", "8C", 0, 1},   // different suits, no trump: the leader wins
      {"8P", "1C", -1, 2},
  };
  for (const auto& c : cas) {
    Table t;
    t.jeu.talon = C("3H");
    t.jeu.plijoueur = C(c.joueur);
    t.jeu.pliordi = C(c.ordi);
    t.jeu.nbplis = 5;
    resoutpli(t.jeu, c.ordimene);
    EXPECT_EQ(t.jeu.gagnantpli, c.gagnant) << c.joueur << " " << c.ordi;
    // The winner leads the next trick, whoever led this one.
    EXPECT_EQ(t.jeu.ordicommence, c.gagnant == 1 ? 0 : -1);
    EXPECT_EQ(t.jeu.table.images[L_cartejoueur].fichier, "");
  }
}

TEST(Pli, LastTrickAddsTenAndPilesGrowByTwo) {
  Table t;
  t.jeu.talon = C("3H");
  t.jeu.plijoueur = C("8C");
  t.jeu.pliordi = C("7C");
  t.jeu.nbplis = 16;
  t.jeu.pointsjoueur = 50;
  resoutpli(t.jeu, 0);
  // The sixteenth trick is the last of 32 cards: 50 held, 11 for the ace, 10 for the ten and 10
  // for the last trick make 81.
  EXPECT_EQ(t.jeu.pointsjoueur, 50 + 11 + 10 + 10);
  EXPECT_EQ(t.jeu.table.libelles[E_Scorevous].texte, "81");
  EXPECT_EQ(t.jeu.nbcartesjoueur, 2);
  // The player's card is filed before the computer's.
  EXPECT_EQ(t.jeu.plisjoueur[0], C("8C"));
  EXPECT_EQ(t.jeu.plisjoueur[1], C("7C"));
}

TEST(Pli, RefusedCardStaysInHandAndIsSeen) {
  Table t;
  nouvelledonne(t.jeu);
  t.jeu.talon = C("3H");
  // Past 31 the follow rule is in force: 1C is below the queen led, while 8C could beat it.
  t.jeu.indexpioche = 34;
  t.jeu.ordicommence = -1;
  t.jeu.ordiajoue = true;
  t.jeu.tourjoueur = -1;
  t.jeu.pliordi = C("5C");
  t.jeu.mainjoueur = main5({"1C", "8C", "2P", "3P", "4P"});
  t.jeu.messagesannonces[ANNONCE_CARTEREFUSEE] = "Cette carte ne peut pas être jouée !";
  joueurjoue(t.jeu, 0);
  EXPECT_EQ(t.jeu.mainjoueur[0], C("1C"));
  // Trying a card shows it, so it counts as seen even though it goes back to the hand.
  EXPECT_TRUE(estvue(t.jeu, C("1C")));
  EXPECT_EQ(t.jeu.tourjoueur, -1);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].texte, "Cette carte ne peut pas être jouée !");
  EXPECT_EQ(t.ihm.boites[0].titre, "Tarvine");
  // The player may try again with a card the rule accepts.
  joueurjoue(t.jeu, 1);
  EXPECT_TRUE(t.jeu.mainjoueur[1].vide());
  EXPECT_EQ(t.jeu.nbplis, 1);
  EXPECT_EQ(t.jeu.gagnantpli, 1);
}

TEST(Pli, CardOutsideTheTurnIsIgnoredSilently) {
  Table t;
  nouvelledonne(t.jeu);
  const auto avant = t.jeu.mainjoueur;
  // The two calls meet one obstacle each: first it is not the player's turn, then the turn is
  // given back but no deal is running.
  t.jeu.tourjoueur = 0;
  joueurjoue(t.jeu, 0);
  t.jeu.tourjoueur = -1;
  t.jeu.donneencours = 0;
  joueurjoue(t.jeu, 0);
  EXPECT_EQ(t.jeu.mainjoueur, avant);
  EXPECT_TRUE(t.ihm.boites.size() <= 1u);  // only "who begins" if any
}

TEST(Pli, AFaceThatCannotBeReadIsReportedAndTheTrickGoesOn) {
  Table t;
  chargelangue(t.jeu, FRANCAIS);
  nouvelledonne(t.jeu);
  t.jeu.talon = C("3H");
  // With cards still to draw, a spade may answer a diamond; being neither of the suit led nor a
  // trump, even the ace loses.
  t.jeu.indexpioche = 21;
  t.jeu.ordicommence = -1;
  t.jeu.ordiajoue = true;
  t.jeu.tourjoueur = -1;
  t.jeu.pliordi = C("5C");
  t.jeu.mainjoueur = main5({"8P", "8C", "2P", "3P", "4P"});
  t.ihm.manquants.insert("8P.jpg");
  // Dealing may have opened a box of its own; clearing here makes the count below cover joueurjoue
  // alone.
  t.ihm.boites.clear();
  joueurjoue(t.jeu, 0);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].texte, t.jeu.erreurdos);
  EXPECT_EQ(t.ihm.boites[0].titre, "Erreur Tarvine");
  // The card went on the table all the same, and the trick is resolved.
  EXPECT_EQ(t.ihm.pauses.size(), 1u);
  EXPECT_EQ(t.jeu.nbplis, 1);
  EXPECT_EQ(t.jeu.gagnantpli, 2);
  EXPECT_EQ(t.jeu.plisordi[0], C("8P"));
  EXPECT_TRUE(t.jeu.mainjoueur[0].vide());
}

TEST(Pli, PlacesTakeFacesAndBacksThatCannotBeRead) {
  // Not one picture of the pack can be read: every place still shows the
  // card it holds (the window draws them plain).
  Table t;
  chargelangue(t.jeu, FRANCAIS);
  for (int r = 1; r <= 8; ++r)
    for (char c : {'C', 'H', 'P', 'T'})
      t.ihm.manquants.insert(fichiercarte(t.jeu, Carte{int16_t(r), c}));
  for (const char* dos : {"0.jpg", "1.jpg", "2.jpg", "3.jpg"}) t.ihm.manquants.insert(dos);
  // The player is set to begin before dealing, so tourjoueur at -1 afterwards shows that the deal
  // reached its end despite the failed pictures.
  t.jeu.ordicommence = 0;
  nouvelledonne(t.jeu);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(t.jeu.table.images[lieujeu(i)].fichier, fichiercarte(t.jeu, t.jeu.mainjoueur[i]));
  EXPECT_EQ(t.jeu.table.images[L_CAtout].fichier, fichiercarte(t.jeu, t.jeu.talon));
  EXPECT_EQ(t.jeu.tourjoueur, -1);
}

// Counts the deal endings reported to the journal, so that a deal ended twice, or not at all,
// shows up.
struct CompteFins : Journal {
  int fins = 0;
  void fin() override { ++fins; }
};

TEST(Pli, SlidingBacksReachTheWinnerInNineOrSixSteps) {
  for (int16_t gagnant : {int16_t(1), int16_t(2)}) {
    Table t;
    CompteFins fins;
    t.jeu.journal = &fins;
    t.jeu.animcartes = 1;
    t.jeu.nbplis = 16;  // findupli then ends the deal
    t.jeu.donneencours = -1;
    t.jeu.gagnantpli = gagnant;
    int ticks = 0;
    // gagnantpli stays non-zero while the backs slide and drops to 0 on the final tick. The cap of
    // 100 makes a slide that never finishes fail the count instead of hanging the test.
    while (t.jeu.gagnantpli != 0 && ticks < 100) {
      timer2(t.jeu);
      ++ticks;
      if (t.jeu.gagnantpli != 0) {
        EXPECT_TRUE(t.jeu.table.images[L_aquilepli0].visible);
        EXPECT_DOUBLE_EQ(t.jeu.table.images[L_aquilepli1].haut, t.jeu.hauteurpli + 235.2);
      }
    }
    EXPECT_EQ(ticks, gagnant == 1 ? 9 : 6);
    EXPECT_FALSE(t.jeu.table.images[L_aquilepli0].visible);
    // The height is back at its starting value, ready for the next trick's slide.
    EXPECT_DOUBLE_EQ(t.jeu.hauteurpli, 235.2);
    EXPECT_EQ(fins.fins, 1) << "the deal ended at the sixteenth trick";
  }
  // Without the animation the end of the trick comes at the first tick.
  Table t;
  CompteFins fins;
  t.jeu.journal = &fins;
  t.jeu.nbplis = 16;
  t.jeu.donneencours = -1;
  t.jeu.gagnantpli = 1;
  timer2(t.jeu);
  EXPECT_EQ(t.jeu.gagnantpli, 0);
  EXPECT_EQ(fins.fins, 1);
}

TEST(Pli, HandsAreRedrawnAfterTheLastDrawOnlyOnce) {
  Table t;
  t.jeu.triauto = 1;
  nouvelledonne(t.jeu);
  // Play to the eleventh trick by hand: empty slot 0 of both hands each time.
  for (int pli = 1; pli <= 12; ++pli) {
    t.jeu.mainjoueur[0] = CARTE_VIDE;
    // The cast assigns only the card part of the computer's slot and leaves its other fields
    // alone.
    static_cast<Carte&>(t.jeu.mainordi[0]) = CARTE_VIDE;
    // Both positions must name the slot just emptied, as that is where the drawn cards go.
    t.jeu.posjoueur = t.jeu.posordi = 0;
    t.jeu.nbplis = static_cast<int16_t>(pli);
    t.jeu.ordicommence = 0;
    findupli(t.jeu);
    // Two cards leave the stock per trick, so the index goes from 13 after the first to 31 after
    // the tenth. The formula stops there: the index ends at 34, not at 11 + 2 * 12 = 35.
    if (pli < 11) {
      EXPECT_EQ(t.jeu.indexpioche, 11 + 2 * pli);
    }
  }
  EXPECT_EQ(t.jeu.indexpioche, 34);
  // After the last draw, a played slot stays empty and is not sorted away.
  EXPECT_TRUE(t.jeu.mainjoueur[0].vide());
}

}  // namespace
}  // namespace tarvine::test
