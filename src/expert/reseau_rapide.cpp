#include "expert/reseau_rapide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "expert/recherche.h"

namespace tarvine::expert {

namespace {

// Four hidden units at a time. Each unit adds its inputs in the order of
// sortiereseau(), so its sums round alike.
using Quatre = float __attribute__((vector_size(16)));
using QuatreEntiers = int __attribute__((vector_size(16)));

inline Quatre charge(const float* x) {
  Quatre v;
  std::memcpy(&v, x, sizeof v);
  return v;
}

constexpr size_t TIRAGES = NB_DENSES + 4 * 32 + 10;  // the inputs of the draws left, 0 to 11

template <int N>
float sortie(const TraitsEntiers& t, int signe, const Reseau& r) {
  constexpr int B = N / 4;
  Quatre h[B > 0 ? B : 1];
#pragma GCC unroll 8
  for (int b = 0; b < B; ++b) h[b] = charge(r.biais.data() + 4 * b);
  float v = r.constante;
  const Traits& poids = poidsevaluation();
  const double part = t.tirages / 11.0;
  // The inputs not at 0, in order: one at 0 adds nothing to any sum.
  uint32_t nonnuls = 0;
  for (size_t i = 0; i < NB_TRAITS; ++i) nonnuls |= static_cast<uint32_t>(t.d[i] != 0) << i;
  const auto entree = [&](size_t i, float xi) {
    const float* w = r.entree[i].data();
#pragma GCC unroll 8
    for (int b = 0; b < B; ++b) h[b] += xi * charge(w + 4 * b);
    v += xi * (r.lineaire[i] + static_cast<float>(poids[i]));
  };
  for (uint32_t m = nonnuls; m; m &= m - 1) {
    const auto i = static_cast<size_t>(std::countr_zero(m));
    entree(i, static_cast<float>(signe * t.d[i]));
  }
  if (t.tirages > 0)
    for (uint32_t m = nonnuls; m; m &= m - 1) {
      const auto i = static_cast<size_t>(std::countr_zero(m));
      entree(NB_TRAITS + i, static_cast<float>(signe * (t.d[i] * part)));
    }
  // The draws left come last.
  const size_t i = TIRAGES + static_cast<size_t>(std::min(t.tirages, 11));
  v += r.lineaire[i];
#pragma GCC unroll 8
  for (int b = 0; b < B; ++b) h[b] += charge(r.entree[i].data() + 4 * b);
#pragma GCC unroll 8
  for (int b = 0; b < B; ++b) {
    // Rectified: h where above 0, else 0.
    const Quatre a =
        reinterpret_cast<Quatre>(reinterpret_cast<QuatreEntiers>(h[b]) & (h[b] > 0.0f));
    const Quatre s = charge(r.sortie.data() + 4 * b) * a;
    for (int j = 0; j < 4; ++j) v += s[j];
  }
  return v;
}

}  // namespace

float sortiesanscartes(const TraitsEntiers& t, int signe, const Reseau& r) {
  if (r.cachees == 0) return sortie<0>(t, signe, r);
  return r.cachees <= 16 ? sortie<16>(t, signe, r) : sortie<MAX_CACHEES>(t, signe, r);
}

}  // namespace tarvine::expert
