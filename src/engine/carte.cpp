/*
 * Gives a card's points by rank and converts cards to two-character names and back.
 */
#include "engine/carte.h"

namespace tarvine {

int16_t pointscarte(int16_t rang) {
  static constexpr std::array<int16_t, 8> points = {0, 0, 0, 2, 3, 4, 10, 11};
  if (rang < 1 || rang > 8) return 0;
  return points[rang - 1];
}

std::string nomcarte(const Carte& c) {
  if (c.vide()) return "";
  return std::string(1, static_cast<char>('0' + c.rang)) + c.couleur;
}

bool lirecarte(const std::string& nom, Carte& c) {
  // The length is tested before either character is read, and a refused name leaves c untouched.
  if (nom.size() != 2 || nom[0] < '1' || nom[0] > '8' || indexcouleur(nom[1]) < 0) return false;
  c = Carte{static_cast<int16_t>(nom[0] - '0'), nom[1]};
  return true;
}

}  // namespace tarvine
