#pragma once
// What the opponent did at each past trick of the deal, as a side's view
// shows it: read by the models of the opponent's play.

#include <array>
#include <cstdint>

#include "expert/vue.h"

namespace tarvine::expert {

struct Historique {
  int nbplis = 0;                   // tricks read (the current one not among them)
  std::array<int8_t, 17> sienne{};  // its card at trick t
  std::array<int8_t, 17> autre{};   // the side's card at trick t
  std::array<bool, 17> mene{};      // it led trick t
  // The trick it announced suit s at: the first card of the suit's
  // combination it played (0: not announced).
  std::array<int8_t, 4> annonce{};
  uint8_t quinte = 0;                // its quinte, which no past trick is read against
  std::array<uint32_t, 17> avant{};  // the cards played before trick t
};

Historique historique(const Vue& v);

// The opponent's announcements made before trick t.
uint8_t faitesavant(const Historique& hi, int t);

}  // namespace tarvine::expert
