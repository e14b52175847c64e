#pragma once
// How well a world explains what the opponent did, under a simple model of
// a reasonable player: it announces the combination that the card it puts
// down completes, since the points are there to take.

#include "expert/position.h"
#include "expert/vue.h"

namespace tarvine::expert {

// The likelihood (0..1) of the opponent's visible actions in world p, at
// the side's turn. `oubli` is the chance (%) that a reasonable player leaves
// unannounced a mariage it could have announced with the card it played.
double vraisemblance(const Vue& v, const Position& p, int oubli);

}  // namespace tarvine::expert
