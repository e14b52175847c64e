#pragma once
// The evaluation while the stock lasts with the traits' weights of its own
// for each stage of the stock (the draws left split as evenly as can be),
// and a term for the side that leads by the draws left. Fitted by least
// squares on the Expert's deals against itself (bench/ajuste-reseau --etapes).

#include <array>
#include <string>

#include "expert/position.h"
#include "expert/recherche.h"

namespace tarvine::expert {

struct Etapes {
  int nombre = 1;                   // stages of the stock, 1 to 3
  std::array<Traits, 3> poids{};    // each stage's weights of the traits, in points
  std::array<double, 12> meneur{};  // points to the side that leads, by the draws left
};

// As evaluation(): quarter points, camp 1 minus camp 0.
int evaluationetapes(const Position& p, const Etapes& e);

// The weights fitted on the Expert's own deals (etapes_poids.cpp): what
// evaluation() weighs by default.
const Etapes& etapesajustees();

// The stages as bench/ajuste-reseau --etapes writes them: their number, each
// stage's weights, then the leader's term by the draws left.
bool lisetapes(const std::string& fichier, Etapes& e);

}  // namespace tarvine::expert
