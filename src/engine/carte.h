#pragma once
// A playing card of the 32-card pack: rank 1..8 (seven .. ace) and suit letter.

#include <array>
#include <cstdint>
#include <string>

namespace tarvine {

// Suit letter of an empty slot. It never equals a real suit.
constexpr char VIDE = '0';

constexpr std::array<char, 4> COULEURS = {'C', 'H', 'P', 'T'};

struct Carte {
  int16_t rang = 0;
  char couleur = VIDE;

  bool vide() const { return rang == 0; }
  friend bool operator==(const Carte&, const Carte&) = default;
};

constexpr Carte CARTE_VIDE{};

// Card points by rank: seven, eight, nine 0; jack 2, queen 3, king 4, ten 10, ace 11.
int16_t pointscarte(int16_t rang);

// Suit index 0..3 (C, H, P, T), or -1 for anything else.
constexpr int indexcouleur(char couleur) {
  for (int i = 0; i < 4; ++i)
    if (COULEURS[i] == couleur) return i;
  return -1;
}

// A card's identity in the pack, 0..31: suit index * 8 + rank - 1 (the
// order of a new pack's rows); -1 for an empty slot or anything else.
constexpr int identitecarte(const Carte& c) {
  const int s = indexcouleur(c.couleur);
  return s < 0 || c.rang < 1 || c.rang > 8 ? -1 : s * 8 + c.rang - 1;
}
// The card of an identity 0..31.
constexpr Carte cartedidentite(int id) {
  return Carte{static_cast<int16_t>(id % 8 + 1), COULEURS[static_cast<size_t>(id / 8)]};
}

// "1C" .. "8T"; "" for an empty slot.
std::string nomcarte(const Carte& c);
// Parses "1C" .. "8T"; returns false on anything else.
bool lirecarte(const std::string& nom, Carte& c);

}  // namespace tarvine
