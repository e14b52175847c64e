#include "expert/mondes.h"

#include <algorithm>
#include <array>

#include "expert/cartes_bits.h"

namespace tarvine::expert {

namespace {

uint32_t mainde(const Vue& v) {
  uint32_t m = 0;
  for (const Carte& c : v.main) m |= bit(code(c));
  return m;
}

// The world whose opponent holds `adverses` besides the cards it showed,
// the stock being drawn in the order of `pioche` (n cards), then the
// turned-up card while it lies on the table.
Position monde(const Vue& v, uint32_t adverses, const int* pioche, int n) {
  Position p;
  const int adv = 1 - v.camp;
  p.main[v.camp] = mainde(v);
  p.main[adv] = v.connuesadverses | adverses;
  int np = 0;
  for (int i = 0; i < n; ++i) p.pioche[np++] = static_cast<uint8_t>(pioche[i]);
  if (talonsurtable(v.indexpioche)) p.pioche[np++] = static_cast<uint8_t>(code(v.talon));
  p.np = static_cast<uint8_t>(np);
  p.ip = 0;
  p.atout = static_cast<uint8_t>(indexcouleur(v.talon.couleur));
  p.meneur = static_cast<int8_t>(v.mene ? v.camp : adv);
  p.table = static_cast<int8_t>(v.mene ? -1 : v.tableadverse);
  p.nbplis = static_cast<uint8_t>(v.nbplis);
  p.annonces = v.annonces;
  return p;
}

}  // namespace

Position tiremonde(const Vue& v, const Inconnues& in, HasardRapide& h) {
  std::array<int, 32> cartes;
  int n = 0;
  for (uint32_t m = in.cartes; m; m &= m - 1) cartes[n++] = premier(m);
  for (int i = n - 1; i > 0; --i) {
    const int j = std::min(i, static_cast<int>(h.tirage() * (i + 1)));
    std::swap(cartes[i], cartes[j]);
  }
  uint32_t adverses = 0;
  for (int i = 0; i < in.dansmainadverse; ++i) adverses |= bit(cartes[i]);
  return monde(v, adverses, cartes.data() + in.dansmainadverse, n - in.dansmainadverse);
}

long nombremondes(const Inconnues& in, long plafond) {
  const int n = nombre(in.cartes), k = in.dansmainadverse;
  long r = 1;
  // n! / k!: the choice of the k cards times the orders of the n - k others.
  for (int i = n; i > k; --i) {
    r *= i;
    if (r > plafond) return plafond;
  }
  // Divided by nothing more: C(n, k) (n - k)! = n! / k!.
  return r;
}

std::vector<Position> touslesmondes(const Vue& v, const Inconnues& in) {
  std::array<int, 32> cartes;
  int n = 0;
  for (uint32_t m = in.cartes; m; m &= m - 1) cartes[n++] = premier(m);
  const int k = in.dansmainadverse;
  std::vector<Position> r;
  // Each choice of k cards for the opponent, the rest in every order.
  std::array<bool, 32> pris{};
  std::fill(pris.begin(), pris.begin() + k, true);
  do {
    uint32_t adverses = 0;
    std::array<int, 32> reste;
    int nr = 0;
    for (int i = 0; i < n; ++i) {
      if (pris[i])
        adverses |= bit(cartes[i]);
      else
        reste[nr++] = cartes[i];
    }
    do {
      r.push_back(monde(v, adverses, reste.data(), nr));
    } while (std::next_permutation(reste.begin(), reste.begin() + nr));
  } while (std::prev_permutation(pris.begin(), pris.begin() + n));
  return r;
}

}  // namespace tarvine::expert
