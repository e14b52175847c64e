#pragma once
// Just enough JSON writing for one-line events.

#include <string>
#include <vector>

#include "engine/carte.h"

namespace tarvine::sim {

std::string chaine(const std::string& s);
std::string carte(const Carte& c);
std::string cartes(const std::vector<Carte>& v);
std::string camp(int c);  // "joueur" or "ordi"

}  // namespace tarvine::sim
