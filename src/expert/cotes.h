#pragma once
// Where the opponent's unseen cards are, as its past play tells: for each
// card the side cannot place, the odds that the opponent holds it, from a
// logistic model fitted on the Expert's deals against itself (the traits
// below, read from the view alone), then worlds drawn by those odds.

#include <array>
#include <cstdint>

#include "engine/hasard_rapide.h"
#include "expert/position.h"
#include "expert/vue.h"

namespace tarvine::expert {

// What the view says of one unseen card: the prior, the card itself, and
// what the opponent did at each trick that a holder of it would or would
// not have done, each weighed by the chance it already held the card then.
constexpr int NB_INDICES = 30;
using Indices = std::array<double, NB_INDICES>;
Indices indices(const Vue& v, const Inconnues& in, int k);

// The model's weights, one per trait (nullptr: those fitted, see COTES).
extern const double COTES[NB_INDICES];

// For each unseen card, the model's odds that the opponent holds it over
// the odds of the prior, raised to force / 100 and kept within e^-3 .. e^3,
// about 1/20 to 20 (a model is never sure); 1 for the other cards.
std::array<double, 32> rapports(const Vue& v, const Inconnues& in, int force,
                                const double* poids = nullptr);

// One world where the opponent's unseen cards are drawn by those odds: each
// set of them as likely as the product of its cards' odds; the stock's
// order is drawn alike.
Position tiremondecote(const Vue& v, const Inconnues& in, const std::array<double, 32>& cotes,
                       HasardRapide& h);

// The product of the odds of the opponent's unseen cards in world p.
double poidscote(const Vue& v, const Inconnues& in, const Position& p,
                 const std::array<double, 32>& cotes);

}  // namespace tarvine::expert
