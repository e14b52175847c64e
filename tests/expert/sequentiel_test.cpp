// The worlds searched in batches: when the best card is clear enough to
// stop, and that the Expert stopping so still plays what its review prefers.

#include <gtest/gtest.h>

#include <sstream>

#include "expert/expert.h"
#include "expert/sequentiel.h"
#include "expert/vue.h"
#include "partie_sim.h"

namespace tarvine::test {
namespace {

TEST(ExpertLots, TheBestCardIsClearOnlyBeyondTheNoiseOfItsLead) {
  // Card 0 against card 1 in each world (card 0 at index `meilleur` or not).
  struct Cas {
    const char* nom;
    std::vector<std::array<double, 2>> mondes;
    int meilleur;
    double tolerance;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"ahead by 10 in every world", {{20, 10}, {30, 20}, {5, -5}, {12, 2}}, 0, 0, true},
      {"the same lead seen from the other card", {{20, 10}, {30, 20}, {5, -5}}, 1, 0, false},
      {"ahead on average, the noise far larger", {{40, 0}, {0, 38}, {40, 0}, {0, 38}}, 0, 0, false},
      {"the same, as good as the best within 60",
       {{40, 0}, {0, 38}, {40, 0}, {0, 38}},
       0,
       60,
       true},
      {"the same card in every world: nothing to tell", {{10, 10}, {-4, -4}, {7, 7}}, 0, 0, true},
      {"one world tells nothing", {{50, 0}}, 0, 0, false},
      {"second card ahead, judged from it", {{1, 11}, {2, 12}, {-3, 7}, {0, 10}}, 1, 0, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    expert::Suivi s;
    for (const auto& m : c.mondes) s.ajoute(2, 1.0, {m[0], m[1]}, 0b11);
    EXPECT_EQ(s.tranche(2, c.meilleur, 2.5, c.tolerance), c.attendu);
  }
  // A world where a card was not searched does not count for it: the lead
  // over the third card rests on no world at all.
  expert::Suivi s;
  for (int w = 0; w < 5; ++w) s.ajoute(3, 1.0, {10.0 + w, 0.0 + w, 0}, 0b011);
  EXPECT_FALSE(s.tranche(3, 0, 2.5, 0));
  EXPECT_TRUE(s.tranche(2, 0, 2.5, 0));
}

TEST(ExpertLots, TheFinerSearchDecidesBetweenTheTwoBestAlone) {
  // Sums over a weight of 2: the third card is left alone, the two best keep
  // their mean (9) and take the finer search's lead of card 1 by 2.
  std::array<double, 10> somme{10 * 2, 8 * 2, 3 * 2};
  const std::vector<std::pair<expert::Position, double>> mondes(4, {expert::Position{}, 0.5});
  int appels = 0;
  expert::departage(somme, 3, 2, mondes,
                    [&](const expert::Position&, int i) -> std::optional<double> {
                      EXPECT_NE(i, 2);
                      // Card 0 missing from one world's hand: that world does not count.
                      if (i == 0 && appels++ == 0) return std::nullopt;
                      return i == 0 ? 1.0 : 3.0;
                    });
  EXPECT_DOUBLE_EQ(somme[0], 8 * 2);
  EXPECT_DOUBLE_EQ(somme[1], 10 * 2);
  EXPECT_DOUBLE_EQ(somme[2], 3 * 2);
}

// Over played deals, the Expert searching in batches decides as it judges:
// its card is the review's first, and asking again gives the same card.
TEST(ExpertLots, DecidesWhatTheReviewPrefers) {
  expert::Reglages r;
  r.lot = 10;
  r.plafond = 60;
  r.plafondfinal = 20;
  r.profond = 3;  // and the closest choices searched again
  r.profondmondes = 20;
  sim::OptionsPlay o;
  o.seed = 17;
  o.deals = 2;
  o.announce = o.exchange = true;
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  Jeu& jeu = partie.jeu();
  int vues = 0;
  partie.apreschaque = [&] {
    if (jeu.donneencours != -1 || jeu.nbplis < 0 || jeu.nbplis > 15) return;
    const expert::Vue v = expert::vuede(jeu, 0);
    const std::vector<expert::Jugement> j = expert::juge(v, 9, r);
    if (j.size() < 2) return;
    const expert::Decision d = expert::decide(v, 9, r);
    ASSERT_GE(d.slot, 0);
    // Or the turned-up card, taken with the seven of the slot played.
    const Carte jouee = v.main[static_cast<size_t>(d.slot)];
    EXPECT_TRUE(jouee == j[0].carte || j[0].carte == v.talon) << "trick " << jeu.nbplis;
    EXPECT_EQ(expert::decide(v, 9, r).slot, d.slot);
    ++vues;
  };
  ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  EXPECT_GT(vues, 10);
}

}  // namespace
}  // namespace tarvine::test
