/*
 * Follows the options dialog from opening to OK or Cancel, with a fake interface and sound that
 * record what the game shows and plays. The fixture writes a settings file; activeoptions copies
 * it into the controls, the click functions change them, and okoptions takes them into the game,
 * the table and the file, while annuleroptions goes back to the file. Levels, music, backdrops and
 * card backs count from 1 in the file but from 0 in the dialog, so most expected numbers differ by
 * one.
 */
#include <gtest/gtest.h>

#include "engine/affichage.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/options.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

// A file of settings: the values of records 1..21 (record 6 unused).
std::string fichierreglages(const std::array<int16_t, 21>& valeurs) {
  std::string f;
  for (int16_t v : valeurs) {
    // The names are left blank because the game finds a record by its position.
    f += std::string(32, ' ');
    f.push_back(static_cast<char>(v & 0xFF));
    f.push_back(static_cast<char>((v >> 8) & 0xFF));
  }
  return f;
}

int16_t valeur(int n) {
  // Reads the file anew at each call, so the result is what was saved and not what the game holds
  // in memory. n is the record number, from 1.
  const icf::Lignes l = icf::lire("tarvine.icf");
  return l[n].valeur;
}

struct Options : ::testing::Test {
  DossierTemporaire dossier;
  Table t;
  // Place i of the array, from 0, is record i + 1. Record 4 holds level 3, shown as choice 2;
  // records 14, 17 and 18 hold 2, 4 and 2, shown as entries 1, 3 and 1.
  Options() {
    t.jeu.fichiericf = "tarvine.icf";
    //                                 1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19  20
    //                                 21
    ecritfichier("tarvine.icf",
                 fichierreglages({1, 0, 3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 4, 2, 1, 15, 1}));
  }
};

TEST_F(Options, OpeningShowsTheFile) {
  activeoptions(t.jeu);
  const ModeleOptions& o = t.jeu.options;
  EXPECT_EQ(o.niveauchoisi, 2);
  EXPECT_EQ(t.jeu.triauto, 1);
  EXPECT_EQ(t.jeu.animcartes, 1);
  EXPECT_EQ(t.jeu.optcinquante, 1);
  EXPECT_EQ(o.bdroit, 0);
  EXPECT_EQ(o.doubleclique, 1);
  EXPECT_EQ(o.tempsattente, 3);
  EXPECT_EQ(o.tpssept, 15);
  EXPECT_EQ(o.result, "=15 s");
  EXPECT_TRUE(o.tpsseptactif);
  EXPECT_TRUE(o.resultvisible);
  EXPECT_EQ(o.listemusique, 1);
  EXPECT_EQ(o.listefondjeu, 3);
  EXPECT_EQ(o.listefondcarte, 1);
  // Opening the dialog applies nothing to the table.
  EXPECT_EQ(t.jeu.choixmusique, 1);
  // The file holds 2 here; the game takes it only at OK.
  EXPECT_EQ(t.jeu.fondcarte, 1);
  EXPECT_EQ(t.jeu.table.habillage.fond, "");
}

TEST_F(Options, ValuesOutsideTheControlsShowAsNoneOrTheNearestEnd) {
  ecritfichier("tarvine.icf",
               fichierreglages({0, 0, 9, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, -1, 0, 0, 0}));
  // Set to a valid choice beforehand, since level 7 matches no button and must leave it alone.
  t.jeu.options.niveauchoisi = 0;
  activeoptions(t.jeu);
  const ModeleOptions& o = t.jeu.options;
  EXPECT_EQ(t.jeu.niveau, 7) << "the level is taken as it is";
  EXPECT_EQ(o.niveauchoisi, 0) << "and the choice keeps its state";
  EXPECT_EQ(o.tempsattente, 6);
  EXPECT_EQ(o.tpssept, 10);
  // Music 0, backdrop 7 and card back -1 have no entry in their lists, so nothing is selected,
  // whereas the sliders move to their nearest end: 9 becomes 6 and 0 becomes 10.
  EXPECT_EQ(o.listemusique, -1);
  EXPECT_EQ(o.listefondjeu, -1);
  EXPECT_EQ(o.listefondcarte, -1);
  EXPECT_FALSE(o.tpsseptactif);
  EXPECT_FALSE(o.resultvisible);
}

TEST_F(Options, SevenSliderSaysItsValueInWords) {
  activeoptions(t.jeu);
  const struct {
    int valeur;
    const char* texte;
  } cas[] = {{30, "= Infini (Appuyer sur \"Terminer\")"},
             {10, "=10 s"},
             {25, "=25 s"},
             {45, "= Infini (Appuyer sur \"Terminer\")"},
             {0, "=10 s"}};
  for (const auto& c : cas) {
    // The slider runs from 10 to 30, and its upper end stands for no time limit. Values beyond it
    // are held at the ends: 45 gives the text of 30, and 0 that of 10.
    reglesept(t.jeu, c.valeur);
    EXPECT_EQ(t.jeu.options.result, c.texte) << c.valeur;
  }
  cocheauseptoption(t.jeu, 0);
  EXPECT_FALSE(t.jeu.options.tpsseptactif);
  EXPECT_FALSE(t.jeu.options.resultvisible);
  cocheauseptoption(t.jeu, 1);
  EXPECT_TRUE(t.jeu.options.tpsseptactif);
  EXPECT_TRUE(t.jeu.options.resultvisible);
}

TEST_F(Options, RightButtonAndDoubleClickExcludeEachOther) {
  const struct {
    int16_t bdroit, doubleclique;  // before
    bool cochedroit;               // which box the player ticks
    int16_t bdroitapres, doublecliqueapres;
    // A beep is due only when ticking one box unticks the other; ticking a box that is already on,
    // as in the last case, is silent.
    int bips;
  } cas[] = {
      {0, 1, true, 1, 0, 1},  {1, 0, false, 0, 1, 1}, {0, 0, true, 1, 0, 0},
      {0, 0, false, 0, 1, 0}, {1, 0, true, 1, 0, 0},
  };
  for (const auto& c : cas) {
    // A new Table for each case, so the count of beeps starts again.
    Table u;
    u.jeu.options.bdroit = c.bdroit;
    u.jeu.options.doubleclique = c.doubleclique;
    if (c.cochedroit)
      cochebdroit(u.jeu, 1);
    else
      cochedoubleclique(u.jeu, 1);
    EXPECT_EQ(u.jeu.options.bdroit, c.bdroitapres);
    EXPECT_EQ(u.jeu.options.doubleclique, c.doublecliqueapres);
    EXPECT_EQ(u.ihm.bips, c.bips);
  }
}

TEST_F(Options, OkTakesTheDialogIntoTheGameAndTheFile) {
  activeoptions(t.jeu);
  choisirniveau(t.jeu, 0);
  regleattente(t.jeu, 5);
  reglesept(t.jeu, 20);
  cochebdroit(t.jeu, 1);  // unticks double-click
  cocheauseptoption(t.jeu, 0);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.niveau, 1);
  EXPECT_EQ(t.jeu.attentepli, 5);
  EXPECT_EQ(t.jeu.attentesept, 20);
  // On is -1 in the game but 1 in the file, as record 2 below shows.
  EXPECT_EQ(t.jeu.modebdroit, -1);
  EXPECT_EQ(t.jeu.modedoubleclique, 0);
  EXPECT_TRUE(t.jeu.table.mainglissable);
  EXPECT_EQ(t.jeu.choixmusique, 2);
  EXPECT_EQ(t.jeu.fondcarte, 2);
  EXPECT_EQ(t.jeu.habillage, 4);
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu4.jpg");
  EXPECT_EQ(t.jeu.table.images[L_Tas].fichier, "1.jpg");
  EXPECT_EQ(t.jeu.optionausept, -1) << "the seven option waits for the next reading";
  // The twelve records OK writes. Record 19 is already 0 although the game still has the seven
  // option on.
  const std::pair<int, int16_t> attendu[] = {{1, 1},  {2, 1},  {3, 5},  {4, 1},  {5, 1},   {13, 0},
                                             {14, 2}, {17, 4}, {18, 2}, {19, 0}, {20, 20}, {21, 1}};
  for (const auto& [n, v] : attendu) EXPECT_EQ(valeur(n), v) << "record " << n;

  // The dialog is not opened again: the second OK works from the controls as the first one left
  // them, and the exclusion now goes the other way.
  cochedoubleclique(t.jeu, 1);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.modedoubleclique, -1);
  EXPECT_EQ(t.jeu.modebdroit, 0);
  EXPECT_FALSE(t.jeu.table.mainglissable);
}

TEST_F(Options, MusicRestartsOnlyWhenItIsOn) {
  activeoptions(t.jeu);
  // Differs from entry 4, which is music 5, so the choice does change and only the music being off
  // keeps it silent.
  t.jeu.choixmusique = 2;
  choisirmusique(t.jeu, 4);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.choixmusique, 5);
  EXPECT_TRUE(t.son.musiques.empty());
  t.jeu.table.musiquecochee = true;
  choisirmusique(t.jeu, 0);
  okoptions(t.jeu);
  EXPECT_EQ(t.son.musiques, std::vector<std::string>{"musique1.mid"});
  okoptions(t.jeu);
  EXPECT_EQ(t.son.musiques.size(), 1u) << "no change, no restart";
}

TEST_F(Options, MissingSkinKeepsThePreviousOneOnTheTableAndInTheFile) {
  // Entry 5 of the list asks for this image, as entries count from 0 and file names from 1.
  t.ihm.manquants.insert("fondjeu6.jpg");
  // The first OK of a run, the file's skin on the table.
  chargeoptions(t.jeu, true);
  activeoptions(t.jeu);
  choisirfondjeu(t.jeu, 5);
  okoptions(t.jeu);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].texte, t.jeu.messagesannonces[ANNONCE_HABILLAGEABSENT]);
  EXPECT_EQ(t.ihm.boites[0].style, style::OK | style::CRITIQUE);
  EXPECT_EQ(t.ihm.boites[0].titre, "Erreur Tarvine");
  EXPECT_EQ(t.jeu.erreurhabillage, 0);
  // Entry 3 is skin 4: the list, the table and the file must agree again after the refusal.
  EXPECT_EQ(t.jeu.options.listefondjeu, 3);
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu4.jpg");
  EXPECT_EQ(valeur(icf::FONDJEU), 4);

  // Later in the run: back to the skin stored by the last OK.
  choisirfondjeu(t.jeu, 1);
  okoptions(t.jeu);
  choisirfondjeu(t.jeu, 5);
  okoptions(t.jeu);
  // The fallback is skin 2 from the OK just before, not skin 4 with which the run began.
  EXPECT_EQ(t.jeu.options.listefondjeu, 1);
  EXPECT_EQ(t.jeu.habillage, 2);
  EXPECT_EQ(valeur(icf::FONDJEU), 2);
}

TEST_F(Options, FirstOkOfARunAppliesTheSkinAgain) {
  // Nothing was changed in the dialog, but the table has no skin yet, so OK may not skip it as
  // unchanged.
  activeoptions(t.jeu);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.table.habillage.fond, "fondjeu4.jpg");
  EXPECT_EQ(t.jeu.habillage, 4);
}

TEST_F(Options, CancelPutsTheFileBack) {
  activeoptions(t.jeu);
  cocheoptcinquante(t.jeu, 0);
  EXPECT_EQ(t.jeu.optcinquante, 0) << "the quinte variant follows the box at once";
  cochebdroit(t.jeu, 1);
  choisirniveau(t.jeu, 0);
  // Changed directly in the game, so its return to 0 shows that Cancel reloads the game's modes as
  // well as the controls.
  t.jeu.modebdroit = -1;
  annuleroptions(t.jeu);
  EXPECT_EQ(t.jeu.optcinquante, 1);
  EXPECT_EQ(t.jeu.options.bdroit, 0);
  EXPECT_EQ(t.jeu.options.doubleclique, 1);
  EXPECT_EQ(t.jeu.options.niveauchoisi, 2);
  EXPECT_EQ(t.jeu.modebdroit, 0);
  EXPECT_EQ(t.jeu.modedoubleclique, -1);
}

TEST_F(Options, OkSortsAFullHandDuringTheDrawOnly) {
  const auto mainmelangee = [](Jeu& j) {
    j.mainjoueur = {C("8H"), C("1T"), C("5P"), C("3C"), C("7H")};
  };
  const std::array<Carte, 5> triee = {C("3C"), C("5P"), C("7H"), C("8H"), C("1T")};
  // Opening the dialog reads record 1, which turns sorting on; the three cases below depend on it.
  activeoptions(t.jeu);
  t.jeu.donneencours = -1;
  t.jeu.indexpioche = 20;
  mainmelangee(t.jeu);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.mainjoueur, triee);
  EXPECT_EQ(t.jeu.table.images[lieujeu(0)].fichier, "3C.jpg");

  // A card of the hand lies on the table: the end of the trick sorts it.
  mainmelangee(t.jeu);
  // One empty place is enough to leave the whole hand as it is.
  t.jeu.mainjoueur[1] = CARTE_VIDE;
  const auto avant = t.jeu.mainjoueur;
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.mainjoueur, avant);

  mainmelangee(t.jeu);
  // Only the draw position differs from the first case, so it alone decides that the hand is not
  // sorted.
  t.jeu.indexpioche = 34;
  okoptions(t.jeu);
  EXPECT_NE(t.jeu.mainjoueur, triee) << "no more draws: the hand stays";
}

}  // namespace
}  // namespace tarvine::test

namespace tarvine::test {
namespace {

// The fourth level, the Expert: a file holding 4 selects it, and OK on it writes 4.
TEST_F(Options, TheExpertIsTheFourthLevel) {
  ecritfichier("tarvine.icf",
               fichierreglages({1, 0, 3, 4, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 4, 2, 1, 15, 1}));
  activeoptions(t.jeu);
  EXPECT_EQ(t.jeu.options.niveauchoisi, 3);
  EXPECT_EQ(t.jeu.niveau, 4);
  // Moves away first, so that the 4 written by OK comes from the choice made here and not from the
  // one set at opening.
  choisirniveau(t.jeu, 1);
  choisirniveau(t.jeu, 3);
  okoptions(t.jeu);
  EXPECT_EQ(t.jeu.niveau, 4);
  EXPECT_EQ(valeur(4), 4);
  // Choices run from 0 to 3; a number outside is ignored, not brought to the nearest end as on the
  // sliders.
  choisirniveau(t.jeu, 4);
  EXPECT_EQ(t.jeu.options.niveauchoisi, 3) << "there is no fifth level";
}

}  // namespace
}  // namespace tarvine::test
