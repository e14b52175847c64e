/*
 * Tests the player's side of announcements: the first annoncejoueur opens a selection,
 * basculeselection raises or lowers cards, and the second annoncejoueur judges the choice and ends
 * the selection. Hands are written as card codes, a rank digit and a suit letter, and placed
 * straight into the game. The tests then read the message boxes, scores, records of announced
 * suits, cards known to the computer and labels. Later tests cover the end of a deal by a tarvine,
 * the delayed quinte and selections cut short.
 */
#include "announcements/annonces_joueur.h"

#include "announcements/annonces.h"
#include "announcements/annonces_ordi.h"
#include "announcements/quinte.h"
#include "engine/donne.h"
#include "locale/langue.h"
#include "table_annonces.h"

namespace tarvine::test {
namespace {

// The same text answers two refusals: cards that form no combination, and a suit or quinte already
// announced.
const std::string INVALIDE = "Votre Annonce n'est pas valable\r\n ou a déjà été annoncée !";

class AnnoncesJoueur : public TableAnnonces {
 protected:
  // Selects the slots between the two presses of "Annoncer...".
  void annonce(const std::vector<int>& slots) {
    // The same call opens and closes, so this helper must start with no selection running; touches
    // made outside a selection are ignored.
    annoncejoueur(jeu);
    for (int k : slots) basculeselection(jeu, k);
    annoncejoueur(jeu);
  }
};

// main is the hand in slot order and choix lists slots of it, not cards. points is the gain alone,
// without the starting score. cle names the record expected to be taken: a suit letter, or Z for a
// quinte, which has no single suit.
struct CasSelection {
  const char* nom;
  std::vector<std::string> main;
  std::vector<int> choix;
  std::string message;  // "" : no box at all
  int points;
  const char* cle;  // record set, or nullptr
};

// Trumps double the value: 20 becomes 40 for a mariage, 30 becomes 60 for a tierce and 40 becomes
// 80 for a quarteron. Holding more than is selected does not matter: three cards picked from a
// quarteron count as a tierce.
TEST_F(AnnoncesJoueur, EverySelectionIsValidatedAsTheCombinationsTableSays) {
  // Hearts are trumps.
  const std::vector<CasSelection> cas = {
      {"mariage in trumps",
       {"5H", "6H", "1C", "2C", "3C"},
       {0, 1},
       "Bravo, vous avez un mariage : 40 points",
       40,
       "H"},
      {"mariage",
       {"1C", "5P", "6P", "2T", "3T"},
       {1, 2},
       "Bravo, vous avez un mariage : 20 points",
       20,
       "P"},
      {"queen and king of two suits", {"5C", "6P", "1H", "2T", "3T"}, {0, 1}, INVALIDE, 0, nullptr},
      {"queen and jack", {"4C", "5C", "1H", "2T", "3T"}, {0, 1}, INVALIDE, 0, nullptr},
      {"tierce",
       {"4P", "5P", "6P", "2T", "3T"},
       {0, 1, 2},
       "Bravo, vous avez une tierce : 30 points",
       30,
       "P"},
      {"tierce in trumps",
       {"1C", "4H", "5H", "6H", "2T"},
       {1, 2, 3},
       "Bravo, vous avez une tierce : 60 points",
       60,
       "H"},
      {"queen, king, ace is no tierce",
       {"5C", "6C", "8C", "4C", "2T"},
       {0, 1, 2},
       INVALIDE,
       0,
       nullptr},
      {"quarteron",
       {"4C", "5C", "6C", "8C", "2T"},
       {0, 1, 2, 3},
       "Bravo, vous avez un quarteron : 40 points",
       40,
       "C"},
      {"quarteron in trumps",
       {"4H", "5H", "6H", "8H", "2T"},
       {0, 1, 2, 3},
       "Bravo, vous avez un quarteron : 80 points",
       80,
       "H"},
      {"three of a quarteron",
       {"4C", "5C", "6C", "8C", "2T"},
       {0, 1, 2},
       "Bravo, vous avez une tierce : 30 points",
       30,
       "C"},
      {"ten instead of ace", {"4C", "5C", "6C", "7C", "2T"}, {0, 1, 2, 3}, INVALIDE, 0, nullptr},
      {"quinte of mixed suits",
       {"7C", "8C", "7H", "8P", "7T"},
       {0, 1, 2, 3, 4},
       "Bravo, vous avez une quinte : 50 points",
       50,
       "Z"},
      {"five cards, no combination",
       {"7C", "8C", "7H", "8P", "6T"},
       {0, 1, 2, 3, 4},
       INVALIDE,
       0,
       nullptr},
      {"one card", {"5H", "6H", "1C", "2C", "3C"}, {0}, "", 0, nullptr},
      {"no card", {"5H", "6H", "1C", "2C", "3C"}, {}, "", 0, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // A new table for each case, so that a suit announced in one cannot refuse the next.
    Table u;
    Jeu& j = u.jeu;
    chargelangue(j, FRANCAIS);
    paquetarrange(j, {});
    // -1 means that a deal is being played; at 0 the button would do nothing and each case would
    // fail.
    j.donneencours = -1;
    j.talon = C("3H");
    j.indexpioche = 11;
    // A score other than zero shows that points are added, not set: a mariage in trumps must give
    // 7 + 40 = 47.
    j.pointsjoueur = 7;
    for (int i = 0; i < 5; ++i) j.mainjoueur[i] = C(c.main[i]);
    annoncejoueur(j);
    for (int k : c.choix) basculeselection(j, k);
    annoncejoueur(j);

    if (c.message.empty()) {
      EXPECT_TRUE(u.ihm.boites.empty());
    } else {
      // Must stop here on a wrong count, since the next lines read the first box.
      ASSERT_EQ(u.ihm.boites.size(), 1u);
      EXPECT_EQ(u.ihm.boites[0].texte, c.message);
      EXPECT_EQ(u.ihm.boites[0].style, style::OK);
      EXPECT_EQ(u.ihm.boites[0].titre, "Tarvine");
    }
    EXPECT_EQ(j.pointsjoueur, 7 + c.points);
    EXPECT_EQ(j.table.libelles[E_Scorevous].texte, std::to_string(7 + c.points));
    // Checks the other keys too: a mariage in P must take P and leave C, H, T and Z free. With a
    // null cle, all five must stay free. The last argument 0 asks for the player's records.
    for (char cle : {'C', 'H', 'P', 'T', 'Z'})
      EXPECT_EQ(annoncelibre(j, cle, 0), !(c.cle && cle == c.cle[0])) << cle;
    // The announced cards are known to the computer from now on, no others.
    for (int k = 0; k < 5; ++k) {
      // A refused or silent selection has no points, so it must tell the computer nothing about
      // the cards touched.
      const bool annoncee =
          c.points > 0 && std::find(c.choix.begin(), c.choix.end(), k) != c.choix.end();
      EXPECT_EQ(estvue(j, j.mainjoueur[k]), annoncee) << k;
    }
    // The selection is over and every card is back in the hand.
    EXPECT_EQ(j.modeannonce, 0);
    // Holds after a refusal as well as a success: the second press always ends the selection.
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(j.selectionannonce[k], 0);
      EXPECT_EQ(j.table.images[lieujeu(k)].haut, HAUT_MAIN);
    }
  }
}

TEST_F(AnnoncesJoueur, SelectionRaisesCardsAndShowsTheInstructionOfThePlayMode) {
  mainjoueur({"5H", "6H", "1C", "2C", "3C"});
  // Both play modes are run because each has its own instruction label: annonc1 for 0, annonc2 for
  // any other value.
  for (int16_t doubleclic : {int16_t(0), int16_t(-1)}) {
    jeu.modedoubleclique = doubleclic;
    basculeselection(jeu, 0);  // outside a selection: nothing
    EXPECT_EQ(jeu.table.images[lieujeu(0)].haut, HAUT_MAIN);

    annoncejoueur(jeu);
    EXPECT_EQ(jeu.modeannonce, -1);
    EXPECT_EQ(jeu.table.libelles[E_annonc1].visible, doubleclic == 0);
    EXPECT_EQ(jeu.table.libelles[E_annonc2].visible, doubleclic != 0);
    basculeselection(jeu, 1);
    basculeselection(jeu, 4);
    EXPECT_EQ(jeu.table.images[lieujeu(1)].haut, HAUT_SELECTION);
    EXPECT_EQ(jeu.selectionannonce[4], -1);
    basculeselection(jeu, 4);  // a second touch lowers it again
    EXPECT_EQ(jeu.table.images[lieujeu(4)].haut, HAUT_MAIN);
    EXPECT_EQ(jeu.selectionannonce[4], 0);
    // The hand has slots 0 to 4; a number outside them must be ignored.
    basculeselection(jeu, 9);  // no such slot

    // Slot 4 was lowered again, so slot 1 alone is still selected.
    annoncejoueur(jeu);  // a single card: ends silently
    EXPECT_TRUE(t.ihm.boites.empty());
    EXPECT_FALSE(jeu.table.libelles[E_annonc1].visible);
    EXPECT_FALSE(jeu.table.libelles[E_annonc2].visible);
    EXPECT_EQ(jeu.table.images[lieujeu(1)].haut, HAUT_MAIN);
  }
  // A played card's slot cannot be selected.
  jeu.mainjoueur[2] = CARTE_VIDE;
  annoncejoueur(jeu);
  basculeselection(jeu, 2);
  EXPECT_EQ(jeu.selectionannonce[2], 0);
  // Ends the selection, so that modeannonce is 0 before the next press, which must leave it there.
  annoncejoueur(jeu);

  // No deal being played: the button does nothing.
  jeu.donneencours = 0;
  annoncejoueur(jeu);
  EXPECT_EQ(jeu.modeannonce, 0);
  EXPECT_FALSE(jeu.table.libelles[E_annonc1].visible);
}

// A selection started from the keyboard is explained with the keys, in the
// taller label, whatever the mouse's mode, through a language switch; the
// next selection started with the mouse is explained with the mouse again.
TEST_F(AnnoncesJoueur, ASelectionStartedFromTheKeyboardNamesTheKeys) {
  mainjoueur({"5H", "6H", "1C", "2C", "3C"});
  // Returns a copy of the label as it stands at the call, so it must be called again after each
  // change.
  const auto consigne = [this] { return jeu.table.libelles[E_annonc2]; };
  for (int16_t doubleclic : {int16_t(0), int16_t(-1)}) {
    jeu.modedoubleclique = doubleclic;
    annoncejoueur(jeu, true);
    EXPECT_FALSE(jeu.table.libelles[E_annonc1].visible);
    EXPECT_TRUE(consigne().visible);
    EXPECT_EQ(consigne().texte, jeu.fenetreprincipale.annonclavier);
    basculelangue(jeu);
    EXPECT_EQ(consigne().texte, jeu.fenetreprincipale.annonclavier);
    // Position 0 means that the text starts with this sentence. The literal proves that the
    // language did change, which comparing the label with annonclavier alone would not.
    EXPECT_EQ(consigne().texte.find("Raise cards of declaration with the up arrow"), 0u);
    // Puts the first language back, so that both passes of the loop start alike.
    basculelangue(jeu);
    annoncejoueur(jeu);  // nothing selected: ends
    EXPECT_FALSE(consigne().visible);
    annoncejoueur(jeu);
    EXPECT_EQ(consigne().texte, jeu.fenetreprincipale.annonc2);
    EXPECT_EQ(consigne().visible, doubleclic != 0);
    // Leaves no selection open; otherwise the first press of the next pass would end it instead of
    // starting one.
    abandonneselection(jeu);
  }
  // A selection given up (a new deal) forgets the keyboard too.
  annoncejoueur(jeu, true);
  abandonneselection(jeu);
  // The label is hidden by now, but the switch writes its text again, which shows whether the
  // keyboard is still remembered.
  basculelangue(jeu);
  EXPECT_EQ(consigne().texte, jeu.fenetreprincipale.annonc2);
}

// The hand is replaced between announcements while score and records stay. The mariage gives 40,
// the tierce in hearts is refused, the tierce in P brings 70 and the quinte 120.
TEST_F(AnnoncesJoueur, OneAnnouncementPerSuitAndOneQuintePerDeal) {
  mainjoueur({"5H", "6H", "1C", "2C", "3C"});
  annonce({0, 1});
  EXPECT_EQ(jeu.pointsjoueur, 40);
  mainjoueur({"4H", "5H", "6H", "4P", "1C"});
  annonce({0, 1, 2});  // tierce in hearts after the mariage in hearts
  mainjoueur({"4P", "5P", "6P", "1C", "2C"});
  annonce({0, 1, 2});  // a tierce in another suit is fine
  EXPECT_EQ(textes(), (std::vector<std::string>{"Bravo, vous avez un mariage : 40 points", INVALIDE,
                                                "Bravo, vous avez une tierce : 30 points"}));
  EXPECT_EQ(jeu.pointsjoueur, 70);

  // The computer's records do not stop the player.
  marqueannonce(jeu, 'Z', 1);
  mainjoueur({"7C", "8C", "7P", "8P", "8T"});
  annonce({0, 1, 2, 3, 4});
  annonce({0, 1, 2, 3, 4});
  EXPECT_EQ(textes().back(), INVALIDE);
  EXPECT_EQ(jeu.pointsjoueur, 120);
  // Three entries for five attempts: refusals are not logged, so index 2 is the quinte.
  ASSERT_EQ(journal.annonces.size(), 3u);
  EXPECT_EQ(journal.annonces[2].type, "quinte");
  EXPECT_EQ(journal.annonces[2].points, 50);
}

// The winner ends one point above the loser, whatever the scores were. From 30 to 40, the player's
// win gives 41 to 40, and the computer's gives 30 to 31, which lowers its score.
TEST_F(AnnoncesJoueur, TarvineEndsTheDealForWhoeverHoldsTheTrumpTarvine) {
  DossierTemporaire dossier;  // the end of a deal writes the statistics file
  struct Cas {
    const char* nom;
    std::vector<std::string> joueur, ordi;
    std::string message;
    std::pair<int, int> points;  // at the end of the deal
  };
  const std::vector<Cas> cas = {
      {"side suit, computer holds the trump tarvine",
       {"4C", "5C", "6C", "7C", "8C"},
       {"4H", "5H", "6H", "7H", "8H"},
       "Vous avez une Tarvine mais l'ordinateur a la tarvine d'atout !",
       {30, 31}},
      {"tarvine in trumps",
       {"4H", "5H", "6H", "7H", "8H"},
       {"4C", "5C", "6C", "7C", "8C"},
       "Bravo, vous avez une tarvine ",
       {41, 40}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Table u;
    JournalAnnonces jr(u.jeu);
    Jeu& j = u.jeu;
    chargelangue(j, FRANCAIS);
    paquetarrange(j, {});
    j.journal = &jr;
    j.donneencours = -1;
    j.talon = C("3H");
    j.indexpioche = 11;
    j.pointsjoueur = 30;
    j.pointsordi = 40;
    u.ihm.reponses = {bouton::OK, bouton::OK, bouton::NON};  // no next deal
    for (int i = 0; i < 5; ++i) {
      j.mainjoueur[i] = C(c.joueur[i]);
      // Assigns just the Carte part of the slot and leaves the rest of the computer's card as it
      // was.
      static_cast<Carte&>(j.mainordi[i]) = C(c.ordi[i]);
    }
    annoncejoueur(j);
    for (int k = 0; k < 5; ++k) basculeselection(j, k);
    annoncejoueur(j);
    ASSERT_FALSE(u.ihm.boites.empty());
    EXPECT_EQ(u.ihm.boites[0].texte, c.message);
    // The end of the deal must be logged once; its pair holds the player's score first, then the
    // computer's.
    ASSERT_EQ(jr.fins.size(), 1u);
    EXPECT_EQ(jr.fins[0], c.points);
    ASSERT_EQ(jr.annonces.size(), 1u);
    EXPECT_EQ(jr.annonces[0].type, "tarvine");
    EXPECT_FALSE(estvue(j, C(c.joueur[0])));  // nothing is shown nor recorded
    for (int k = 0; k < 5; ++k) EXPECT_EQ(j.table.images[lieujeu(k)].haut, HAUT_MAIN);
  }
}

// The record is checked before the tarvine can end anything: the deal goes on and no end is
// logged.
TEST_F(AnnoncesJoueur, TarvineInASuitAlreadyAnnouncedIsRefused) {
  marqueannonce(jeu, 'C', 0);
  mainjoueur({"4C", "5C", "6C", "7C", "8C"});
  annonce({0, 1, 2, 3, 4});
  EXPECT_EQ(textes(), std::vector<std::string>{INVALIDE});
  EXPECT_TRUE(journal.fins.empty());
  EXPECT_EQ(jeu.donneencours, -1);
}

TEST_F(AnnoncesJoueur, QuinteUnderTheVariantIsShownToTheComputerAtTheEndOfTheTrick) {
  jeu.optcinquante = 1;
  mainjoueur({"7C", "8C", "7P", "8H", "8T"});
  annonce({0, 1, 2, 3, 4});
  EXPECT_EQ(textes(),
            std::vector<std::string>{
                "Bravo, vous avez une quinte : 50 points\r\nLa variante Quinte étant "
                "activée, l'ordinateur ne sera informé de ces cartes qu'après avoir joué"});
  EXPECT_EQ(jeu.pointsjoueur, 50);
  // -1 means that the computer still has to learn the cards. The points are counted at once, but
  // no ten or ace is known to it yet.
  EXPECT_EQ(jeu.quinteamarquer, -1);
  EXPECT_EQ(brisquesvues(jeu), 0);

  // The player leads the ace of clubs and draws the king of spades in its place.
  marquevue(jeu, C("8T"));
  jeu.mainjoueur[4] = C("6P");
  revelequinte(jeu);
  EXPECT_EQ(jeu.quinteamarquer, 0);
  for (const char* n : {"7C", "8C", "7P", "8H", "8T"}) EXPECT_TRUE(estvue(jeu, C(n))) << n;
  EXPECT_FALSE(estvue(jeu, C("6P")));

  // Answering the computer's lead, the variant does not apply.
  Table u;
  chargelangue(u.jeu, FRANCAIS);
  paquetarrange(u.jeu, {});
  u.jeu.donneencours = -1;
  u.jeu.talon = C("3H");
  u.jeu.optcinquante = 1;
  // -1 makes the computer the one who led, so the five cards become known at once and nothing is
  // left pending.
  u.jeu.ordicommence = -1;
  for (int i = 0; i < 5; ++i) u.jeu.mainjoueur[i] = jeu.mainjoueur[i];
  // Slot 4 of the copied hand holds the king drawn above; the ace goes back to make the quinte
  // whole.
  u.jeu.mainjoueur[4] = C("8T");
  annoncejoueur(u.jeu);
  for (int k = 0; k < 5; ++k) basculeselection(u.jeu, k);
  annoncejoueur(u.jeu);
  ASSERT_EQ(u.ihm.boites.size(), 1u);
  EXPECT_EQ(u.ihm.boites[0].texte, "Bravo, vous avez une quinte : 50 points");
  EXPECT_EQ(u.jeu.quinteamarquer, 0);
  EXPECT_EQ(brisquesvues(u.jeu), 5);
}

// Two events can cut a selection short, a new deal and the computer's tarvine. After each one the
// mode, labels, raised cards and chosen slots must be back at rest, in both play modes.
TEST_F(AnnoncesJoueur, ASelectionEndsWithItsDeal) {
  DossierTemporaire dossier;  // the end of a deal writes the statistics file
  const auto arepos = [this](const char* quand) {
    SCOPED_TRACE(quand);
    EXPECT_EQ(jeu.modeannonce, 0);
    EXPECT_FALSE(jeu.table.libelles[E_annonc1].visible);
    EXPECT_FALSE(jeu.table.libelles[E_annonc2].visible);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(jeu.table.images[lieujeu(k)].haut, HAUT_MAIN) << k;
      EXPECT_EQ(jeu.selectionannonce[k], 0) << k;
    }
  };
  const auto selectionne = [this] {
    annoncejoueur(jeu);
    basculeselection(jeu, 0);
    basculeselection(jeu, 3);
  };
  for (int16_t doubleclic : {int16_t(0), int16_t(-1)}) {
    // A new deal (F2, or "yes" after a deal) during a selection.
    jeu.modedoubleclique = doubleclic;
    // The previous pass ended its deal, and without a running deal no selection would open.
    jeu.donneencours = -1;
    mainjoueur({"5H", "6H", "1C", "2C", "3C"});
    selectionne();
    // Proves that a card was really raised; otherwise the checks at rest would pass without
    // testing anything.
    ASSERT_EQ(jeu.table.images[lieujeu(3)].haut, HAUT_SELECTION);
    nouvelledonne(jeu);
    arepos("new deal");

    // The computer's tarvine ends the deal during a selection; the player
    // does not go on.
    jeu.ordicommence = -1;
    jeu.tourjoueur = -1;
    selectionne();
    // Builds 4P to 8P, a tarvine for the computer, one digit of the string per slot.
    for (int i = 0; i < 5; ++i)
      static_cast<Carte&>(jeu.mainordi[i]) = C(std::string(1, "45678"[i]) + "P");
    t.ihm.reponses = {bouton::OK, bouton::NON, bouton::ANNULER};
    ordiannonce(jeu, 0);
    ASSERT_EQ(jeu.donneencours, 0);
    arepos("end of the deal");
  }
}

}  // namespace
}  // namespace tarvine::test
