// The evaluation by the stages of the stock: the same as the traits' sum or
// a network without hidden units when it says the same, seen alike from
// either camp, and read back from its file.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>
#include <utility>

#include "expert/cartes_bits.h"
#include "expert/etapes.h"
#include "expert/expert.h"
#include "expert/recherche.h"
#include "expert/reseau.h"
#include "partie_sim.h"
#include "support/positions_jouees.h"

namespace tarvine::test {
namespace {

using expert::bit;

std::vector<expert::Position> positions(int nombre) { return positionsjouees(nombre, 3); }

// Normal draws from a fixed seed, so each run gets the same weights. Every row of poids is filled,
// not just the first nombre, and the leader's terms are drawn after them: sets made for 1, 2 or 3
// stages hold the same numbers and differ only in nombre.
expert::Etapes auhasard(int nombre) {
  std::mt19937 alea(5);
  std::normal_distribution<double> n(0, 5);
  expert::Etapes e;
  e.nombre = nombre;
  for (auto& poids : e.poids)
    for (double& w : poids) w = n(alea);
  for (double& m : e.meneur) m = n(alea);
  return e;
}

TEST(ExpertEtapes, OneStageIsTheTraitsSumOrTheNetworkWithoutHiddenUnits) {
  expert::Etapes premiers;
  premiers.poids[0] = expert::poidsevaluation();
  const expert::Etapes e = auhasard(1);
  // The same in the network's terms: beyond the weights in use, the draws last.
  expert::Reseau r;
  // Only the difference from the standard weights goes in: the match below holds because the
  // network's value is counted on top of them.
  for (int i = 0; i < expert::NB_DENSES; ++i)
    r.lineaire[static_cast<size_t>(i)] = static_cast<float>(
        e.poids[0][static_cast<size_t>(i)] - expert::poidsevaluation()[static_cast<size_t>(i)]);
  for (int t = 0; t < 12; ++t)
    r.lineaire[static_cast<size_t>(expert::NB_ENTREES - 12 + t)] =
        static_cast<float>(e.meneur[static_cast<size_t>(t)]);
  for (const expert::Position& p : positions(300)) {
    EXPECT_EQ(expert::evaluationetapes(p, premiers),
              expert::evaluation(p, expert::poidsevaluation().data()));
    EXPECT_EQ(expert::evaluationetapes(p, expert::etapesajustees()), expert::evaluation(p));
    // The network's weights were cut down to float, so rounding may shift the result by one unit;
    // the two checks above compare equal weights and must match exactly.
    EXPECT_NEAR(expert::evaluationetapes(p, e), expert::evaluationreseau(p, r), 1);
  }
}

TEST(ExpertEtapes, TheValueIsTheSameSeenFromEitherCampAtEachStage) {
  for (int nombre = 1; nombre <= 3; ++nombre) {
    const expert::Etapes e = auhasard(nombre);
    for (expert::Position p : positions(200)) {
      const int v = expert::evaluationetapes(p, e);
      // Hands, announcements and lead all change sides together; leaving one out would give
      // another position, not the mirror of this one, and the sign rule would not apply.
      std::swap(p.main[0], p.main[1]);
      std::swap(p.annonces[0], p.annonces[1]);
      p.meneur = static_cast<int8_t>(1 - p.meneur);
      EXPECT_EQ(expert::evaluationetapes(p, e), -v);
    }
  }
}

TEST(ExpertEtapes, GivenToTheSearchTheyWeighEveryLeaf) {
  // The first weights as one stage and no leader's term are those weights:
  // the search weighs alike with either, at the leaves past a weighed draw
  // too.
  expert::Etapes premiers;
  premiers.poids[0] = expert::poidsevaluation();
  expert::Reglages parstages, parpoids;
  parstages.etapes = &premiers;
  parpoids.poids = expert::poidsevaluation().data();
  // With no draws weighed at the leaves, the comparison would pass without reaching that path.
  ASSERT_GT(parstages.hasardfeuille, 0);
  sim::OptionsPlay o;
  o.seed = 31;
  o.deals = 1;
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  Jeu& jeu = partie.jeu();
  int vues = 0;
  // Runs during joue below, so nothing is compared before that call. A failed ASSERT in here
  // leaves only this callback, and vues then stays as it was.
  partie.apreschaque = [&] {
    if (jeu.donneencours != -1 || jeu.nbplis < 0 || jeu.nbplis > 4) return;
    const expert::Vue v = expert::vuede(jeu, 0);
    const std::vector<expert::Jugement> a = expert::juge(v, 5, parstages);
    const std::vector<expert::Jugement> b = expert::juge(v, 5, parpoids);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_TRUE(a[i].carte == b[i].carte) << "trick " << jeu.nbplis;
      EXPECT_EQ(a[i].points, b[i].points) << "trick " << jeu.nbplis;
    }
    ++vues;
  };
  ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  // Guards against a game in which the early return skipped nearly every step.
  EXPECT_GT(vues, 2);
}

TEST(ExpertEtapes, ItsFileReadsBackAndABadOneLeavesTheWeightsAlone) {
  const expert::Etapes e = auhasard(3);
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "etapes_test_poids").string();
  {
    std::ofstream out(fichier);
    // Seventeen significant digits bring a double back exactly, which the strict equality below
    // relies on.
    out.precision(17);
    out << 3 << "\n";
    for (const auto& poids : e.poids)
      for (double w : poids) out << w << " ";
    for (double m : e.meneur) out << m << " ";
  }
  expert::Etapes relu;
  ASSERT_TRUE(expert::lisetapes(fichier, relu));
  for (const expert::Position& p : positions(100))
    EXPECT_EQ(expert::evaluationetapes(p, relu), expert::evaluationetapes(p, e));
  // Each is too short: the leader's terms alone take twelve numbers, and these give three or none.
  for (const char* mauvais : {"4\n1 2 3", "2\n1 2 3", ""}) {
    std::ofstream(fichier) << mauvais;
    // Starts from known weights, so that a failed read which had already stored some would show.
    expert::Etapes lu = e;
    EXPECT_FALSE(expert::lisetapes(fichier, lu)) << mauvais;
    EXPECT_EQ(lu.poids, e.poids);
  }
  std::filesystem::remove(fichier);
}

}  // namespace
}  // namespace tarvine::test
