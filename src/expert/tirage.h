#pragma once
// The next draw of a world as neither side can know it: the two cards the
// stock gives after a trick, chosen among its face-down cards instead of
// the world's own order, for the search to weigh each alike.

#include <array>
#include <cstdint>

#include "expert/position.h"

namespace tarvine::expert {

constexpr int MAX_TIRAGES = 16;

// Up to n copies of p whose next two face-down cards differ: every pair
// when there are no more than n, otherwise n pairs chosen from the seed.
// The other face-down cards keep their order, so that the same cards drawn
// always leave the same stock. None when the next draw is not in doubt
// (the stock used up, or one face-down card left beside the turned-up one).
int tirages(const Position& p, int n, uint64_t graine, std::array<Position, MAX_TIRAGES>& out);

// The same draws as the places in p.pioche of the two cards drawn next.
using Paires = std::array<std::array<uint8_t, 2>, MAX_TIRAGES>;
int pairesdetirage(const Position& p, int n, uint64_t graine, Paires& out);

// The mean of n draws' values summed to somme, searched within [alpha,
// beta], in v: rounded, or, when every value only bounds its draw from the
// same side (dessus: some are lower bounds at beta or above; dessous: upper
// bounds at alpha or below) and their mean lies beyond the window, that
// bound. False when the bounds leave the mean undecided: the draws outside
// the window must then be searched again whole (v is their rounded mean).
bool moyennetirages(long somme, int n, bool dessous, bool dessus, int alpha, int beta, int& v);

}  // namespace tarvine::expert
