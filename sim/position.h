#pragma once
// A position of a deal given to tarvine-sim as JSON: the hands, the
// turned-up card, the stock, the seen cards, the announcements and the trick.

#include <string>

#include "engine/jeu.h"
#include "lecture_json.h"

namespace tarvine::sim {

// Puts the position into the game state. Returns false, with a message that
// names the field, when a field is missing or malformed or when the cards
// break the rules of the pack (a bad card name, a card in two places).
bool lireposition(const ValeurJson& position, Jeu& jeu, std::string& erreur);

}  // namespace tarvine::sim
