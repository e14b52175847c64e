/*
 * Records which announcements each side has made and recognises the five-card hands. In
 * annoncesfaites an entry is 0 while free and -1 once used; annoncelibre and marqueannonce share
 * that convention.
 */
#include "announcements/annonces.h"

namespace tarvine {

int indexannonce(char cle) {
  if (cle == 'Z') return 4;
  return indexcouleur(cle);
}

bool annoncelibre(const Jeu& jeu, char cle, int camp) {
  const int i = indexannonce(cle);
  // An unknown key or side reads as free, and marqueannonce ignores it, so neither indexes outside
  // the table.
  if (i < 0 || camp < 0 || camp > 1) return true;
  return jeu.annoncesfaites[i][camp] == 0;
}

void marqueannonce(Jeu& jeu, char cle, int camp) {
  const int i = indexannonce(cle);
  if (i < 0 || camp < 0 || camp > 1) return;
  jeu.annoncesfaites[i][camp] = -1;
}

bool esttarvine(const std::array<Carte, 5>& main) {
  // Five different cards of one suit, none below the jack: jack to ace.
  // An empty slot never counts.
  for (const Carte& c : main)
    if (c.vide() || c.couleur != main[0].couleur || c.rang < 4) return false;
  return true;
}

bool estquinte(const std::array<Carte, 5>& main) {
  for (const Carte& c : main)
    if (c.rang != 7 && c.rang != 8) return false;
  return true;
}

bool tarvineatout(const Jeu& jeu, int camp) {
  if (camp != 0 && camp != 1) return false;
  std::array<Carte, 5> main;
  for (int i = 0; i < 5; ++i)
    main[i] = camp == 0 ? jeu.mainjoueur[i] : static_cast<const Carte&>(jeu.mainordi[i]);
  // esttarvine has already established a single suit, so the first card's suit speaks for the
  // whole hand.
  return annoncelibre(jeu, jeu.atout(), camp) && esttarvine(main) && main[0].couleur == jeu.atout();
}

int pointsannonce(const Jeu& jeu, int base, char couleur) {
  // A mariage of 20 gives 40 in trumps.
  return couleur == jeu.atout() ? 2 * base : base;
}

}  // namespace tarvine
