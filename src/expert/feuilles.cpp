// The search's last trick before the evaluation, with its draw weighed over
// several: there only the hands and which cards are left in the stock
// count, not their order, so each draw is the trick played once with the
// two cards drawn changed, and its value is exact, never a bound.

#include <algorithm>

#include "expert/cartes_bits.h"
#include "expert/recherche.h"
#include "expert/tirage.h"

namespace tarvine::expert {

// ab() at a position with an empty table and no trick left to search.
int Recherche::feuille(const Position& q) {
  ++noeuds;
  if (q.nbplis >= 16 || (q.main[0] | q.main[1]) == 0) return 0;
  return evalue(q);
}

// auhasard() with no trick searched past the draw: the same draws, the same
// mean or bound.
int Recherche::auhasardfeuille(const Position& p, const Position& joue1, int nombre,
                               uint64_t graine, int alpha, int beta) {
  Paires paires;
  const int n = pairesdetirage(p, nombre, graine, paires);
  if (n == 0) return feuille(joue1);
  // The cards the world's order drew, to the trick's winner then the other.
  const int g = joue1.meneur;
  const uint32_t premiere = bit(p.pioche[p.ip]), seconde = bit(p.pioche[p.ip + 1]);
  long somme = 0;
  bool dessous = false, dessus = false;
  for (int i = 0; i < n; ++i) {
    const int a = paires[static_cast<size_t>(i)][0], b = paires[static_cast<size_t>(i)][1];
    Position q = joue1;
    q.main[static_cast<size_t>(g)] =
        (q.main[static_cast<size_t>(g)] & ~premiere) | bit(p.pioche[a]);
    q.main[static_cast<size_t>(1 - g)] =
        (q.main[static_cast<size_t>(1 - g)] & ~seconde) | bit(p.pioche[b]);
    // The stock left: the face-down cards but those two, in any order.
    std::swap(q.pioche[p.ip], q.pioche[a]);
    std::swap(q.pioche[p.ip + 1], q.pioche[b == p.ip ? a : b]);
    const int v = feuille(q);
    if (v >= beta) dessus = true;
    if (v <= alpha) dessous = true;
    somme += v;
  }
  // As auhasard() weighs the draws; searched again, the values would be the
  // same, so an undecided mean is the mean.
  int m;
  moyennetirages(somme, n, dessous, dessus, alpha, beta, m);
  return m;
}

}  // namespace tarvine::expert
