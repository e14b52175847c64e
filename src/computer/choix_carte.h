#pragma once
// Which card the computer's turn plays: the three lowest values among the
// cards it may play, and the level's dose of chance between them.

#include <array>

#include "engine/jeu.h"

namespace tarvine {

constexpr int AUCUNE = -1;

struct Choix {
  int meilleure = AUCUNE;
  int deuxieme = AUCUNE;
  int troisieme = AUCUNE;
};

// The slots the computer may play now: any card when it leads, the cards
// the rule accepts when it answers the player's card.
std::array<bool, 5> cartespermises(const Jeu& jeu);

// The slots of the lowest, second lowest and third lowest values among the
// permitted ones; among equal values the lowest slot comes first, and an
// empty slot (99) is never taken.
Choix cherchecartes(const Jeu& jeu, const std::array<bool, 5>& permises);

// The level's choice: Confirmé always plays the best card, Amateur and
// Débutant sometimes the second or third. Reseeds the random source first.
int choixniveau(Jeu& jeu, const Choix& choix);

}  // namespace tarvine
