#pragma once
// The network's value for one that reads no card (Reseau::cartes false, as
// the one fitted): what sortiereseau() gives, the same float for float,
// read straight from the traits without the card inputs.

#include "expert/reseau.h"
#include "expert/traits_entiers.h"

namespace tarvine::expert {

// signe: +1 when camp 1 leads, else -1 (the traits are read from the leader's side).
float sortiesanscartes(const TraitsEntiers& t, int signe, const Reseau& r);

}  // namespace tarvine::expert
