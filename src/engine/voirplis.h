#pragma once
// The two trick viewers, seen from the game: which cards each one shows, and
// the answer when a side has not won a trick yet.

#include <string>
#include <vector>

#include "engine/dimensions.h"
#include "engine/jeu.h"

namespace tarvine {

// Width of the window of the player's tricks for this many cards (see
// ECART_COLONNES).
double largeurmesplis(int nbcartes);

// The picture files of the player's won cards, in the order won.
std::vector<std::string> fichiersmesplis(const Jeu& jeu);
// The computer's last trick: the card it stored last, then the one before.
std::vector<std::string> fichierssonpli(const Jeu& jeu);

// "Consulter vos Plis": during a deal, the player's won cards, or the message
// that there are none yet. Nothing outside a deal.
void voirmesplis(Jeu& jeu);
// "Consulter le dernier Pli adverse": the same for the computer's last trick.
void voirsonpli(Jeu& jeu);

}  // namespace tarvine
