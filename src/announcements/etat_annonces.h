#pragma once
// Announcement records, the announcement selection and the seven exchange.

#include <array>
#include <cstdint>

#include "engine/carte.h"

namespace tarvine {

struct EtatAnnonces {
  // annoncesfaites[key][camp]: -1 once that side announced that key.
  // Keys 0..3 are the suits C, H, P, T; 4 is the quinte "Z".
  std::array<std::array<int16_t, 2>, 5> annoncesfaites{};
  // -1 while the player's quinte (cartesquinte) is still hidden from the
  // computer, until the end of the trick.
  int16_t quinteamarquer = 0;
  std::array<Carte, 5> cartesquinte{};
  // -1 while the computer's quinte waits to be shown at the end of the trick.
  int16_t quinteamontrer = 0;
  // -1 while the player selects the cards of an announcement.
  int16_t modeannonce = 0;
  std::array<int16_t, 5> selectionannonce{};
  // -1 when that selection was started from the keyboard: its instruction
  // names the keys.
  int16_t annonceclavier = 0;
  int16_t septechange = 0;
  int16_t comptesept = 0;  // ticks of the "Au Sept !" countdown, one per 10 ms
};

}  // namespace tarvine
