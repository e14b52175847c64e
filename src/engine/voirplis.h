#pragma once
// The two trick viewers, seen from the game: which cards each one shows, and
// the answer when a side has not won a trick yet.

#include <functional>
#include <string>
#include <vector>

#include "engine/jeu.h"

namespace tarvine {

// Window of the player's tricks: cards in columns 360 twips apart, two to a
// column, and the last column shown whole; tall enough for the whole of the
// lower card (a card is 2434 twips tall).
constexpr double ECART_COLONNES = 360;
constexpr double ECART_RANGEES = 960;
constexpr double HAUTEUR_MESPLIS = ECART_RANGEES + 2434;
double largeurmesplis(int nbcartes);

// The picture files of the player's won cards, in the order won.
std::vector<std::string> fichiersmesplis(const Jeu& jeu);
// The computer's last trick: the card it stored last, then the one before.
std::vector<std::string> fichierssonpli(const Jeu& jeu);

// Opens a viewer on these picture files and returns when it is closed.
using MontrePlis = std::function<void(const std::vector<std::string>& fichiers)>;

// "Consulter vos Plis": during a deal, the player's won cards, or the message
// that there are none yet. Nothing outside a deal.
void voirmesplis(Jeu& jeu, const MontrePlis& montre);
// "Consulter le dernier Pli adverse": the same for the computer's last trick.
void voirsonpli(Jeu& jeu, const MontrePlis& montre);

}  // namespace tarvine
