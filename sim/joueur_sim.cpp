#include "joueur_sim.h"

#include <algorithm>
#include <vector>

#include "announcements/annonces.h"
#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "engine/pli.h"
#include "expert/decision_jeu.h"

namespace tarvine::sim {

namespace {

// Selects the slots and presses "Annoncer..." twice, as the player does.
void annonce(Jeu& jeu, const std::vector<int>& slots) {
  annoncejoueur(jeu);
  for (int k : slots) basculeselection(jeu, k);
  annoncejoueur(jeu);
}

int slotde(const Jeu& jeu, int16_t rang, char couleur) {
  for (int k = 0; k < 5; ++k)
    if (jeu.mainjoueur[k] == Carte{rang, couleur}) return k;
  return -1;
}

}  // namespace

bool echangesim(Jeu& jeu) {
  const int k = slotde(jeu, 1, jeu.atout());
  if (k < 0) return false;  // the exchange itself knows when it is allowed
  echangesept(jeu, k);
  return jeu.mainjoueur[k].rang != 1;
}

bool annoncesim(Jeu& jeu) {
  if (jeu.donneencours != -1) return false;
  const std::vector<int> tout = {0, 1, 2, 3, 4};
  if (esttarvine(jeu.mainjoueur) && annoncelibre(jeu, jeu.mainjoueur[0].couleur, 0)) {
    annonce(jeu, tout);
    return true;
  }
  if (estquinte(jeu.mainjoueur) && annoncelibre(jeu, 'Z', 0)) annonce(jeu, tout);
  for (char couleur : COULEURS) {
    if (!annoncelibre(jeu, couleur, 0)) continue;
    const int valet = slotde(jeu, 4, couleur), dame = slotde(jeu, 5, couleur),
              roi = slotde(jeu, 6, couleur), as = slotde(jeu, 8, couleur);
    if (dame < 0 || roi < 0) continue;
    std::vector<int> slots = {dame, roi};
    if (valet >= 0) slots.push_back(valet);
    if (valet >= 0 && as >= 0) slots.push_back(as);
    annonce(jeu, slots);
  }
  return false;
}

namespace {

// The Expert on the player's side: it takes the turned-up card with the trump
// seven as soon as it may, announces a tarvine at once, chooses its card and
// announces what that card completes before playing it.
void tourexpertsim(Jeu& jeu) {
  echangesim(jeu);
  if (esttarvine(jeu.mainjoueur) && annoncelibre(jeu, jeu.mainjoueur[0].couleur, 0)) {
    annonce(jeu, {0, 1, 2, 3, 4});
    return;
  }
  const expert::Decision d = decisionexpert(jeu, 0);
  for (const auto& slots : expert::annoncesavec(expert::vuede(jeu, 0), d.slot)) annonce(jeu, slots);
  if (jeu.donneencours != -1) return;
  const bool mene = jeu.ordicommence == 0;
  auto jouable = [&](int k) {
    return k >= 0 && k < 5 && !jeu.mainjoueur[k].vide() && (mene || cartejouable(jeu, k));
  };
  int k = d.slot;
  for (int i = 0; i < 5 && !jouable(k); ++i) k = i;
  if (jouable(k)) joueurjoue(jeu, k);
}

}  // namespace

void tourjoueursim(Jeu& jeu, HasardRapide& hasard, const OptionsPlay& o) {
  if (o.expert) {
    tourexpertsim(jeu);
    return;
  }
  if (o.exchange) echangesim(jeu);
  if (o.announce && annoncesim(jeu)) return;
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

bool evenementsim(Jeu& jeu, const OptionsPlay& o) {
  if (!pauseseptencours(jeu)) return false;
  if ((o.exchange || o.expert) && echangesim(jeu)) return true;  // the drop also ends the pause
  if (!jeu.table.timer3actif) annulesept(jeu);                   // no time limit: press "Terminer"
  timer3(jeu);
  return true;
}

}  // namespace tarvine::sim
