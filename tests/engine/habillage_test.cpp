/*
 * Tests the two parts of the table's look: the card back, numbered by fondcarte, and the skin, a
 * background with its colours. appliquefondcarte writes the back's file name into the places that
 * show one, and appliquehabillage sets the skin and applies the back as well. Files listed in
 * t.ihm.manquants count as missing, and the resulting error boxes are collected in t.ihm.boites.
 */
#include <gtest/gtest.h>

#include "engine/habillage.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

TEST(Habillage, BackGoesOnTheHandOnlyBetweenDeals) {
  for (int16_t donne : {int16_t(0), int16_t(-1)}) {
    Table t;
    t.jeu.donneencours = donne;
    t.jeu.table.images[L_CAtout].fichier = "3H.jpg";
    t.jeu.table.images[lieujeu(2)].fichier = "8P.jpg";
    // Backs are numbered from 1 but their files from 0, so back 4 is 3.jpg. The stock and the two
    // piles take it in both cases, while the turned-up card and the hand keep their faces during a
    // deal.
    t.jeu.fondcarte = 4;
    appliquefondcarte(t.jeu);
    EXPECT_EQ(t.jeu.table.images[L_Tas].fichier, "3.jpg");
    EXPECT_EQ(t.jeu.table.images[L_aquilepli0].fichier, "3.jpg");
    EXPECT_EQ(t.jeu.table.images[L_aquilepli1].fichier, "3.jpg");
    EXPECT_EQ(t.jeu.table.images[L_CAtout].fichier, donne ? "3H.jpg" : "3.jpg");
    EXPECT_EQ(t.jeu.table.images[lieujeu(2)].fichier, donne ? "8P.jpg" : "3.jpg");
  }
}

TEST(Habillage, BackOutOfRangeDoesNothingAndAMissingOneIsReported) {
  Table t;
  // Backs 1 to 4 exist. Numbers on either side of that range leave the places untouched and raise
  // no error box.
  for (int16_t dos : {int16_t(0), int16_t(5), int16_t(-1)}) {
    t.jeu.fondcarte = dos;
    appliquefondcarte(t.jeu);
  }
  EXPECT_EQ(t.jeu.table.images[L_Tas].fichier, "");
  EXPECT_TRUE(t.ihm.boites.empty());

  t.jeu.fondcarte = 2;
  t.ihm.manquants.insert("1.jpg");
  // One place is given a picture beforehand, to tell it apart from the places that are still empty
  // when the back cannot be loaded.
  t.jeu.table.images[L_Tas].fichier = "0.jpg";
  appliquefondcarte(t.jeu);
  ASSERT_EQ(t.ihm.boites.size(), 1u) << "one box, and the loading stops";
  // A place that shows a picture keeps it; one that shows nothing gets the
  // back all the same, drawn plain by the window.
  EXPECT_EQ(t.jeu.table.images[L_Tas].fichier, "0.jpg");
  EXPECT_EQ(t.jeu.table.images[L_CAtout].fichier, "1.jpg");
  EXPECT_EQ(t.jeu.table.images[L_aquilepli1].fichier, "1.jpg");
  EXPECT_EQ(t.ihm.boites[0].texte,
            "Le fond de carte spécifié n'est pas disponible, veuillez réinstaller le programme");
  EXPECT_EQ(t.ihm.boites[0].style, style::OK);
  EXPECT_EQ(t.ihm.boites[0].titre, "Erreur Tarvine");
}

TEST(Habillage, SkinsBringTheirColoursButTheCustomOne) {
  Table t;
  appliquehabillage(t.jeu, 4);  // Plage
  // A reference into the table, so c shows the new colours after each later call.
  const Couleurs& c = t.jeu.table.habillage.couleurs;
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu4.jpg");
  EXPECT_EQ(c.Shape2, 0x000000u);
  EXPECT_EQ(c.Line1, 0x000000u);
  EXPECT_EQ(c.cartejoueur, 0xC0C0C0u);
  EXPECT_EQ(c.carteordi, 0x808080u);
  EXPECT_EQ(c.annonc1texte, 0xFFFFFFu);
  EXPECT_EQ(c.annonc2fond, 0x404040u);
  EXPECT_EQ(c.Shape2fond, 0x00FF00u) << "the panel's filling is not part of a scheme";
  // A copy this time, to compare with after the next skin. Skin 6 changes the background and
  // leaves the colours as they were.
  const Couleurs plage = c;
  appliquehabillage(t.jeu, 6);
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu6.jpg");
  EXPECT_EQ(t.jeu.table.habillage.couleurs, plage);
  appliquehabillage(t.jeu, 2);  // Bois
  EXPECT_EQ(c.Pioche, 0xFF8000u);
  EXPECT_EQ(c.Scorevous, 0xFFE0C0u);
  EXPECT_EQ(c.cadredebut, 0xFFC080u);
  EXPECT_EQ(t.jeu.erreurhabillage, 0);
}

TEST(Habillage, MissingSkinIsReportedAndTheLookStays) {
  Table t;
  t.jeu.fondcarte = 1;
  appliquehabillage(t.jeu, 5);
  const Couleurs avant = t.jeu.table.habillage.couleurs;
  t.ihm.manquants.insert("fondjeu6.jpg");
  // Neither the background nor the colours of skin 5 may change, so the look never ends up half
  // replaced.
  appliquehabillage(t.jeu, 6);
  EXPECT_EQ(t.jeu.erreurhabillage, -1);
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu5.jpg");
  EXPECT_EQ(t.jeu.table.habillage.couleurs, avant);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].style, style::OK | style::CRITIQUE);
  EXPECT_EQ(t.ihm.boites[0].titre, "Erreur Tarvine");
  EXPECT_NE(t.ihm.boites[0].texte.find("fondjeu6.jpg"), std::string::npos);

  // Out of range: only the back, and the error flag is cleared.
  t.jeu.fondcarte = 3;
  // Skin 0 selects no background, yet back 3 still reaches the stock as 2.jpg.
  appliquehabillage(t.jeu, 0);
  EXPECT_EQ(t.jeu.erreurhabillage, 0);
  EXPECT_EQ(t.jeu.table.images[L_Tas].fichier, "2.jpg");
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu5.jpg");
}

}  // namespace
}  // namespace tarvine::test
