/*
 * Tests how the computer announces: ordiannonce gets the slot about to be played, searches the
 * hand and may first exchange the seven of trumps for the turned-up card. A fake interface records
 * message boxes and windows of shown cards, and a journal logs exchanges and announcements. Fixed
 * hands make each outcome exact. Later tests cover suits already announced, the quinte shown after
 * the trick, the tarvine and the contents of the window.
 */
#include "announcements/annonces_ordi.h"

#include "announcements/annonces.h"
#include "announcements/quinte.h"
#include "engine/donne.h"
#include "table_annonces.h"

namespace tarvine::test {
namespace {

const std::string ECHANGE_ORDI = "L'ordinateur échange la carte du talon contre le 7 d'atout !";

class AnnoncesOrdi : public TableAnnonces {};

// The expected width follows the number of cards: 1985 for two and 360 more for each further one,
// so 2345 for three, 2705 for four and 3065 for five.
struct Fenetre {
  std::string titre;
  int largeur;
  std::vector<std::string> cartes;  // shown at places 0, 1, ...
};

// The hand must be given in sorted order, because the search relies on it. points is the gain on
// top of the starting 5, and apres shows whether the seven was exchanged.
struct CasOrdi {
  const char* nom;
  std::string talon;                // its suit is trumps
  std::vector<std::string> main;    // sorted as the deal sorts it
  int joue;                         // the slot about to be played
  std::vector<std::string> boites;  // message boxes, in order
  std::vector<Fenetre> fenetres;    // windows of announced cards, in order
  int points;
  std::vector<std::string> apres;  // the hand afterwards
};

// Turns the recorded windows into card names that can be compared with the table. It also checks
// that the places run from 0 without gaps, even where an empty slot was left out.
std::vector<Fenetre> fenetres(const FauxIhm& ihm) {
  std::vector<Fenetre> v;
  for (const auto& a : ihm.annoncesordi) {
    Fenetre f{a.titre, a.largeur, {}};
    for (size_t i = 0; i < a.cartes.size(); ++i) {
      EXPECT_EQ(a.cartes[i].place, static_cast<int>(i));
      f.cartes.push_back(nomcarte(a.cartes[i].carte));
    }
    v.push_back(f);
  }
  return v;
}

bool operator==(const Fenetre& a, const Fenetre& b) {
  return a.titre == b.titre && a.largeur == b.largeur && a.cartes == b.cartes;
}

// GoogleTest calls this by name to print a readable window when a comparison fails.
void PrintTo(const Fenetre& f, std::ostream* os) {
  *os << f.titre << " " << f.largeur << " [";
  for (const auto& c : f.cartes) *os << c << " ";
  *os << "]";
}

// The mariage is announced when its king is about to leave the hand, and not when another suit is
// played. The turned-up card is tried in the seven's slot without sorting again: 1H 5H 6H with 4H
// gives 4H 5H 6H, a tierce, while 1H 4H 5H with 6H gives 6H 4H 5H, which is not found, so the
// seven stays.
TEST_F(AnnoncesOrdi, SearchesOnTheSortedHandWithTheTurnedUpCardLookedAhead) {
  const std::vector<CasOrdi> cas = {
      {"mariage, playing the king",
       "3C",
       {"1C", "2P", "5H", "6H", "2T"},
       3,
       {},
       {{"20 points", 1985, {"5H", "6H"}}},
       20,
       {"1C", "2P", "5H", "6H", "2T"}},
      {"same hand, playing another suit",
       "3C",
       {"1C", "2P", "5H", "6H", "2T"},
       1,
       {},
       {},
       0,
       {"1C", "2P", "5H", "6H", "2T"}},
      {"quarteron of trumps, playing the jack",
       "3H",
       {"1C", "4H", "5H", "6H", "8H"},
       1,
       {},
       {{"80 points", 2705, {"4H", "5H", "6H", "8H"}}},
       80,
       {"1C", "4H", "5H", "6H", "8H"}},
      {"tierce in a side suit",
       "3H",
       {"4C", "5C", "6C", "2P", "2T"},
       0,
       {},
       {{"30 points", 2345, {"4C", "5C", "6C"}}},
       30,
       {"4C", "5C", "6C", "2P", "2T"}},
      {"jack turned up completes a tierce",
       "4H",
       {"1H", "5H", "6H", "2T", "3T"},
       2,
       {ECHANGE_ORDI},
       {{"60 points", 2345, {"4H", "5H", "6H"}}},
       60,
       {"4H", "5H", "6H", "2T", "3T"}},
      {"king turned up lands out of order",
       "6H",
       {"1H", "4H", "5H", "2T", "3T"},
       2,
       {},
       {},
       0,
       {"1H", "4H", "5H", "2T", "3T"}},
      {"seven kept when the mariage does not need the turned-up card",
       "8H",
       {"5C", "6C", "1H", "2T", "3T"},
       1,
       {},
       {{"20 points", 1985, {"5C", "6C"}}},
       20,
       {"5C", "6C", "1H", "2T", "3T"}},
      {"quinte",
       "3H",
       {"7C", "8C", "7P", "8H", "8T"},
       4,
       {},
       {{"50 Points", 3065, {"7C", "8C", "7P", "8H", "8T"}}},
       50,
       {"7C", "8C", "7P", "8H", "8T"}},
      {"ace turned up completes a quinte",
       "8H",
       {"7C", "8C", "7P", "1H", "8T"},
       0,
       {ECHANGE_ORDI},
       {{"50 Points", 3065, {"7C", "8C", "7P", "8H", "8T"}}},
       50,
       {"7C", "8C", "7P", "8H", "8T"}},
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
    j.indexpioche = 11;
    j.ordicommence = -1;
    j.talon = C(c.talon);
    j.pointsordi = 5;
    for (int i = 0; i < 5; ++i) static_cast<Carte&>(j.mainordi[i]) = C(c.main[i]);

    ordiannonce(j, c.joue);

    std::vector<std::string> boites;
    for (const auto& b : u.ihm.boites) boites.push_back(b.texte);
    EXPECT_EQ(boites, c.boites);
    EXPECT_EQ(fenetres(u.ihm), c.fenetres);
    EXPECT_EQ(j.pointsordi, 5 + c.points);
    EXPECT_EQ(j.table.libelles[E_Scorelui].texte, std::to_string(5 + c.points));
    std::vector<std::string> apres;
    for (const auto& k : j.mainordi) apres.push_back(nomcarte(k));
    EXPECT_EQ(apres, c.apres);
    // In this table the exchange is the sole cause of a message box, so a box stands for an
    // exchange.
    const bool echange = !c.boites.empty();
    EXPECT_EQ(j.septechange, echange ? -1 : 0);
    // After an exchange the seven of the same suit lies turned up: 4H becomes 1H.
    EXPECT_EQ(nomcarte(j.talon), echange ? "1" + c.talon.substr(1) : c.talon);
    EXPECT_EQ(jr.echanges.size(), echange ? 1u : 0u);
    EXPECT_EQ(jr.annonces.size(), c.fenetres.size());
    // The computer's own cards are not marked seen by its announcements.
    EXPECT_EQ(brisquesvues(j), 0);
  }
}

TEST_F(AnnoncesOrdi, AnAnnouncedSuitStopsLaterCombinationsInIt) {
  // The tierce in hearts would count, but the computer's own record for H keeps it silent.
  mainordi({"4H", "5H", "6H", "1T", "2T"});
  marqueannonce(jeu, 'H', 1);
  marqueannonce(jeu, 'C', 0);  // the player's records are the player's
  ordiannonce(jeu, 1);
  EXPECT_TRUE(t.ihm.annoncesordi.empty());
  EXPECT_EQ(jeu.pointsordi, 0);

  // A quarteron announces once: no tierce or mariage in the same suit after it.
  mainordi({"4C", "5C", "6C", "8C", "2T"});
  ordiannonce(jeu, 2);
  // The same call again: the first one recorded the suit, so neither the score nor the windows may
  // change.
  ordiannonce(jeu, 2);
  ASSERT_EQ(t.ihm.annoncesordi.size(), 1u);
  EXPECT_EQ(t.ihm.annoncesordi[0].titre, "40 points");
  EXPECT_EQ(jeu.pointsordi, 40);
}

TEST_F(AnnoncesOrdi, QuinteUnderTheVariantIsShownAtTheEndOfTheTrick) {
  jeu.optcinquante = 1;
  jeu.ordicommence = -1;
  mainordi({"7C", "8C", "7P", "8H", "8T"});
  ordiannonce(jeu, 1);
  EXPECT_EQ(textes(), std::vector<std::string>{
                          "L'ordinateur a une quinte mais La variante Quinte étant activée,\r\nles "
                          "cartes ne vous seront donc montrées qu'après avoir joué"});
  EXPECT_TRUE(t.ihm.annoncesordi.empty());
  EXPECT_EQ(jeu.pointsordi, 50);
  // -1 means that the cards are still to be shown, though the 50 points are already counted.
  EXPECT_EQ(jeu.quinteamontrer, -1);

  // The ace of diamonds goes on the table; the trick ends.
  jeu.mainordi[1] = CarteOrdi{};
  montrequinte(jeu);
  ASSERT_EQ(t.ihm.annoncesordi.size(), 1u);
  // The played ace has left its slot, so four cards remain and the width is 2705 instead of 3065.
  EXPECT_EQ(fenetres(t.ihm)[0], (Fenetre{"50 Points", 2705, {"7C", "7P", "8H", "8T"}}));
  EXPECT_EQ(jeu.quinteamontrer, 0);
  // The first showing cleared quinteamontrer, so a second call must open nothing.
  montrequinte(jeu);
  EXPECT_EQ(t.ihm.annoncesordi.size(), 1u);
}

// The winner again ends one point above the loser: 21 to 20 when the player holds the trump
// tarvine, else 10 to 11. The second hand has 1H in place of 4H, so it is no tarvine.
TEST_F(AnnoncesOrdi, TarvineEndsTheDealAndLosesToThePlayersTrumpTarvine) {
  DossierTemporaire dossier;  // the end of a deal writes the statistics file
  struct Cas {
    const char* nom;
    std::vector<std::string> joueur;
    std::vector<std::string> boites;
    std::pair<int, int> points;
  };
  const std::vector<Cas> cas = {
      {"player holds the trump tarvine",
       {"4H", "5H", "6H", "7H", "8H"},
       {"L'ordinateur a détecté que vous aviez la tarvine d'atout !"},
       {21, 20}},
      {"player holds anything else", {"1H", "5H", "6H", "7H", "8H"}, {}, {10, 11}},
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
    j.indexpioche = 11;
    j.talon = C("3H");
    j.pointsjoueur = 10;
    j.pointsordi = 20;
    u.ihm.reponses = {bouton::OK, bouton::NON};
    for (int i = 0; i < 5; ++i) {
      j.mainjoueur[i] = C(c.joueur[i]);
      static_cast<Carte&>(j.mainordi[i]) = C(std::string(1, "45678"[i]) + "C");
    }
    ordiannonce(j, 0);
    ASSERT_FALSE(u.ihm.annoncesordi.empty());
    EXPECT_EQ(u.ihm.annoncesordi[0].titre, "J'annonce une Tarvine");
    EXPECT_EQ(u.ihm.annoncesordi[0].cartes.size(), 5u);
    // At least as many, not exactly: further boxes may follow the expected ones. The check also
    // guards the indexing below.
    ASSERT_GE(u.ihm.boites.size(), c.boites.size());
    for (size_t i = 0; i < c.boites.size(); ++i) EXPECT_EQ(u.ihm.boites[i].texte, c.boites[i]);
    ASSERT_EQ(jr.fins.size(), 1u);
    EXPECT_EQ(jr.fins[0], c.points);
  }
}

TEST_F(AnnoncesOrdi, TheWindowLeavesOutTheEmptySlot) {
  mainordi({"4C", "", "6C", "8C", "2T"});
  // The two numbers are the first and last slot, both included. Slot 1 is empty, so three cards
  // remain.
  montreannonce(jeu, 0, 3, "x");
  ASSERT_EQ(t.ihm.annoncesordi.size(), 1u);
  EXPECT_EQ(fenetres(t.ihm)[0], (Fenetre{"x", 1985 + 360, {"4C", "6C", "8C"}}));
  montreannonce(jeu, 1, 1, "vide");  // nothing to show
  // Bounds beyond the hand are cut to its five slots, which leaves four cards. The total of two
  // windows also shows that the call on the empty slot opened none.
  montreannonce(jeu, -3, 12, "bornes");
  ASSERT_EQ(t.ihm.annoncesordi.size(), 2u);
  EXPECT_EQ(t.ihm.annoncesordi[1].cartes.size(), 4u);
}

}  // namespace
}  // namespace tarvine::test
