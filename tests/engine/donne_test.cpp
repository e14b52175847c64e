/*
 * Tests how a deal is set up and drawn down: the sharing of the shuffled pack, the stock, the
 * choice of who leads and the sorting of the player's hand. A Table supplies scripted random
 * numbers, which fix the shuffle, and a Jeu that holds the pack, the hands and what the table
 * displays. Order matters for the stock: nouvelledonne sets the pack, the turned-up card and
 * indexpioche, and tirercartes then moves that index on by two at each draw.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/pli.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

TEST(Donne, LeaderGetsEvenRowsAndRowTenIsTurnedUp) {
  for (int16_t leader : {int16_t(0), int16_t(-1)}) {
    Table t;
    // Rows 0..9 alternate between leader and follower; row 10 is turned up.
    arrangemelange(t.hasard, {"1C", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "1H", "2H", "3H"});
    t.jeu.ordicommence = leader;
    nouvelledonne(t.jeu);
    std::vector<std::string> pair;
    for (int i = 0; i < 5; ++i)
      pair.push_back(nomcarte(leader == 0 ? t.jeu.mainjoueur[i] : t.jeu.mainordi[i]));
    // nouvelledonne has already let the computer lead, so one of its five cards lies in pliordi
    // and its slot gives an empty name. Putting the card back restores the five that were dealt.
    if (leader != 0) {  // the computer has already led one of them
      *std::find(pair.begin(), pair.end(), "") = nomcarte(t.jeu.pliordi);
      std::sort(pair.begin(), pair.end());
    }
    std::sort(pair.begin(), pair.end());
    EXPECT_EQ(pair, (std::vector<std::string>{"1C", "1H", "3C", "5C", "7C"}));
    EXPECT_EQ(t.jeu.talon, C("3H"));
    EXPECT_EQ(t.jeu.indexpioche, 11);
    EXPECT_EQ(t.jeu.donneencours, -1);
    EXPECT_EQ(t.jeu.table.libelles[E_at].texte, "Atout Coeur");
    // Ten cards dealt and one turned up leave 32 - 11 = 21. The turned-up card is not part of the
    // number shown.
    EXPECT_EQ(t.jeu.table.libelles[E_Pioche].texte, "21");
    EXPECT_EQ(t.jeu.table.images[L_CAtout].fichier, "3H.jpg");
    EXPECT_EQ(t.jeu.tourjoueur, -1);
    if (leader != 0) {
      EXPECT_TRUE(t.jeu.ordiajoue);  // the computer's lead is on the table
      EXPECT_FALSE(t.jeu.pliordi.vide());
    }
  }
}

TEST(Donne, SameRowTwiceLeavesThePackUnchanged) {
  Table t;
  // 0.999 of 32 rows is 31.97, which falls in row 31, so each exchange swaps a row with itself.
  for (int i = 0; i < 20000; ++i) t.hasard.suite.push_back(0.999);  // always row 31
  nouvelledonne(t.jeu);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(t.jeu.paquet[i].identite, i);
}

TEST(Donne, StockLabelCountsDownAndLastDrawHidesStockAndTurnedUpCard) {
  Table t;
  nouvelledonne(t.jeu);
  std::vector<std::string> etiquettes;
  // The 21 cards of the stock and the turned-up one make 22, which is eleven draws of two.
  for (int tirage = 0; tirage < 11; ++tirage) {
    ASSERT_TRUE(t.jeu.table.images[L_Tas].visible);
    ASSERT_TRUE(t.jeu.table.images[L_CAtout].visible);
    // Kept before the draw, because the last draw gives this card away.
    const Carte talon = t.jeu.talon;
    // Empty slot 2 of both hands and draw, the player leading.
    t.jeu.mainjoueur[2] = CARTE_VIDE;
    t.jeu.mainordi[2] = CarteOrdi{};
    const int16_t index = t.jeu.indexpioche;
    tirercartes(t.jeu, 0, 2, 2);
    etiquettes.push_back(t.jeu.table.libelles[E_Pioche].texte);
    if (tirage < 10) {
      EXPECT_EQ(t.jeu.mainjoueur[2],
                (Carte{t.jeu.paquet[index].rang, t.jeu.paquet[index].couleur}));
    } else {
      // At index 31 one row is left. The leader takes it and the turned-up card completes the
      // pair.
      EXPECT_EQ(t.jeu.mainjoueur[2], (Carte{t.jeu.paquet[31].rang, t.jeu.paquet[31].couleur}));
      EXPECT_EQ(static_cast<Carte>(t.jeu.mainordi[2]), talon);  // the loser gets the turned-up card
    }
  }
  EXPECT_EQ(etiquettes,
            (std::vector<std::string>{"19", "17", "15", "13", "11", "9", "7", "5", "3", "1", "0"}));
  EXPECT_FALSE(t.jeu.table.images[L_Tas].visible);
  EXPECT_FALSE(t.jeu.table.images[L_CAtout].visible);
  EXPECT_EQ(t.jeu.indexpioche, 33);
  // Once the stock is out nothing more is given.
  t.jeu.mainjoueur[0] = CARTE_VIDE;
  // The index, 11 + 2 × 11 = 33, is now past the pack, so the empty slot must stay empty.
  tirercartes(t.jeu, 0, 0, 0);
  EXPECT_TRUE(t.jeu.mainjoueur[0].vide());
}

TEST(Donne, QuicommenceAlternatesAndAnnounces) {
  Table t;
  t.jeu.departordi = -1;
  // With -1 the lead passes to the side that did not start last time, as kept in departordi; with
  // 0 it is drawn at random.
  quicommence(t.jeu, -1);
  EXPECT_EQ(t.jeu.ordicommence, 0);
  EXPECT_EQ(t.jeu.departordi, 0);
  quicommence(t.jeu, -1);
  EXPECT_EQ(t.jeu.ordicommence, -1);
  ASSERT_EQ(t.ihm.boites.size(), 2u);
  EXPECT_EQ(t.ihm.boites[0].texte, "A vous de commencer ...");
  EXPECT_EQ(t.ihm.boites[1].texte, "Je commence ...");
  EXPECT_EQ(t.ihm.boites[1].titre, "Qui commence ?");
  // At random: x = 2r, the player leads when x > 1.
  t.hasard.suite = {0.5, 0.5000001};
  // 0.5 gives x = 1, which is not above 1, so the computer leads. The next number is just over the
  // limit and gives the lead to the player.
  quicommence(t.jeu, 0);
  EXPECT_EQ(t.jeu.ordicommence, -1);
  quicommence(t.jeu, 0);
  EXPECT_EQ(t.jeu.ordicommence, 0);
}

TEST(Donne, TriemainOrdersDiamondsSpadesHeartsClubs) {
  Table t;
  t.jeu.mainjoueur = {C("8T"), C("1H"), C("7P"), C("8C"), C("2C")};
  t.jeu.suffixefigure = "E";
  // A queen is put in to show that the suffix goes into the picture's file name but not into the
  // card's name.
  t.jeu.mainjoueur[1] = C("5H");
  triemain(t.jeu, 0);
  std::vector<std::string> noms;
  for (auto& c : t.jeu.mainjoueur) noms.push_back(nomcarte(c));
  EXPECT_EQ(noms, (std::vector<std::string>{"2C", "8C", "7P", "5H", "8T"}));
  EXPECT_EQ(t.jeu.table.images[lieujeu(3)].fichier, "5HE.jpg");
}

}  // namespace
}  // namespace tarvine::test
