/*
 * Checks the score sheet and its reset against a real settings file, with a fake interface in
 * place of the windows. The fixture writes eight known statistics to tarvine.icf. Each test then
 * sets up the game state or a scripted answer, calls boutonscores or reinitscores, and looks at
 * the sheet in t.jeu.feuille, the calls the fake recorded and the file itself.
 */
#include <gtest/gtest.h>

#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/scores.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

struct Scores : ::testing::Test {
  // Declared before t, so it is built first and destroyed last: the folder exists before the
  // constructor body writes the file.
  DossierTemporaire dossier;
  Table t;
  Scores() {
    t.jeu.fichiericf = "tarvine.icf";
    creeicf(t.jeu);
    // Stored statistics: 7..12, 15, 16.
    std::vector<std::pair<int, icf::Ligne>> l;
    // Pairs of line number and value. The values all differ, so a sheet field filled from the
    // wrong line shows up in the tests.
    const std::pair<int, int16_t> stats[] = {{7, 1},   {8, 2},   {9, 3},  {10, 4},
                                             {11, 90}, {12, 95}, {15, 5}, {16, 6}};
    for (const auto& [n, v] : stats) l.emplace_back(n, icf::Ligne{icf::nomfixe("s"), v});
    icf::ecrire("tarvine.icf", l);
  }
};

TEST_F(Scores, ButtonCountsTheDealInProgressAsABestScore) {
  t.jeu.pointsjoueur = 104;
  t.jeu.pointsordi = 12;
  t.jeu.partiesjoueur = 2;
  t.jeu.nbparties = 3;
  t.jeu.manchesordi = 1;
  t.jeu.nbmanches = 2;
  boutonscores(t.jeu);
  const FeuilleScores& f = t.jeu.feuille;
  EXPECT_EQ(f.SC_titre, "FEUILLE DE SCORES");
  EXPECT_EQ(t.ihm.scores, 1);
  EXPECT_EQ(f.SC_scorevous, 104);
  EXPECT_EQ(f.SC_scorelui, 12);
  EXPECT_EQ(f.SC_nbpartiesvous, 2);
  EXPECT_EQ(f.SC_nbparties, 3);
  EXPECT_EQ(f.SC_nbmancheslui, 1);
  EXPECT_EQ(f.SC_nbmanches, 2);
  EXPECT_EQ(f.manchesmoi, 1);
  EXPECT_EQ(f.mancheslui, 2);
  EXPECT_EQ(f.partiesmoi, 3);
  EXPECT_EQ(f.partieslui, 4);
  EXPECT_EQ(f.matchmoi, 5);
  EXPECT_EQ(f.matchlui, 6);
  // The deal's 104 beats the stored 90 and replaces it, while the computer's 12 leaves the stored
  // 95 alone.
  EXPECT_EQ(f.meilleurscoremoi, 104);
  EXPECT_EQ(f.meilleurscorelui, 95);
  // Stored at once, whatever becomes of the deal.
  const icf::Lignes l = icf::lire("tarvine.icf");
  EXPECT_EQ(l[icf::SCOREMAXJOUEUR].valeur, 104);
  EXPECT_EQ(l[icf::SCOREMAXORDI].valeur, 95);
}

TEST_F(Scores, BeforeAnyDealTheDealPointsAreZero) {
  boutonscores(t.jeu);
  EXPECT_EQ(t.jeu.feuille.SC_scorevous, 0);
  EXPECT_EQ(t.jeu.feuille.SC_scorelui, 0);
  EXPECT_EQ(t.jeu.feuille.meilleurscoremoi, 90);
}

TEST_F(Scores, ResetAfterYesOnly) {
  const std::string avant = litfichier("tarvine.icf");
  // One scripted answer only: it serves the first reset, and the second reset below must go
  // through without one.
  t.ihm.reponses = {bouton::NON};
  reinitscores(t.jeu);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].texte, t.jeu.messagespartie[PARTIE_EFFACERSTATS]);
  EXPECT_EQ(t.ihm.boites[0].style, 52);
  EXPECT_EQ(t.ihm.boites[0].titre, "La tarvine v1.84 !");
  EXPECT_EQ(litfichier("tarvine.icf"), avant);

  reinitscores(t.jeu);
  ASSERT_EQ(t.ihm.boites.size(), 3u);
  EXPECT_EQ(t.ihm.boites[2].texte, "Les statistiques ont été remis à zéro");
  EXPECT_EQ(t.ihm.boites[2].style, 0);
  EXPECT_EQ(t.ihm.boites[2].titre, "La tarvine v1.84 !");
  boutonscores(t.jeu);
  const FeuilleScores& f = t.jeu.feuille;
  for (int16_t v : {f.partiesmoi, f.partieslui, f.manchesmoi, f.mancheslui, f.matchmoi, f.matchlui,
                    f.meilleurscoremoi, f.meilleurscorelui})
    EXPECT_EQ(v, 0);
  const std::string apres = litfichier("tarvine.icf");
  EXPECT_EQ(apres.substr(0, 6 * 34), avant.substr(0, 6 * 34)) << "settings untouched";
  EXPECT_EQ(apres.substr(12 * 34, 2 * 34), avant.substr(12 * 34, 2 * 34));
  EXPECT_EQ(apres.substr(16 * 34), avant.substr(16 * 34));
}

}  // namespace
}  // namespace tarvine::test
