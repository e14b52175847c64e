// Whole seeded deals through tarvine-sim's driver, each step checked by the
// deal checker: every card is accounted for, the follow rule once the stock
// is used up, and the points add up.

#include <gtest/gtest.h>

#include <sstream>

#include "partie_sim.h"
#include "support/controle_donne.h"

namespace tarvine::test {
namespace {

TEST(Proprietes, EveryCardAccountedForFollowRuleAndPointsAddUp) {
  struct {
    uint64_t seed;
    bool premier;
    bool annonces;
    int level = 3;
    bool expert = false;
    long deals = 1000;
  } runs[] = {{1, false, false},
              {2, true, false},
              {3, false, true},
              {4, false, true, 4, false, 12},
              {5, false, false, 3, true, 12},
              {6, false, false, 4, true, 12}};
  for (const auto& r : runs) {
    sim::OptionsPlay o;
    o.seed = r.seed;
    o.deals = r.deals;
    o.premier = r.premier;
    o.announce = o.exchange = r.annonces;
    o.level = r.level;
    o.expert = r.expert;
    std::ostringstream sortie, erreurs;
    sim::PartieSim partie(o, sortie);
    ControleDonne controle(partie.jeu());
    controle.prefixe = "seed " + std::to_string(r.seed) + ", ";
    partie.espion = &controle;
    partie.apreschaque = [&] {
      if (controle.fautes.size() < 10) controle.verifie();
    };
    ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
    EXPECT_EQ(controle.donnes, r.deals);
    EXPECT_GT(controle.suivies, r.deals) << "the follow rule should be checked";
    EXPECT_TRUE(controle.fautes.empty()) << controle.fautes.front();
  }
}

}  // namespace
}  // namespace tarvine::test
