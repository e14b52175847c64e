/*
 * Checks the exchange of the seven of trumps for the turned-up card, by the player through
 * echangesept and by the computer through ordiechangesept, and the pause that can precede the
 * eleventh trick. In a card name the digit is the rank (1 is the seven, 8 the ace) and the letter
 * the suit; H is trumps here. The end-to-end tests set up the end of the tenth trick, call
 * findupli, which draws, opens the pause or lets the computer exchange, and then drive timer3 by
 * hand, one call per tick. Flags in the game state are -1 for yes and 0 for no.
 */
#include "announcements/sept.h"

#include "announcements/annonces_joueur.h"
#include "engine/donne.h"
#include "engine/pli.h"
#include "table_annonces.h"

namespace tarvine::test {
namespace {

const std::string ECHANGE_ORDI = "L'ordinateur échange la carte du talon contre le 7 d'atout !";

class Sept : public TableAnnonces {
 protected:
  // Ten tricks played, the eleventh about to be drawn for: the stock's last
  // row (the ace of clubs, row 30 of the pack in identity order) and the
  // turned-up card remain after the row 29 (the king of clubs).
  void finpli10(int16_t ordigagne) {
    jeu.nbplis = 10;
    jeu.indexpioche = 29;
    jeu.ordicommence = ordigagne;
    // The turn is withheld at the start, so a later tourjoueur of -1 shows that the code under
    // test handed it to the player.
    jeu.tourjoueur = 0;
    // Index 4 is the slot left empty in both hands below; keep the two in step.
    jeu.posjoueur = jeu.posordi = 4;
    mainjoueur({"1H", "2C", "3C", "4C", ""});
    mainordi({"1P", "2P", "3P", "4P", ""});
    jeu.optionausept = -1;
    jeu.attentesept = 10;
    jeu.niveau = 3;
  }
  // Needs both the flag and the visible label. A false result therefore only proves that one of
  // them is off, which is why the countdown test also checks them separately once the pause is
  // over.
  bool pauseaffichee() const {
    return jeu.table.annulesept && jeu.table.libelles[E_auseptmessage].visible;
  }
  // The flag alone is not enough: a card must really lie in the computer's side of the trick.
  bool ordiamene() const { return jeu.ordiajoue && !jeu.pliordi.vide(); }
};

TEST_F(Sept, PlayerExchangesOnlyTheTrumpSevenWhileTheTurnedUpCardIsOnTheTable) {
  struct Cas {
    const char* nom;
    int16_t option, ordicommence;
    bool ordiajoue;
    int16_t indexpioche, modeannonce, donneencours;
    int slot;
    bool echange;
  };
  // indexpioche is 11 before the first trick and grows by two per trick, so 11 + 2 x 10 = 31 means
  // the eleventh trick and 21 the sixth. The rows with the option on differ from their neighbours
  // in the option, the trick or who leads, so that the one refusal among them needs all three
  // together. Slots 7 and -1 lie outside the five-card hand and must change nothing.
  const std::vector<Cas> cas = {
      {"player to lead", 0, 0, false, 11, 0, -1, 0, true},
      {"another card", 0, 0, false, 11, 0, -1, 1, false},
      {"option off, answering the eleventh trick", 0, -1, true, 31, 0, -1, 0, true},
      {"option on, answering the eleventh trick", -1, -1, true, 31, 0, -1, 0, false},
      {"option on, answering an earlier trick", -1, -1, true, 21, 0, -1, 0, true},
      {"option on, leading the eleventh trick", -1, 0, false, 31, 0, -1, 0, true},
      {"during an announcement selection", 0, 0, false, 11, -1, -1, 0, false},
      {"outside a deal", 0, 0, false, 11, 0, 0, 0, false},
      {"turned-up card already drawn", 0, 0, false, 34, 0, -1, 0, false},
      {"no such slot", 0, 0, false, 11, 0, -1, 7, false},
      {"no such slot either", 0, 0, false, 11, 0, -1, -1, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case gets its own table, because an exchange changes the hand, the turned-up card, the
    // pictures and septechange.
    Table u;
    JournalAnnonces jr(u.jeu);
    Jeu& j = u.jeu;
    paquetarrange(j, {});
    // The game only points to the journal, so jr has to stay alive until echangesept has returned.
    j.journal = &jr;
    j.talon = C("4H");
    j.optionausept = c.option;
    j.ordicommence = c.ordicommence;
    j.ordiajoue = c.ordiajoue;
    j.indexpioche = c.indexpioche;
    j.modeannonce = c.modeannonce;
    j.donneencours = c.donneencours;
    for (int i = 0; i < 5; ++i)
      j.mainjoueur[i] = C(std::vector<std::string>{"1H", "8C", "2P", "3P", "8T"}[i]);
    // Set by hand so that a refused exchange can be seen to leave the picture alone.
    j.table.images[L_CAtout].fichier = "4H.jpg";

    echangesept(j, c.slot);

    EXPECT_EQ(nomcarte(j.mainjoueur[0]), c.echange ? "4H" : "1H");
    EXPECT_EQ(nomcarte(j.talon), c.echange ? "1H" : "4H");
    EXPECT_EQ(j.septechange, c.echange ? -1 : 0);
    EXPECT_EQ(j.table.images[L_CAtout].fichier, c.echange ? "1H.jpg" : "4H.jpg");
    if (c.echange) {
      EXPECT_EQ(j.table.images[lieujeu(0)].fichier, "4H.jpg");
    }
    // An entry holds the side (0 for the player, 1 for the computer), the seven given and the card
    // taken.
    EXPECT_EQ(jr.echanges,
              c.echange ? std::vector<std::string>{"0 1H 4H"} : std::vector<std::string>{});
    EXPECT_TRUE(u.ihm.boites.empty());
    EXPECT_FALSE(estvue(j, C("4H")));
    EXPECT_FALSE(estvue(j, C("1H")));
  }
}

TEST_F(Sept, ComputerExchangeShowsItsMessageAndTheNewPictures) {
  mainordi({"1C", "2P", "1H", "3T", "4T"});
  jeu.talon = C("8H");
  ordiechangesept(jeu);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].texte, ECHANGE_ORDI);
  EXPECT_EQ(t.ihm.boites[0].style, style::OK | style::INFORMATION);
  EXPECT_EQ(t.ihm.boites[0].titre, "Tarvine");
  EXPECT_EQ(nomsmainordi(), (std::vector<std::string>{"1C", "2P", "8H", "3T", "4T"}));
  EXPECT_EQ(jeu.table.images[lieucomputer(2)].fichier, "8H.jpg");
  EXPECT_EQ(jeu.table.images[L_CAtout].fichier, "1H.jpg");
  EXPECT_EQ(journal.echanges, std::vector<std::string>{"1 1H 8H"});

  // No second exchange, and none once the turned-up card has been drawn.
  ordiechangesept(jeu);
  Table u;
  u.jeu.talon = C("8H");
  u.jeu.indexpioche = 33;
  // Assigns only the card part of the slot and leaves the computer's own fields, such as the
  // card's value, as they were.
  static_cast<Carte&>(u.jeu.mainordi[0]) = C("1H");
  ordiechangesept(u.jeu);
  EXPECT_EQ(nomcarte(u.jeu.mainordi[0]), "1H");
  // The sum covers both tables: the single box is the one from the first exchange, so neither
  // later call showed anything.
  EXPECT_EQ(t.ihm.boites.size() + u.ihm.boites.size(), 1u);
}

TEST_F(Sept, PauseComesOnlyWhenEveryConditionHolds) {
  struct Cas {
    const char* nom;
    void (*change)(Jeu&);
    bool pause;
  };
  // Each row after the first spoils one condition of a position where the pause is due. When the
  // seven becomes the turned-up card it is also taken out of the player's hand, so that it is not
  // in two places.
  const std::vector<Cas> cas = {
      {"all hold", [](Jeu&) {}, true},
      {"option off", [](Jeu& j) { j.optionausept = 0; }, false},
      {"seven exchanged", [](Jeu& j) { j.septechange = -1; }, false},
      {"turned-up card is the seven", [](Jeu& j) { j.talon = C("1H"), j.mainjoueur[0] = C("5H"); },
       false},
      {"computer holds the seven", [](Jeu& j) { static_cast<Carte&>(j.mainordi[0]) = C("1H"); },
       false},
      {"seven already seen", [](Jeu& j) { marquevue(j, C("1H")); }, false},
      {"another trick", [](Jeu& j) { j.indexpioche = 27; }, false},
      {"player leads next", [](Jeu& j) { j.ordicommence = 0; }, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Table u;
    Jeu& j = u.jeu;
    paquetarrange(j, {});
    j.talon = C("3H");
    j.donneencours = -1;
    j.optionausept = -1;
    j.indexpioche = 31;
    j.ordicommence = -1;
    j.mainjoueur[0] = C("1H");
    // Must come after the whole set-up, or the base position would overwrite the change.
    c.change(j);
    EXPECT_EQ(pauseseptpossible(j), c.pause);
  }
}

TEST_F(Sept, CountdownFromTenToZeroThenTheComputerLeads) {
  finpli10(-1);
  findupli(jeu);
  EXPECT_EQ(t.son.sons, std::vector<std::string>{"ausept.WAV"});
  ASSERT_TRUE(pauseaffichee());
  EXPECT_TRUE(jeu.table.libelles[E_ausepttiming].visible);
  EXPECT_TRUE(jeu.table.timer3actif);
  // 29 plus the two cards drawn: findupli has already refilled both hands when the pause opens.
  EXPECT_EQ(jeu.indexpioche, 31);
  EXPECT_FALSE(ordiamene());
  EXPECT_EQ(jeu.tourjoueur, 0);  // the player cannot play meanwhile

  // Only changes of the label are kept, starting with the one shown before any tick. The wait of
  // 10 lasts 1000 ticks, or 100 per unit shown; the loop stops at 999, with "0" on display and the
  // pause still open.
  std::vector<std::string> secondes = {jeu.table.libelles[E_ausepttiming].texte};
  for (int tic = 1; tic < 1000; ++tic) {
    timer3(jeu);
    if (secondes.back() != jeu.table.libelles[E_ausepttiming].texte)
      secondes.push_back(jeu.table.libelles[E_ausepttiming].texte);
  }
  EXPECT_EQ(secondes,
            (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_TRUE(pauseaffichee());
  EXPECT_FALSE(ordiamene());

  timer3(jeu);  // the thousandth tick
  EXPECT_FALSE(jeu.table.annulesept);
  EXPECT_FALSE(jeu.table.libelles[E_auseptmessage].visible);
  EXPECT_FALSE(jeu.table.libelles[E_ausepttiming].visible);
  EXPECT_FALSE(jeu.table.timer3actif);
  EXPECT_EQ(jeu.comptesept, 0);
  EXPECT_TRUE(ordiamene());
  EXPECT_EQ(jeu.tourjoueur, -1);
  // timer3 is called directly even though the timer is off, and it must not start counting again.
  timer3(jeu);  // stopped: nothing more
  EXPECT_EQ(jeu.comptesept, 0);
}

TEST_F(Sept, ADropOnTheTurnedUpCardEndsThePauseWithOrWithoutExchange) {
  for (int slot : {0, 1}) {  // the seven of trumps, then another card
    SCOPED_TRACE(slot);
    Table u;
    Jeu& j = u.jeu;
    chargelangue(j, FRANCAIS);
    paquetarrange(j, {});
    j.donneencours = -1;
    j.talon = C("3H");
    j.nbplis = 10;
    j.indexpioche = 29;
    j.ordicommence = -1;
    j.posjoueur = j.posordi = 4;
    for (int i = 0; i < 4; ++i) {
      j.mainjoueur[i] = C(std::vector<std::string>{"1H", "2C", "3C", "4C"}[i]);
      static_cast<Carte&>(j.mainordi[i]) = C(std::vector<std::string>{"1P", "2P", "3P", "4P"}[i]);
    }
    j.optionausept = -1;
    j.attentesept = 10;
    findupli(j);
    ASSERT_TRUE(j.table.annulesept);
    // 250 ticks are well short of the 1000 that end the pause by themselves, so the end seen below
    // comes from the drop.
    for (int tic = 0; tic < 250; ++tic) timer3(j);

    // The draw and the sort may move cards, and the slot numbers of the loop mean nothing unless
    // the seven is still in slot 0.
    ASSERT_EQ(nomcarte(j.mainjoueur[0]), "1H");  // the hand is sorted
    echangesept(j, slot);
    // Slot 1 leaves the three of hearts on the table, yet the drop ends the pause all the same.
    EXPECT_EQ(nomcarte(j.talon), slot == 0 ? "1H" : "3H");
    EXPECT_TRUE(j.pliordi.vide());  // the computer waits for the tick
    timer3(j);                      // the next tick ends the pause
    EXPECT_FALSE(j.table.annulesept);
    EXPECT_TRUE(j.ordiajoue);
    EXPECT_FALSE(j.pliordi.vide());
  }
}

TEST_F(Sept, WithoutTimeLimitOnlyTheButtonEndsThePause) {
  finpli10(-1);
  // A wait of 30 stands for no limit: the message shows without a countdown and the timer stays
  // off.
  jeu.attentesept = 30;
  findupli(jeu);
  ASSERT_TRUE(pauseaffichee());
  EXPECT_FALSE(jeu.table.libelles[E_ausepttiming].visible);
  EXPECT_FALSE(jeu.table.timer3actif);
  // At 100 ticks per unit a real wait of 30 would be over after 3000 ticks, so 5000 would reveal
  // one.
  for (int tic = 0; tic < 5000; ++tic) timer3(jeu);
  EXPECT_TRUE(pauseaffichee());
  EXPECT_FALSE(ordiamene());

  // The player may announce meanwhile.
  mainjoueur({"1H", "5C", "6C", "4C", "7T"});
  // The first call opens the selection, the two toggles pick the queen and king of clubs, and the
  // second call announces them. Clubs are not trumps, hence 20 points.
  annoncejoueur(jeu);
  basculeselection(jeu, 1);
  basculeselection(jeu, 2);
  annoncejoueur(jeu);
  EXPECT_EQ(textes(), std::vector<std::string>{"Bravo, vous avez un mariage : 20 points"});
  EXPECT_TRUE(pauseaffichee());

  annulesept(jeu);  // "Terminer"
  timer3(jeu);
  EXPECT_FALSE(pauseaffichee());
  EXPECT_TRUE(ordiamene());
}

TEST_F(Sept, PauseLeftOverFromAFinishedDealDoesNotMakeTheComputerPlay) {
  finpli10(-1);
  findupli(jeu);
  ASSERT_TRUE(pauseaffichee());
  // The pause must still be cleared from the screen, but the computer may lead only while a deal
  // is in progress.
  jeu.donneencours = 0;  // the deal ended meanwhile
  annulesept(jeu);
  timer3(jeu);
  EXPECT_FALSE(pauseaffichee());
  EXPECT_FALSE(ordiamene());
}

TEST_F(Sept, ComputerHoldingTheSevenExchangesBeforeThePlayerLeadsTheEleventhTrick) {
  finpli10(0);
  mainordi({"1H", "2P", "3P", "4P", ""});
  // finpli10 gave the seven of trumps to the player; this hand replaces it so that the computer
  // alone holds that card.
  mainjoueur({"2C", "3C", "4C", "5C", ""});
  findupli(jeu);
  EXPECT_FALSE(pauseaffichee());
  EXPECT_EQ(textes(), std::vector<std::string>{ECHANGE_ORDI});
  EXPECT_EQ(nomcarte(jeu.talon), "1H");
  EXPECT_EQ(jeu.septechange, -1);
  // With the player leading there is no pause to wait for, so findupli gives him the turn at once.
  EXPECT_EQ(jeu.tourjoueur, -1);
}

}  // namespace
}  // namespace tarvine::test
