#include "expert/inference.h"

#include <algorithm>

#include "expert/cartes_bits.h"

namespace tarvine::expert {

double vraisemblance(const Vue& v, const Position& p, int oubli) {
  double l = 1.0;
  if (oubli >= 100) return l;
  const double o = std::max(0, oubli) / 100.0;
  const int adv = 1 - v.camp;
  // Each queen or king the opponent put down in a suit it has not announced
  // (it cannot have announced it later: every combination holds both): it
  // did not hold the other one then. Holding it now, it drew it since, one
  // of the draws that replaced the cards of the hand it had then.
  for (int k = 0; k < 32; ++k) {
    const int pli = v.pliadverse[static_cast<size_t>(k)];
    const int s = couleur(k), r = rang(k);
    if (pli <= 0 || (r != 5 && r != 6) || (v.annonces[adv] & (1u << s))) continue;
    const int autre = s * 8 + (r == 5 ? 6 : 5) - 1;
    if (!(p.main[adv] & bit(autre))) continue;
    const int tirages = std::max(0, std::min(v.nbplis, 11) - (pli - 1));
    l *= o + (1 - o) * std::min(tirages, 5) / 5.0;
  }
  return l;
}

}  // namespace tarvine::expert
