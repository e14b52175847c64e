#pragma once
// Announcement records, the announcement selection and the seven exchange.

#include <array>
#include <cstdint>

namespace tarvine {

struct EtatAnnonces {
  // annoncesfaites[key][camp]: -1 once that side announced that key.
  // Keys 0..3 are the suits C, H, P, T; 4 is the quinte "Z".
  std::array<std::array<int16_t, 2>, 5> annoncesfaites{};
  int16_t quinteamarquer = 0;
  int16_t quinteamontrer = 0;
  int16_t modeannonce = 0;
  std::array<int16_t, 5> selectionannonce{};
  int16_t septechange = 0;
  int16_t comptesept = 0;
};

}  // namespace tarvine
