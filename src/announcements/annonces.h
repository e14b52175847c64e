#pragma once
// The announcement records of both sides and the trump tarvine.

#include "engine/jeu.h"

namespace tarvine {

// Index of an announcement key in annoncesfaites: 0..3 for the suit letters
// C, H, P, T, 4 for the quinte "Z"; -1 for any other key.
int indexannonce(char cle);

// True if the side (0 the player, 1 the computer) has not yet announced under the key.
bool annoncelibre(const Jeu& jeu, char cle, int camp);
// Records that the side announced under the key.
void marqueannonce(Jeu& jeu, char cle, int camp);

// True if the hand of the side is the jack, queen, king, ten and ace of
// trumps and that side has not announced in trumps.
bool tarvineatout(const Jeu& jeu, int camp);

// The five cards are a tarvine: one suit, jack to ace.
bool esttarvine(const std::array<Carte, 5>& main);
// The five cards are all tens and aces.
bool estquinte(const std::array<Carte, 5>& main);

// Points of a mariage, tierce or quarteron: doubled in trumps.
int pointsannonce(const Jeu& jeu, int base, char couleur);

}  // namespace tarvine
