#pragma once
// The worlds a decision weighs: the cards a side cannot see dealt between
// the opponent's hand and the stock, drawn at random or, when few remain,
// every one of them.

#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/position.h"
#include "expert/vue.h"

namespace tarvine::expert {

// One world drawn at random among those that fit the view.
Position tiremonde(const Vue& v, const Inconnues& in, HasardRapide& h);

// How many worlds fit the view: the opponent's unseen cards chosen among
// the unknown ones, the rest in every drawing order. Saturates at `plafond`.
long nombremondes(const Inconnues& in, long plafond);

// Every world that fits the view, each once.
std::vector<Position> touslesmondes(const Vue& v, const Inconnues& in);

}  // namespace tarvine::expert
