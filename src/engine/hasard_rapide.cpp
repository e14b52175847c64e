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

// One step of xoshiro256**: returns the output and moves the state on.
inline uint64_t pas(uint64_t& s0, uint64_t& s1, uint64_t& s2, uint64_t& s3) {
  const uint64_t resultat = rotl(s1 * 5, 7) * 9;
  const uint64_t t = s1 << 17;
  s2 ^= s0;
  s3 ^= s1;
  s1 ^= s2;
  s0 ^= s3;
  s2 ^= t;
  s3 = rotl(s3, 45);
  return resultat;
}
}  // namespace

void HasardRapide::seme(uint64_t graine) {
  for (auto& s : s_) s = splitmix(graine);
}

inline uint64_t HasardRapide::suivant() { return pas(s_[0], s_[1], s_[2], s_[3]); }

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

namespace {
// With r = u / 2^32 for a 32-bit u, floor(r * n) is (u * n) >> 32 exactly;
// for the 32 rows of a pack that is u >> 27.
template <typename Rang>
void echange(uint64_t s[4], uint8_t* lignes, int echanges, Rang rang) {
  // The state stays in locals for the whole loop: written through the rows'
  // bytes, it would be reloaded and stored again at every draw.
  uint64_t s0 = s[0], s1 = s[1], s2 = s[2], s3 = s[3];
  for (int k = 0; k < echanges; ++k) {
    const uint64_t x = pas(s0, s1, s2, s3);
    const uint64_t a = rang(x >> 32), b = rang(x & 0xffffffffULL);
    const uint8_t v = lignes[a];
    lignes[a] = lignes[b];
    lignes[b] = v;
  }
  s[0] = s0, s[1] = s1, s[2] = s2, s[3] = s3;
}
}  // namespace

void HasardRapide::melange(uint8_t* lignes, int n, int echanges) {
  if (n == 32) return echange(s_, lignes, echanges, [](uint64_t u) { return u >> 27; });
  const uint64_t m = static_cast<uint64_t>(n);
  echange(s_, lignes, echanges, [m](uint64_t u) { return (u * m) >> 32; });
}

}  // namespace tarvine
