#include "engine/hasard_rapide.h"

#include <chrono>
#include <ctime>

namespace tarvine {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void HasardRapide::seme(uint64_t graine) {
  for (auto& s : s_) s = splitmix(graine);
}

inline uint64_t HasardRapide::suivant() {
  const uint64_t resultat = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return resultat;
}

double HasardRapide::tirage() { return static_cast<double>(suivant() >> 11) * 0x1.0p-53; }


void HasardRapide::reseme() {
  if (fige_) return;
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  const auto secondes = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  // Mix in the steady clock too, so two deals in the same second differ.
  const auto tic = std::chrono::steady_clock::now().time_since_epoch().count();
  seme(static_cast<uint64_t>(secondes) ^ (static_cast<uint64_t>(tic) << 17));
}

}  // namespace tarvine

namespace tarvine {

// With r = u / 2^32 for a 32-bit u, floor(r * m) is (u * m) >> 32 exactly.
void HasardRapide::tiragesentiers(uint8_t* r, int n, int m) {
  const uint64_t mm = static_cast<uint64_t>(m);
  int i = 0;
  for (; i + 1 < n; i += 2) {
    const uint64_t x = suivant();
    r[i] = static_cast<uint8_t>(((x >> 32) * mm) >> 32);
    r[i + 1] = static_cast<uint8_t>(((x & 0xffffffffULL) * mm) >> 32);
  }
  if (i < n) r[i] = static_cast<uint8_t>(((suivant() >> 32) * mm) >> 32);
}

}  // namespace tarvine
