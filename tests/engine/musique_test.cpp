// The music as the game drives it: the M_Musique check mark and Timer1.

#include "engine/musique.h"

#include <gtest/gtest.h>

#include "support/faux.h"

namespace tarvine {
namespace {

using test::FauxIhm;
using test::FauxSon;
using test::HasardScripte;

// A recording Son whose music player reports the mode the test sets.
class SonAMode : public FauxSon {
 public:
  ModeMusique modemusique() const override { return mode; }
  // timer1 sees this value through modemusique, so a test changes it to stand for a piece that is
  // playing or has ended.
  ModeMusique mode = ModeMusique::NonOuvert;
};

// Jeu works on the three fakes declared above it. Members are built in order of declaration, so
// jeu has to come last.
struct TableMusique {
  FauxIhm ihm;
  SonAMode son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  TableMusique() { jeu.fichiericf.clear(); }
};

TEST(Musique, TheMenuStartsTheChosenPieceThenStopsIt) {
  const struct {
    int16_t choix;
    const char* fichier;
  } cas[] = {{1, "musique1.mid"}, {2, "musique2.mid"}, {3, "musique3.mid"},
             {4, "musique4.mid"}, {5, "musique5.wav"}, {0, "musique0.mid"}};
  for (const auto& c : cas) {
    TableMusique t;
    t.jeu.choixmusique = c.choix;
    cliquemusique(t.jeu);
    EXPECT_TRUE(t.jeu.table.musiquecochee);
    EXPECT_EQ(t.son.musiques, std::vector<std::string>{c.fichier});
    EXPECT_EQ(t.son.arrets, 0);

    cliquemusique(t.jeu);
    EXPECT_FALSE(t.jeu.table.musiquecochee);
    EXPECT_EQ(t.son.musiques.size(), 1u);
    EXPECT_EQ(t.son.arrets, 1);
  }
}

// A restart needs both the check mark and a piece that has ended. A file that could not be opened
// must not count as ended, or the timer would try it again at each tick.
TEST(Musique, Timer1RestartsOnlyAPieceThatEndedWhileTheMusicIsOn) {
  const struct {
    bool cochee;
    ModeMusique mode;
    bool relance;
  } cas[] = {
      {true, ModeMusique::Arrete, true},     {true, ModeMusique::Joue, false},
      {true, ModeMusique::NonOuvert, false},  // the file could not be opened
      {false, ModeMusique::Arrete, false},   {false, ModeMusique::NonOuvert, false},
  };
  for (const auto& c : cas) {
    TableMusique t;
    t.jeu.choixmusique = 3;
    t.jeu.table.musiquecochee = c.cochee;
    t.son.mode = c.mode;
    timer1(t.jeu);
    EXPECT_EQ(t.son.musiques.size(), c.relance ? 1u : 0u)
        << "checked " << c.cochee << ", mode " << static_cast<int>(c.mode);
    if (c.relance) {
      EXPECT_EQ(t.son.musiques[0], "musique3.mid");
    }
    EXPECT_EQ(t.son.arrets, 0);
    EXPECT_EQ(t.jeu.table.musiquecochee, c.cochee) << "the timer never touches the check mark";
  }
}

// The choice is read when a piece restarts, not when it changes: piece 5 waits until piece 1 has
// ended.
TEST(Musique, APieceLoopsWithTheChoiceOfTheMomentUntilTheMenuStopsIt) {
  TableMusique t;
  t.jeu.choixmusique = 1;
  cliquemusique(t.jeu);
  t.son.mode = ModeMusique::Joue;
  timer1(t.jeu);  // still playing
  t.son.mode = ModeMusique::Arrete;
  t.jeu.choixmusique = 5;  // changed while the piece was ending
  timer1(t.jeu);
  EXPECT_EQ(t.son.musiques, (std::vector<std::string>{"musique1.mid", "musique5.wav"}));

  cliquemusique(t.jeu);
  t.son.mode = ModeMusique::NonOuvert;
  // With the check mark cleared, five more ticks start nothing, and the single stop remains the
  // one from the menu.
  for (int i = 0; i < 5; ++i) timer1(t.jeu);
  EXPECT_EQ(t.son.musiques.size(), 2u);
  EXPECT_EQ(t.son.arrets, 1);
}

}  // namespace
}  // namespace tarvine
