#pragma once
// The opponent's past plays read as a reasonable player's: at each trick
// played while the stock lasted, it chose among the cards it held then by a
// softmax over what each was worth in that trick alone (the points it took
// or gave, an announcement it made, a trump spent), a share of its choices
// spread evenly since it is never quite that player. Its hand at a past
// trick is not fixed by a world: its current hand, plus the cards it played
// since, less the ones it drew since, which are unknown and drawn at random.

#include <functional>
#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/expert.h"
#include "expert/position.h"
#include "expert/vue.h"

namespace tarvine::expert {

struct ModeleAdverse {
  double temperature = 16;  // points: how sharply it prefers the better card
  double plancher = 0.3;    // the share of its choices spread evenly over its cards
  double atout = 32;        // what spending a trump to answer costs it, in points
  double brisque = 7;       // leading, what each point of the card led risks
  double atoutmene = 20;    // and what leading a trump costs it
  double mariage = 15;      // what giving up a mariage that may still come costs it
  int histoires = 4;        // hands at the past tricks drawn per world
  bool courant = true;      // the card it led to the current trick read too
};

// The model the Expert's settings describe.
ModeleAdverse modelede(const Reglages& r);

// How well world p explains the opponent's plays so far: the likelihood
// of its cards, averaged over `histoires` hands drawn for its past tricks
// (up to a constant factor common to the worlds of the view).
double explication(const Vue& v, const Position& p, const ModeleAdverse& m, HasardRapide& h);

// A world kept and the weight it is searched with.
struct MondePese {
  Position monde;
  double poids = 1;
};

// `garder` worlds among `garder * candidats` drawn by `tire`, resampled by
// explication: each kept once, the number of times it was drawn its weight.
std::vector<MondePese> mondeslus(const Vue& v, int garder, int candidats, const ModeleAdverse& m,
                                 HasardRapide& h, const std::function<Position()>& tire);

// The same by any reading: `garder` worlds among `garder * candidats` drawn
// by `tire`, each weighed by `explique` as it is drawn, then resampled.
std::vector<MondePese> reechantillonne(int garder, int candidats, HasardRapide& h,
                                       const std::function<Position()>& tire,
                                       const std::function<double(const Position&)>& explique);

}  // namespace tarvine::expert
