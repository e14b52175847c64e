/*
 * Compares candidates over weighed worlds by the gap between their values in the same world, so
 * that what a world gives to both cancels out. Suivi::ajoute() gathers these gaps pair by pair,
 * and tranche() reads them to tell whether the best one's lead is settled. departage() works apart
 * from them: it values the two leaders again and rewrites their sums.
 */
#include "expert/sequentiel.h"

#include <algorithm>
#include <cmath>

namespace tarvine::expert {

void Suivi::ajoute(int n, double poids, const std::array<double, 10>& valeurs, uint32_t present) {
  if (poids <= 0) return;
  for (int i = 0; i < n; ++i) {
    if (!(present & (1u << i))) continue;
    for (int j = i + 1; j < n; ++j) {
      if (!(present & (1u << j))) continue;
      const double d = valeurs[static_cast<size_t>(i)] - valeurs[static_cast<size_t>(j)];
      // Only i < j is stored, as i minus j; tranche() flips the sign when meilleur is the larger
      // index.
      Ecart& e = ecarts_[static_cast<size_t>(i)][static_cast<size_t>(j)];
      e.w += poids;
      e.w2 += poids * poids;
      e.s1 += poids * d;
      e.s2 += poids * d * d;
    }
  }
}

bool Suivi::tranche(int n, int meilleur, double z, double tolerance) const {
  for (int j = 0; j < n; ++j) {
    if (j == meilleur) continue;
    const int a = std::min(meilleur, j), b = std::max(meilleur, j);
    const Ecart& e = ecarts_[static_cast<size_t>(a)][static_cast<size_t>(b)];
    if (e.w <= 0) return false;
    const double signe = a == meilleur ? 1 : -1;
    const double moyenne = e.s1 / e.w;
    // Rounding can bring this just below 0; its square root would be NaN, and the test below would
    // then let the pair pass as settled.
    const double variance = std::max(0.0, e.s2 / e.w - moyenne * moyenne);
    // The worlds are weighed: as many independent ones as their weights tell.
    const double neff = e.w * e.w / e.w2;
    // Weights 1, 1 and 2 make 16 / 6, about 2.7 worlds. At 1 the division below would be by 0.
    if (neff < 2) return false;
    const double erreur = std::sqrt(variance / (neff - 1));
    if (signe * moyenne < z * erreur - tolerance) return false;
  }
  return true;
}

void departage(std::array<double, 10>& somme, int n, double poids,
               const std::vector<std::pair<Position, double>>& mondes,
               const std::function<std::optional<double>(const Position&, int)>& valeur) {
  if (n < 2 || poids <= 0) return;
  int a = 0, b = 1;
  if (somme[1] > somme[0]) std::swap(a, b);
  for (int i = 2; i < n; ++i) {
    if (somme[static_cast<size_t>(i)] > somme[static_cast<size_t>(a)]) {
      b = a;
      a = i;
    } else if (somme[static_cast<size_t>(i)] > somme[static_cast<size_t>(b)]) {
      b = i;
    }
  }
  double w = 0, ecart = 0;
  for (const auto& [p, pw] : mondes) {
    const std::optional<double> va = valeur(p, a), vb = valeur(p, b);
    if (!va || !vb) continue;
    w += pw;
    ecart += pw * (*va - *vb);
  }
  if (w <= 0) return;
  const size_t ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
  // Sums of 120 and 110 with poids 10 and a mean gap of -0.4 become 113 and 117: the total is kept
  // and the order turns.
  const double moyenne = (somme[ia] + somme[ib]) / 2;
  somme[ia] = moyenne + poids * ecart / w / 2;
  somme[ib] = moyenne - poids * ecart / w / 2;
}

}  // namespace tarvine::expert
