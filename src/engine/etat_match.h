#pragma once
// Games, sets and match of the current run, or the deal played again on its
// own, outside any match.

#include <array>
#include <cstdint>
#include <optional>

namespace tarvine {

// A recorded deal to be dealt again: the pack (identities of rows 0..31),
// the side leading the first trick (0 the player, 1 the computer) and the
// computer's level.
struct DonneRejouee {
  std::array<int8_t, 32> paquet{};
  int premier = 0;
  int16_t niveau = 3;
  bool operator==(const DonneRejouee&) const = default;
};

struct EtatMatch {
  int16_t nbparties = 1;
  int16_t nbmanches = 1;
  int16_t partiesjoueur = 0, partiesordi = 0;
  int16_t manchesjoueur = 0, manchesordi = 0;
  int32_t numeromatch = 0;  // matches begun in this run, deals played on their own included
  // The deal being played (or the last one) is a recorded deal played again
  // on its own: it counts in no match and in no statistic.
  bool donneseule = false;
  // The last deal of the match, or the deal on its own, has ended: its
  // result is shown and nothing is under way.
  bool terminee = false;
  // A deal to play again, asked for from a window over the table while a
  // call into the game is under way: dealt once that call lets it.
  std::optional<DonneRejouee> rejeudemande;
};

}  // namespace tarvine
