#pragma once
// Positions with an empty table as play leaves them, for the Expert's
// evaluations: five cards a hand, a stock of any number of face-down cards
// and the turned-up card (or none), the rest played, either side leading,
// some combinations announced.

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "expert/cartes_bits.h"
#include "expert/position.h"

namespace tarvine::test {

inline std::vector<expert::Position> positionsjouees(int nombre, unsigned graine) {
  std::mt19937 alea(graine);
  std::vector<expert::Position> v;
  for (int n = 0; n < nombre; ++n) {
    std::array<int, 32> jeu{};
    std::iota(jeu.begin(), jeu.end(), 0);
    std::shuffle(jeu.begin(), jeu.end(), alea);
    expert::Position p;
    size_t i = 0;
    for (int camp = 0; camp < 2; ++camp)
      for (int k = 0; k < 5; ++k) p.main[static_cast<size_t>(camp)] |= expert::bit(jeu[i++]);
    const int pioche = static_cast<int>(alea() % 22);  // even or odd: the turned-up card too
    for (int k = 0; k < pioche; ++k) p.pioche[p.np++] = static_cast<uint8_t>(jeu[i++]);
    p.atout = static_cast<uint8_t>(p.np ? expert::couleur(p.pioche[p.np - 1]) : alea() % 4);
    p.meneur = static_cast<int8_t>(alea() % 2);
    p.nbplis = static_cast<uint8_t>((22 - p.np) / 2);
    p.annonces = {static_cast<uint8_t>(alea() % 32 & alea() % 32),
                  static_cast<uint8_t>(alea() % 4)};
    v.push_back(p);
  }
  return v;
}

}  // namespace tarvine::test
