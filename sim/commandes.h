#pragma once
// The commands of tarvine-sim.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "review/deroulement.h"

namespace tarvine::sim {

struct OptionsPlay {
  uint64_t seed = 0;
  long deals = 1;
  int level = 3;
  bool premier = false;  // --player first
  bool expert = false;   // --player expert
  bool announce = false;
  bool exchange = false;
  bool trace = false;
  int parties = 1;
  int manches = 1;
  std::string dir;         // empty: a fresh temporary directory
  bool history = false;    // every deal also into <dir>/historique.sqlite
  std::string replayfrom;  // --replay-from D: the first deal is deal replaydeal of D's history
  long replaydeal = 0;
  std::optional<Deroulement> rejoue;  // that deal, read before the run
};

struct OptionsDuel {
  uint64_t seed = 0;
  long pairs = 1;
  std::string a, b;  // players: expert, expert1, voyant, devin; b also confirme, amateur, debutant
  bool trace = false;
};

// Plays the deals and writes the JSON lines; returns the exit status.
int play(const OptionsPlay& o, std::ostream& out, std::ostream& err);
// Plays the mirrored pairs of deals and writes the JSON lines; returns the exit status.
int duel(const OptionsDuel& o, std::ostream& out, std::ostream& err);
// Reads deal num of dir/historique.sqlite and checks that it replays; false
// (with a one-line message) when it cannot be read or replayed.
bool lisdonnehistorique(const std::string& dir, long num, Deroulement& d, int& langue,
                        std::ostream& err);
// Reviews deal num of dir/historique.sqlite; returns the exit status.
int review(const std::string& dir, long num, std::ostream& out, std::ostream& err);
// Reads one position and writes the computer's valuation of it.
int valeurs(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace tarvine::sim
