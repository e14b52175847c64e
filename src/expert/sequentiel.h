#pragma once
// Worlds searched in batches: after each one, whether the best card so far
// is clearly the best, so that an obvious choice stops early and the time
// goes to the close ones. Each other card is compared with the best over
// the same worlds (a paired difference: most of what a world is worth is
// common to every card and cancels out).

#include <array>
#include <cstdint>

namespace tarvine::expert {

class Suivi {
 public:
  // present: bit i when card i was searched in the world.
  void ajoute(int n, double poids, const std::array<double, 10>& valeurs, uint32_t present);
  // Whether card `meilleur` leads each other one by at least z standard
  // errors of their paired difference, less tolerance (a card no worse
  // than that is as good a choice).
  bool tranche(int n, int meilleur, double z, double tolerance) const;

 private:
  struct Ecart {
    double w = 0, w2 = 0, s1 = 0, s2 = 0;  // weights, their squares, Σw·d, Σw·d²
  };
  std::array<std::array<Ecart, 10>, 10> ecarts_{};  // [i][j], i < j: d = value i − value j
};

}  // namespace tarvine::expert
