#pragma once
// The opponent's past plays read by a model of the Expert's own play: at
// each trick played while the stock lasted, it chose among the cards it held
// then by a softmax over a few traits of each card (its points, trumps, a
// master card, the shortest suit, what it takes or gives, an announcement,
// a mariage given up), their weights fitted by maximum likelihood on the
// Expert's deals against itself, where every hand is known. A share of its
// choices is spread evenly. Its hands at the past tricks are drawn as in
// modele_adverse.h.

#include <functional>
#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/modele_adverse.h"
#include "expert/position.h"
#include "expert/vue.h"

namespace tarvine::expert {

// The traits of card c for a player holding `main` (c among them), the
// card led to it (-1 when it leads), the cards played before this trick,
// the announcements it made before it and the trump suit: twelve when it
// leads, twelve more when it answers.
constexpr int NB_TRAITS_JEU = 24;
void traitsjeu(uint32_t main, int c, int menee, uint32_t avant, uint8_t faites, int atout,
               double* x);

// The weights fitted on the Expert's own deals.
extern const double JEU[NB_TRAITS_JEU];

// The chance that such a player, holding `main`, plays `jouee` (its softmax
// alone, without the even share).
double chancejeu(uint32_t main, int jouee, int menee, uint32_t avant, uint8_t faites, int atout,
                 const double* poids);

// How well world p explains the opponent's plays so far, averaged over
// `histoires` hands drawn for its past tricks, `plancher` of each choice
// spread evenly; the card it led to the current trick read on the world's
// hand itself, `plancherlu` of it spread evenly (histoires 0: that card alone).
double explicationjeu(const Vue& v, const Position& p, const double* poids, double plancher,
                      double plancherlu, int histoires, HasardRapide& h);

// `garder` worlds among `garder * candidats` drawn by `tire`, resampled by
// explicationjeu as mondeslus does by explication.
std::vector<MondePese> mondesjeu(const Vue& v, int garder, int candidats, double plancher,
                                 double plancherlu, int histoires, HasardRapide& h,
                                 const std::function<Position()>& tire);

}  // namespace tarvine::expert
