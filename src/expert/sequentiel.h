#pragma once
// Worlds searched in batches: after each one, whether the best card so far
// is clearly the best, so that an obvious choice stops early and the time
// goes to the close ones. Each other card is compared with the best over
// the same worlds (a paired difference: most of what a world is worth is
// common to every card and cancels out).

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "expert/position.h"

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

// Still close after the most worlds: the two best cards searched again over
// the worlds kept (each with its weight) by a finer search, `valeur` (the
// card's index, nothing when it is not in the world's hand). Their sums
// over the weight `poids` of every world keep their mean and take the
// finer search's difference.
void departage(std::array<double, 10>& somme, int n, double poids,
               const std::vector<std::pair<Position, double>>& mondes,
               const std::function<std::optional<double>(const Position&, int)>& valeur);

}  // namespace tarvine::expert
