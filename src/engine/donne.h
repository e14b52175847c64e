#pragma once
// Deciding who leads, dealing, drawing, and the seen-card bookkeeping.

#include "engine/jeu.h"

namespace tarvine {

void quicommence(Jeu& jeu, int16_t alterne);
void nouvelledonne(Jeu& jeu);
void tirercartes(Jeu& jeu, int16_t leader, int slotjoueur, int slotordi);
void effacetable(Jeu& jeu);

void marquevue(Jeu& jeu, const Carte& c);
bool estvue(const Jeu& jeu, const Carte& c);
int16_t brisquesvues(const Jeu& jeu);
bool ordiasept(const Jeu& jeu);

// The stock label's text for the current indexpioche.
std::string textepioche(int16_t indexpioche);

}  // namespace tarvine
