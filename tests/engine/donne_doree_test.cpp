// The cards dealt for two fixed seeds, as `tarvine-sim play --seed S --deals 1
// --trace` prints them. A change to the generator or to the shuffle would
// re-deal every seed, and old traces and reports would no longer replay: this
// test stops it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "partie_sim.h"

namespace tarvine::test {
namespace {

std::string premiereligne(uint64_t seed) {
  sim::OptionsPlay o;
  o.seed = seed;
  o.deals = 1;
  o.trace = true;
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  EXPECT_TRUE(partie.joue(erreurs)) << erreurs.str();
  const std::string tout = sortie.str();
  return tout.substr(0, tout.find('\n'));
}

TEST(DonneDoree, TwoSeedsDealTheSameCardsForever) {
  struct {
    uint64_t seed;
    const char* ligne;
  } donnes[] = {
      {1,
       R"({"ev":"donne","num":1,"premier":"joueur","paquet":["2P","4C","2T","3C","7H","5T","2C",)"
       R"("1C","8P","2H","8T","4H","5H","5C","6H","5P","3P","1H","4T","8C","6P","3H","7C","4P",)"
       R"("3T","7T","7P","8H","6C","6T","1P","1T"],"talon":"8T","atout":"T"})"},
      {2, R"({"ev":"donne","num":1,"premier":"ordi","paquet":["2T","4T","1C","8T","4P","8H","3P",)"
          R"("6P","5H","4C","1H","7C","3C","5C","2H","7P","7H","5T","1P","6H","6T","4H","1T","2C",)"
          R"("3H","6C","2P","8P","8C","7T","3T","5P"],"talon":"1H","atout":"H"})"},
  };
  for (const auto& d : donnes) EXPECT_EQ(premiereligne(d.seed), d.ligne) << "seed " << d.seed;
}

}  // namespace
}  // namespace tarvine::test
