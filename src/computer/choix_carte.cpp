/*
 * Picks the computer's slot in three steps: cartespermises filters the hand, cherchecartes ranks
 * the permitted slots by the valeurcarte stored in them, and choixniveau draws between the slots
 * found. The values must therefore be set beforehand. With no slot permitted the result is AUCUNE.
 */
#include "computer/choix_carte.h"

#include <cmath>

#include "engine/pli.h"

namespace tarvine {

std::array<bool, 5> cartespermises(const Jeu& jeu) {
  std::array<bool, 5> permises{};
  const bool mene = jeu.ordicommence != 0;
  for (int k = 0; k < 5; ++k)
    permises[k] = !jeu.mainordi[k].vide() && (mene || cartejouable(jeu, k) != 0);
  return permises;
}

Choix cherchecartes(const Jeu& jeu, const std::array<bool, 5>& permises) {
  auto cherche = [&](int sauf1, int sauf2) {
    int slot = AUCUNE;
    int borne = 99;
    for (int k = 0; k < 5; ++k) {
      if (!permises[k] || k == sauf1 || k == sauf2) continue;
      if (jeu.mainordi[k].valeurcarte < borne) {
        slot = k;
        borne = jeu.mainordi[k].valeurcarte;
      }
    }
    return slot;
  };
  Choix c;
  c.meilleure = cherche(AUCUNE, AUCUNE);
  if (c.meilleure != AUCUNE) c.deuxieme = cherche(c.meilleure, AUCUNE);
  if (c.deuxieme != AUCUNE) c.troisieme = cherche(c.meilleure, c.deuxieme);
  return c;
}

namespace {
// A draw from 1 to 10.
int tire(Jeu& jeu) { return static_cast<int>(std::floor(10 * jeu.hasard.tirage())) + 1; }
}  // namespace

int choixniveau(Jeu& jeu, const Choix& choix) {
  jeu.hasard.reseme();
  if (jeu.niveau == 2) {
    if (choix.deuxieme != AUCUNE && tire(jeu) < 8) return choix.deuxieme;
  } else if (jeu.niveau == 1) {
    if (choix.troisieme != AUCUNE) {
      // With an even draw the third card is played 5 times in 10, the second in half of the
      // remaining cases (25%), and the best in the last 25%.
      if (tire(jeu) < 6) return choix.troisieme;
      if (tire(jeu) < 6) return choix.deuxieme;
    } else if (choix.deuxieme != AUCUNE) {
      if (tire(jeu) < 8) return choix.deuxieme;
    }
  }
  return choix.meilleure;
}

}  // namespace tarvine
