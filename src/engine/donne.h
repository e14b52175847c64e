#pragma once
// Deciding who leads, dealing, drawing, and the seen-card bookkeeping.

#include "engine/jeu.h"

namespace tarvine {

void quicommence(Jeu& jeu, int16_t alterne);
void nouvelledonne(Jeu& jeu);
void tirercartes(Jeu& jeu, int16_t leader, int slotjoueur, int slotordi);
void effacetable(Jeu& jeu);
// The table's empty look between two deals: backs on the card pictures, empty
// trick places and the labels at rest; what is visible stays so.
void tablerepos(Jeu& jeu);

// A new pack: the rows in identity order, no card seen.
void paquetneuf(Jeu& jeu);

// The cards seen by the computer: played, announced, shown.
inline void marquevue(Jeu& jeu, const Carte& c) {
  if (const int id = identitecarte(c); id >= 0) jeu.vues |= 1u << id;
}
inline bool estvue(const Jeu& jeu, const Carte& c) {
  const int id = identitecarte(c);
  return id >= 0 && (jeu.vues >> id & 1u) != 0;
}
int16_t brisquesvues(const Jeu& jeu);
bool ordiasept(const Jeu& jeu);

// The stock label's text for the current indexpioche.
std::string textepioche(int16_t indexpioche);

}  // namespace tarvine
