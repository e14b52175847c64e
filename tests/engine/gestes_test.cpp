#include "engine/gestes.h"

#include <gtest/gtest.h>

#include "support/faux.h"

namespace tarvine::test {
namespace {

constexpr int16_t G = BOUTON_GAUCHE, D = BOUTON_DROIT;

struct Options {
  int16_t bdroit, doubleclique, annonce;
};

// The gesture table: what a click and a double click do, by the last button
// and the two play options, in and out of an announcement selection.
struct Cas {
  Options o;
  int16_t bouton;
  Geste clic, doubleclic;
};

TEST(Gestes, ClickAndDoubleClickByOptionsAndLastButton) {
  const Cas cas[] = {
      // both options off: only dragging plays; a right double click offers the exchange
      {{0, 0, 0}, G, Geste::Rien, Geste::Rien},
      {{0, 0, 0}, D, Geste::Rien, Geste::Echanger},
      // right-button option: a right click plays
      {{-1, 0, 0}, D, Geste::Jouer, Geste::Echanger},
      {{-1, 0, 0}, G, Geste::Rien, Geste::Rien},
      // during a selection the right click toggles, whatever the right-button option
      {{0, 0, -1}, D, Geste::Basculer, Geste::Echanger},
      {{-1, 0, -1}, D, Geste::Basculer, Geste::Echanger},
      // double-click option: a left double click plays, no click ever plays
      {{0, -1, 0}, G, Geste::Rien, Geste::Jouer},
      {{0, -1, 0}, D, Geste::Rien, Geste::Echanger},
      {{0, -1, -1}, G, Geste::Rien, Geste::Basculer},
      {{0, -1, -1}, D, Geste::Rien, Geste::Echanger},
      // both options on: the double-click option prevails
      {{-1, -1, 0}, D, Geste::Rien, Geste::Echanger},
      {{-1, -1, 0}, G, Geste::Rien, Geste::Jouer},
      // no button recorded yet
      {{-1, 0, 0}, 0, Geste::Rien, Geste::Rien},
  };
  for (const auto& c : cas) {
    Table t;
    t.jeu.modebdroit = c.o.bdroit;
    t.jeu.modedoubleclique = c.o.doubleclique;
    t.jeu.modeannonce = c.o.annonce;
    SCOPED_TRACE(testing::Message()
                 << "bdroit " << c.o.bdroit << " doubleclique " << c.o.doubleclique << " annonce "
                 << c.o.annonce << " bouton " << c.bouton);
    EXPECT_EQ(gesteclic(t.jeu, c.bouton), c.clic);
    EXPECT_EQ(gestedoubleclic(t.jeu, c.bouton), c.doubleclic);
  }
}

TEST(Gestes, DropPlaysOnTheTrickPlaceAndExchangesOnTheTurnedUpCard) {
  EXPECT_EQ(gestedepot(Cible::Cartejoueur), Geste::Jouer);
  EXPECT_EQ(gestedepot(Cible::CAtout), Geste::Echanger);
  EXPECT_EQ(gestedepot(Cible::Ailleurs), Geste::Rien);
}

}  // namespace
}  // namespace tarvine::test
