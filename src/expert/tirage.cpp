#include "expert/tirage.h"

#include <algorithm>
#include <cmath>

namespace tarvine::expert {

namespace {

uint64_t suivant(uint64_t& x) {
  x += 0x9e3779b97f4a7c15ULL;
  uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// p with face-down cards a and b (indices) drawn next, the others after in
// their order, the turned-up card last.
Position avec(const Position& p, int a, int b) {
  Position q = p;
  // Those before the first of a and b move two places on, those between
  // them one, those after it stay.
  const int bas = std::min(a, b), haut = std::max(a, b);
  for (int j = p.ip + 2; j <= haut; ++j) q.pioche[j] = p.pioche[j - 2 + (j >= bas + 2)];
  q.pioche[p.ip] = p.pioche[a];
  q.pioche[p.ip + 1] = p.pioche[b];
  return q;
}

}  // namespace

int pairesdetirage(const Position& p, int n, uint64_t graine, Paires& out) {
  n = std::min(n, MAX_TIRAGES);
  const int faces = p.np - 1 - p.ip;  // face-down cards, the turned-up one last
  if (faces < 2 || n <= 0) return 0;
  int k = 0;
  if (faces * (faces - 1) <= n) {
    for (int a = p.ip; a < p.np - 1; ++a)
      for (int b = p.ip; b < p.np - 1; ++b)
        if (a != b) out[k++] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
    return k;
  }
  // Distinct pairs drawn from the seed.
  std::array<int, MAX_TIRAGES> vus{};
  uint64_t x = graine;
  while (k < n) {
    const int a = p.ip + static_cast<int>(suivant(x) % static_cast<uint64_t>(faces));
    int b = p.ip + static_cast<int>(suivant(x) % static_cast<uint64_t>(faces - 1));
    if (b >= a) ++b;
    const int cle = a * 32 + b;
    if (std::find(vus.begin(), vus.begin() + k, cle) != vus.begin() + k) continue;
    vus[k] = cle;
    out[k++] = {static_cast<uint8_t>(a), static_cast<uint8_t>(b)};
  }
  return k;
}

int tirages(const Position& p, int n, uint64_t graine, std::array<Position, MAX_TIRAGES>& out) {
  Paires paires;
  const int k = pairesdetirage(p, n, graine, paires);
  for (int i = 0; i < k; ++i) out[i] = avec(p, paires[i][0], paires[i][1]);
  return k;
}

bool moyennetirages(long somme, int n, bool dessous, bool dessus, int alpha, int beta, int& v) {
  v = static_cast<int>(std::lround(static_cast<double>(somme) / n));
  if (!dessous && !dessus) return true;
  // Lower bounds whose mean is above the window, or upper ones below it.
  const int plancher = static_cast<int>(std::floor(static_cast<double>(somme) / n));
  const int plafond = static_cast<int>(std::ceil(static_cast<double>(somme) / n));
  if (!dessous && plancher >= beta) {
    v = plancher;
    return true;
  }
  if (!dessus && plafond <= alpha) {
    v = plafond;
    return true;
  }
  return false;
}

}  // namespace tarvine::expert
