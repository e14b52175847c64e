#pragma once
// What the computer player's questions leave behind for the rules of the same turn.

#include <array>
#include <cstdint>
#include <functional>

namespace tarvine {

struct Jeu;

struct EtatOrdi {
  int potentiel = 0;
  std::array<int16_t, 9> suitesatout{};
  // When set, gives the slot the computer plays instead of choosing it (a
  // recorded deal played again); -1 stops the turn. Its exchange and
  // announcements follow their rules as always.
  std::function<int(const Jeu&)> carteimposee;
};

}  // namespace tarvine
