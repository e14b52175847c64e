// tarvine-sim: plays the game without a window.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "commandes.h"

namespace {

// Returns the exit status, so callers can write "return usage()"; the option errors in this file
// use the same 2.
int usage() {
  std::cerr << "usage: tarvine-sim play --seed S --deals N [--level 1|2|3|4]\n"
               "                         [--player random|first|expert]\n"
               "                         [--announce] [--exchange] [--trace] [--dir D]\n"
               "                         [--history] [--parties 1|3|5] [--manches 1|2|3]\n"
               "                         [--replay-from D --deal K]\n"
               "       tarvine-sim review --dir D --deal K\n"
               "       tarvine-sim duel --seed S --pairs N --a A --b B [--trace]\n"
               "       tarvine-sim valeurs < position.json\n";
  return 2;
}

// Accepts s only if all of it is a decimal number within the bounds, both included. errno is
// cleared first because strtol sets it on overflow but never resets it; fin == s catches an empty
// text and *fin catches "12x". v is written even on failure, so read it only after true.
bool entier(const char* s, long min, long max, long& v) {
  char* fin = nullptr;
  errno = 0;
  v = std::strtol(s, &fin, 10);
  return errno == 0 && fin != s && *fin == '\0' && v >= min && v <= max;
}

// A seed: a whole number from 0 to 2^64 - 1, no sign.
bool graineparsee(const char* s, uint64_t& g) {
  char* fin = nullptr;
  errno = 0;
  g = std::strtoull(s, &fin, 10);
  // strtoull accepts "-1" and wraps it to 2^64 - 1 without an error, hence the test on the first
  // character.
  return errno == 0 && fin != s && *fin == '\0' && s[0] != '-';
}

// tarvine-sim duel --seed S --pairs N --a A --b B [--trace]
int duel(int argc, char** argv) {
  tarvine::sim::OptionsDuel o;
  // Kept apart from the seed itself, since 0 is a valid seed and cannot mean "not given".
  bool graine = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Null when the option is the last argument. The branches that take a value test it first,
    // then step i over it so that it is not read as an option.
    const char* valeur = i + 1 < argc ? argv[i + 1] : nullptr;
    long v = 0;
    auto erreur = [&](const char* quoi) {
      std::cerr << "tarvine-sim: " << a << " expects " << quoi << "\n";
      return 2;
    };
    if (a == "--seed") {
      if (!valeur || !graineparsee(valeur, o.seed)) return erreur("a number");
      graine = true;
      ++i;
    } else if (a == "--pairs") {
      if (!valeur || !entier(valeur, 1, 1000000L, v)) return erreur("a number from 1 to 1000000");
      o.pairs = v;
      ++i;
    } else if (a == "--a" || a == "--b") {
      if (!valeur) return erreur("a player's name");
      (a == "--a" ? o.a : o.b) = valeur;
      ++i;
    } else if (a == "--trace") {
      o.trace = true;
    } else {
      std::cerr << "tarvine-sim: unknown option " << a << "\n";
      return 2;
    }
  }
  if (!graine || o.a.empty() || o.b.empty()) {
    std::cerr << "tarvine-sim: duel needs --seed, --a and --b\n";
    return 2;
  }
  return tarvine::sim::duel(o, std::cout, std::cerr);
}

// tarvine-sim review --dir D --deal K
int review(int argc, char** argv) {
  std::string dir;
  // 0 means that no deal was given, as entier accepts nothing below 1 here.
  long num = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const char* valeur = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--dir" && valeur) {
      dir = valeur;
      ++i;
    } else if (a == "--deal" && valeur) {
      if (!entier(valeur, 1, 1L << 62, num)) {
        std::cerr << "tarvine-sim: --deal expects a positive number\n";
        return 2;
      }
      ++i;
    } else {
      std::cerr << "tarvine-sim: unknown option " << a << "\n";
      return 2;
    }
  }
  if (dir.empty() || num == 0) {
    std::cerr << "tarvine-sim: review needs --dir and --deal\n";
    return 2;
  }
  return tarvine::sim::review(dir, num, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before any input or output on the standard streams; from then on, mixing them with
  // printf or scanf would give no sure order.
  std::ios::sync_with_stdio(false);
  if (argc < 2) return usage();
  const std::string commande = argv[1];
  if (commande == "valeurs") {
    // This command takes its position from standard input and has no options, so any further
    // argument is an error.
    if (argc != 2) return usage();
    return tarvine::sim::valeurs(std::cin, std::cout, std::cerr);
  }
  if (commande == "duel") return duel(argc, argv);
  if (commande == "review") return review(argc, argv);
  if (commande != "play") return usage();

  tarvine::sim::OptionsPlay o;
  bool graine = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const char* valeur = i + 1 < argc ? argv[i + 1] : nullptr;
    long v = 0;
    auto erreur = [&](const char* quoi) {
      std::cerr << "tarvine-sim: " << a << " expects " << quoi << "\n";
      return 2;
    };
    if (a == "--seed") {
      if (!valeur || !graineparsee(valeur, o.seed)) return erreur("a number");
      graine = true;
      ++i;
    } else if (a == "--deals") {
      if (!valeur || !entier(valeur, 1, 1000000000L, v)) return erreur("a positive number");
      o.deals = v;
      ++i;
    } else if (a == "--level") {
      if (!valeur || !entier(valeur, 1, 4, v)) return erreur("1, 2, 3 or 4");
      o.level = static_cast<int>(v);
      ++i;
    } else if (a == "--player") {
      // strcmp gives 0 on a match, so the name is refused only when it differs from all three.
      if (!valeur || (std::strcmp(valeur, "random") && std::strcmp(valeur, "first") &&
                      std::strcmp(valeur, "expert")))
        return erreur("random, first or expert");
      // Both flags are set each time, so the last --player wins: "random" leaves both false, and
      // "first" after "expert" clears expert.
      o.premier = std::strcmp(valeur, "first") == 0;
      o.expert = std::strcmp(valeur, "expert") == 0;
      ++i;
    } else if (a == "--parties") {
      // The bounds with the parity test leave exactly 1, 3 and 5.
      if (!valeur || !entier(valeur, 1, 5, v) || v % 2 == 0) return erreur("1, 3 or 5");
      o.parties = static_cast<int>(v);
      ++i;
    } else if (a == "--manches") {
      if (!valeur || !entier(valeur, 1, 3, v)) return erreur("1, 2 or 3");
      o.manches = static_cast<int>(v);
      ++i;
    } else if (a == "--dir") {
      if (!valeur) return erreur("a directory");
      o.dir = valeur;
      ++i;
    } else if (a == "--announce") {
      o.announce = true;
    } else if (a == "--exchange") {
      o.exchange = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--history") {
      o.history = true;
    } else if (a == "--replay-from") {
      if (!valeur) return erreur("a directory");
      o.replayfrom = valeur;
      ++i;
    } else if (a == "--deal") {
      if (!valeur || !entier(valeur, 1, 1L << 62, v)) return erreur("a positive number");
      o.replaydeal = v;
      ++i;
    } else {
      std::cerr << "tarvine-sim: unknown option " << a << "\n";
      return usage();
    }
  }
  if (!graine) {
    std::cerr << "tarvine-sim: play needs --seed\n";
    return 2;
  }
  // Checked once all options are read, so their order on the command line does not matter.
  if (o.history && o.dir.empty()) {
    std::cerr << "tarvine-sim: --history needs --dir\n";
    return 2;
  }
  // Each side is true when its option is absent, so they differ when just one was given: --deal 7
  // alone compares true with false and stops here.
  if (o.replayfrom.empty() != (o.replaydeal == 0)) {
    std::cerr << "tarvine-sim: --replay-from and --deal go together\n";
    return 2;
  }
  // The recorded deal is loaded before play starts, so a failed read ends the run with status 2
  // and no deal played. PartieSim takes the pack and the first lead from o.rejoue only while no
  // deal is finished; later deals do not reuse them.
  if (!o.replayfrom.empty()) {
    tarvine::Deroulement d;
    int langue = 0;
    if (!tarvine::sim::lisdonnehistorique(o.replayfrom, o.replaydeal, d, langue, std::cerr))
      return 2;
    o.rejoue = d;
  }
  return tarvine::sim::play(o, std::cout, std::cerr);
}
