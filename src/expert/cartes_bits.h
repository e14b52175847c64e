#pragma once
// The Expert's card code: bit i of a 32-bit set is the card of suit index
// i / 8 (C, H, P, T) and rank i % 8 + 1 (seven .. ace).

#include <bit>
#include <cstdint>

#include "engine/carte.h"

namespace tarvine::expert {

constexpr int AUCUNE_CARTE = -1;

// The code is the card's identity in the pack.
inline int code(const Carte& c) { return identitecarte(c); }
inline Carte carte(int code) { return code < 0 || code > 31 ? CARTE_VIDE : cartedidentite(code); }
inline uint32_t bit(int code) { return code < 0 ? 0u : 1u << code; }
inline int rang(int code) { return code % 8 + 1; }
inline int couleur(int code) { return code / 8; }
inline uint32_t masquecouleur(int s) { return 0xffu << (8 * s); }
inline int nombre(uint32_t m) { return std::popcount(m); }
inline int premier(uint32_t m) { return std::countr_zero(m); }

// Points by rank 1..8.
inline int points(int code) {
  static constexpr int p[8] = {0, 0, 0, 2, 3, 4, 10, 11};
  return p[code % 8];
}

}  // namespace tarvine::expert
