// The hint's whole action: the exchange of the trump seven, the
// combinations to announce and the card to play, in both languages, and how
// it follows the player through those steps.

#include <gtest/gtest.h>

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "computer/position_ordi.h"
#include "engine/pli.h"
#include "expert/conseil.h"
#include "expert/vue.h"
#include "locale/langue.h"

namespace tarvine::test {
namespace {

// The player leads the first trick; clubs are trumps unless said.
Position menejoueur(const std::vector<std::string>& joueur, const std::string& talon) {
  Position pos({"2P", "2T", "3T", "4T", "3H"}, joueur, talon, 11);
  pos.jeu.paquet[10].rang = pos.jeu.talon.rang;
  pos.jeu.paquet[10].couleur = pos.jeu.talon.couleur;
  pos.jeu.ordicommence = 0;
  pos.jeu.tourjoueur = -1;
  return pos;
}

// What is in neither hand, on the table, turned up nor in the stock's rows
// lies in the player's tricks, so that the position is a whole deal.
void plisderriere(Jeu& jeu) {
  uint32_t ailleurs = 0;
  auto met = [&](const Carte& c) {
    if (identitecarte(c) >= 0) ailleurs |= 1u << identitecarte(c);
  };
  for (const Carte& c : jeu.mainjoueur) met(c);
  for (const auto& c : jeu.mainordi) met(c);
  met(jeu.pliordi);
  met(jeu.talon);
  for (int l = jeu.indexpioche; l < 32; ++l) met({jeu.paquet[l].rang, jeu.paquet[l].couleur});
  jeu.nbcartesjoueur = 0;
  for (int k = 0; k < 32; ++k)
    if (!(ailleurs & (1u << k))) jeu.plisjoueur[jeu.nbcartesjoueur++] = cartedidentite(k);
  jeu.nbplis = static_cast<int16_t>(jeu.nbcartesjoueur / 2);
}

int slotde(const expert::Vue& v, const std::string& carte) {
  for (int i = 0; i < 5; ++i)
    if (v.main[i] == C(carte)) return i;
  return -1;
}

TEST(Conseil, TheCaptionTellsTheWholeAction) {
  const struct {
    std::vector<std::string> joueur;
    std::string talon, carte;
    expert::Raison raison;
    const char *francais, *anglais;
  } cas[] = {
      {{"7H", "2C", "3P", "4P", "1C"},
       "2T",
       "7H",
       expert::Raison::PrendDix,
       "Conseil : le Dix de Coeur, prend le dix",
       "Hint: the Ten of Hearts, takes the ten"},
      {{"8H", "2C", "3P", "4P", "1C"},
       "2T",
       "8H",
       expert::Raison::Maitresse,
       "Conseil : l'As de Coeur, carte maîtresse",
       "Hint: the Ace of Hearts, a master card"},
      {{"5H", "6H", "2C", "3P", "1C"},
       "2T",
       "6H",
       expert::Raison::Annonce,
       "Conseil : annoncez le mariage de Coeur, puis jouez le Roi de Coeur",
       "Hint: declare the Hearts marriage, then play the King of Hearts"},
      {{"4H", "5H", "6H", "2C", "3P"},
       "2T",
       "5H",
       expert::Raison::Annonce,
       "Conseil : annoncez la tierce de Coeur, puis jouez la Dame de Coeur",
       "Hint: declare the Hearts tierce, then play the Queen of Hearts"},
      {{"7C", "8C", "7H", "8H", "7P"},
       "2T",
       "7P",
       expert::Raison::Annonce,
       "Conseil : annoncez la quinte, puis jouez le Dix de Pique",
       "Hint: declare the quint, then play the Ten of Spades"},
      // The trump seven: the turned-up king, or another card, after the exchange.
      {{"1T", "2C", "3P", "4P", "2H"},
       "6T",
       "6T",
       expert::Raison::Atout,
       "Conseil : échangez le sept d'atout, puis jouez le Roi de Trèfle",
       "Hint: exchange the trump seven, then play the King of Clubs"},
      {{"1T", "2C", "3P", "4P", "2H"},
       "6T",
       "2H",
       expert::Raison::EntamePetit,
       "Conseil : échangez le sept d'atout, puis jouez le Huit de Coeur",
       "Hint: exchange the trump seven, then play the Eight of Hearts"},
      // The turned-up king makes a mariage with the queen held.
      {{"1T", "5T", "3P", "4P", "2H"},
       "6T",
       "5T",
       expert::Raison::Annonce,
       "Conseil : échangez le sept d'atout, annoncez le mariage de Trèfle, puis jouez la Dame de "
       "Trèfle",
       "Hint: exchange the trump seven, declare the Clubs marriage, then play the Queen of Clubs"},
      // A tarvine wins the deal at once: nothing to play.
      {{"4C", "5C", "6C", "7C", "8C"},
       "2T",
       "",
       expert::Raison::Annonce,
       "Conseil : annoncez la tarvine de Carreau",
       "Hint: declare the Diamonds tarvine"},
  };
  for (const auto& c : cas) {
    Position pos = menejoueur(c.joueur, c.talon);
    const bool echange = echangepossible(pos.jeu);
    const expert::Vue v = vueconseil(pos.jeu);
    EXPECT_EQ(echange, !(v == expert::vuede(pos.jeu, 0)));
    expert::Decision d;
    d.slot = c.carte.empty() ? 0 : slotde(v, c.carte);
    d.raison = c.raison;
    ASSERT_GE(d.slot, 0) << c.francais;
    const Conseil conseil = conseilde(pos.jeu, v, d, echange);
    EXPECT_EQ(texteconseil(pos.jeu, conseil), c.francais);
    chargelangue(pos.jeu, 1);
    EXPECT_EQ(texteconseil(pos.jeu, conseil), c.anglais);
  }
}

// With the "Au Sept !" option, once the computer has led the eleventh trick
// the pause was the player's last chance: the hint neither advises the
// exchange nor counts on the turned-up card, here a king that would make a
// mariage of trumps with the queen held.
TEST(Conseil, NoExchangeNorAnnouncementThePlayerCannotMakeNow) {
  for (const bool ausept : {false, true}) {
    Position pos({"2P", "2T", "3T", "4T", "3H"}, {"1T", "5T", "3P", "4P", "2H"}, "6T", 31);
    pos.jeu.paquet[10].rang = 6;
    pos.jeu.paquet[10].couleur = 'T';
    pos.jeu.optionausept = ausept ? -1 : 0;
    pos.jeu.ordicommence = -1;
    pos.jeu.ordiajoue = true;
    pos.jeu.tourjoueur = -1;
    pos.jeu.pliordi = C("2P");
    static_cast<Carte&>(pos.jeu.mainordi[0]) = Carte{};
    plisderriere(pos.jeu);
    ASSERT_TRUE(conseilpossible(pos.jeu));
    EXPECT_EQ(echangepossible(pos.jeu), !ausept);
    const expert::Vue v = vueconseil(pos.jeu);
    const int dame = slotde(v, "5T");
    EXPECT_EQ(expert::raisonpour(v, dame) == expert::Raison::Annonce, !ausept);
    for (uint64_t graine = 1; graine <= 4; ++graine) {
      const expert::Decision d = expert::decide(v, graine);
      ASSERT_GE(d.slot, 0);
      const Conseil c = conseilde(pos.jeu, v, d, echangepossible(pos.jeu));
      EXPECT_EQ(c.echange, !ausept);
      if (!ausept) continue;
      // Only the cards in the hand, and no announcement.
      EXPECT_NE(std::find(pos.jeu.mainjoueur.begin(), pos.jeu.mainjoueur.end(), c.carte),
                pos.jeu.mainjoueur.end());
      EXPECT_TRUE(c.annonces.empty());
      EXPECT_NE(d.raison, expert::Raison::Annonce);
    }
  }
}

// The "Au Sept !" pause is the player's last chance to exchange: the hint is
// that step alone, and it goes with the exchange.
TEST(Conseil, DuringTheSevenPauseTheExchangeAlone) {
  for (const bool sept : {true, false}) {
    Position pos({"2P", "2T", "3T", "4T", "3H"}, {sept ? "1T" : "3C", "5T", "3P", "4P", "2H"}, "6T",
                 31);
    Jeu& jeu = pos.jeu;
    jeu.optionausept = -1;
    jeu.tourjoueur = 0;
    debutpausesept(jeu);
    ASSERT_TRUE(pauseseptencours(jeu));
    EXPECT_FALSE(conseilpossible(jeu));
    Conseil c = conseilsept(jeu);
    EXPECT_EQ(c.echange, sept);
    if (!sept) continue;
    EXPECT_TRUE(suitconseil(jeu, c));
    EXPECT_EQ(texteconseil(jeu, c), "Conseil : échangez le sept d'atout");
    echangesept(jeu, 0);
    EXPECT_FALSE(suitconseil(jeu, c));
  }
}

// The player follows the hint step by step: each step done drops out of it;
// the hand sorted again changes nothing; the card played ends it.
TEST(Conseil, FollowsThePlayerThroughItsSteps) {
  Position pos = menejoueur({"1T", "5T", "3P", "4P", "2H"}, "6T");
  Jeu& jeu = pos.jeu;
  const expert::Vue v = vueconseil(jeu);
  expert::Decision d;
  d.slot = slotde(v, "5T");
  Conseil c = conseilde(jeu, v, d, echangepossible(jeu));
  ASSERT_TRUE(c.echange);
  ASSERT_TRUE(suitconseil(jeu, c));

  std::swap(jeu.mainjoueur[0], jeu.mainjoueur[4]);  // sorted again
  EXPECT_TRUE(suitconseil(jeu, c));
  EXPECT_TRUE(c.echange);

  echangesept(jeu, 4);
  ASSERT_EQ(jeu.mainjoueur[4], C("6T"));
  EXPECT_TRUE(suitconseil(jeu, c));
  EXPECT_FALSE(c.echange);
  EXPECT_EQ(texteconseil(jeu, c),
            "Conseil : annoncez le mariage de Trèfle, puis jouez la Dame de Trèfle");

  annoncejoueur(jeu);
  basculeselection(jeu, 1);
  basculeselection(jeu, 4);
  annoncejoueur(jeu);
  EXPECT_TRUE(suitconseil(jeu, c));
  EXPECT_TRUE(c.annonces.empty());
  EXPECT_EQ(texteconseil(jeu, c), "Conseil : jouez la Dame de Trèfle");

  joueurjoue(jeu, 1);
  EXPECT_FALSE(suitconseil(jeu, c));
}

}  // namespace
}  // namespace tarvine::test
