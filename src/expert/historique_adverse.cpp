/*
 * Turns a side's view, which records for each card the trick it fell in, into a record by trick,
 * and dates the opponent's announcements in it. faitesavant() then reads those dates back as the
 * mask annonceavec() expects for a given trick.
 */
#include "expert/historique_adverse.h"

#include <algorithm>

#include "expert/cartes_bits.h"

namespace tarvine::expert {

Historique historique(const Vue& v) {
  Historique r;
  r.nbplis = std::min(v.nbplis, 16);
  r.sienne = cartesparpli(v.pliadverse, r.nbplis);
  r.autre = cartesparpli(v.plipropre, r.nbplis);
  const int adv = 1 - v.camp;
  for (int t = 2; t <= 16; ++t) {
    const size_t i = static_cast<size_t>(t);
    r.avant[i] = r.avant[i - 1] | bit(r.sienne[i - 1]) | bit(r.autre[i - 1]);
  }
  for (int t = 1; t <= r.nbplis; ++t)
    r.mene[static_cast<size_t>(t)] = (v.menesadverses >> (t - 1)) & 1u;
  for (int s = 0; s < 4; ++s) {
    if (!(v.annonces[adv] & (1u << s))) continue;
    int premiere = 99;
    for (int rg : {4, 5, 6, 8}) {
      const int t = v.pliadverse[static_cast<size_t>(s * 8 + rg - 1)];
      if (t >= 1) premiere = std::min(premiere, t);
    }
    // Announced with no card of it played yet cannot be: read as before all.
    r.annonce[static_cast<size_t>(s)] = static_cast<int8_t>(premiere == 99 ? 1 : premiere);
  }
  r.quinte = v.annonces[adv] & 0x10;
  return r;
}

uint8_t faitesavant(const Historique& hi, int t) {
  uint8_t m = hi.quinte;
  // The test is strict: an announcement dated 5 is still open at trick 5, where the model must see
  // it as possible, and counts as made from trick 6.
  for (int s = 0; s < 4; ++s)
    if (hi.annonce[static_cast<size_t>(s)] > 0 && hi.annonce[static_cast<size_t>(s)] < t)
      m |= static_cast<uint8_t>(1u << s);
  return m;
}

}  // namespace tarvine::expert
