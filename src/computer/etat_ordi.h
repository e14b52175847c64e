#pragma once
// What the computer player's questions leave behind for the rules of the same turn.

#include <array>
#include <cstdint>

namespace tarvine {

struct EtatOrdi {
  int potentiel = 0;
  std::array<int16_t, 9> suitesatout{};
};

}  // namespace tarvine
