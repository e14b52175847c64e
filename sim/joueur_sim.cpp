#include "joueur_sim.h"

#include <algorithm>

#include "engine/pli.h"

namespace tarvine::sim {

void tourjoueursim(Jeu& jeu, HasardRapide& hasard, const OptionsPlay& o) {
  std::array<int, 5> jouables{};
  int n = 0;
  const bool mene = jeu.ordicommence == 0;
  for (int k = 0; k < 5; ++k)
    if (!jeu.mainjoueur[k].vide() && (mene || cartejouable(jeu, k))) jouables[n++] = k;
  if (n == 0) return;
  const int choix =
      o.premier ? jouables[0] : jouables[std::min(n - 1, static_cast<int>(hasard.tirage() * n))];
  joueurjoue(jeu, choix);
}

bool evenementsim(Jeu&) { return false; }

}  // namespace tarvine::sim
