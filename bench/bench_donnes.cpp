// Whole deals through the game core, played as tarvine-sim plays them, beside
// the yardstick they are read against: a plain shuffle loop, the least a
// deal's shuffle can cost. Whole deals are reported as a multiple of it:
//
//   bench_donnes --benchmark_filter='Donnes|Simple' --benchmark_repetitions=5
//
// then (time of one deal, BM_DonnesCompletes / 1000) / (time of BM_MelangeSimple).

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <utility>

#include "partie_sim.h"

namespace {

void BM_DonnesCompletes(benchmark::State& state) {
  tarvine::sim::OptionsPlay o;
  o.seed = 42;
  o.deals = state.range(0);
  o.level = 3;
  long total = 0;
  for (auto _ : state) {
    std::ostringstream sortie, erreurs;
    tarvine::sim::PartieSim partie(o, sortie);
    partie.joue(erreurs);
    total += partie.donnes;
    ++o.seed;
  }
  state.counters["donnes/s"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DonnesCompletes)->Arg(1000)->Unit(benchmark::kMillisecond);

// The yardstick: 10 000 exchanges of two of 32 rows, each pair drawn from one
// output of a xoshiro256** kept in locals, written as plainly as it goes.
void BM_MelangeSimple(benchmark::State& state) {
  uint64_t s[4] = {0x9e3779b97f4a7c15ULL, 0xbf58476d1ce4e5b9ULL, 0x94d049bb133111ebULL, 1};
  auto rotl = [](uint64_t x, int k) { return (x << k) | (x >> (64 - k)); };
  std::array<uint8_t, 32> p{};
  for (int i = 0; i < 32; ++i) p[i] = static_cast<uint8_t>(i);
  for (auto _ : state) {
    for (int n = 0; n < 10000; ++n) {
      const uint64_t x = rotl(s[1] * 5, 7) * 9;
      const uint64_t t = s[1] << 17;
      s[2] ^= s[0];
      s[3] ^= s[1];
      s[1] ^= s[2];
      s[0] ^= s[3];
      s[2] ^= t;
      s[3] = rotl(s[3], 45);
      std::swap(p[x >> 59], p[(x & 0xffffffffULL) >> 27]);
    }
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_MelangeSimple)->Unit(benchmark::kMicrosecond);

// The shuffle of a deal, through the game's generator.
void BM_Melange(benchmark::State& state) {
  tarvine::HasardRapide h(1);
  std::array<uint8_t, 32> p{};
  for (int i = 0; i < 32; ++i) p[i] = static_cast<uint8_t>(i);
  for (auto _ : state) {
    h.melange(p.data(), 32, 10000);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Melange)->Unit(benchmark::kMicrosecond);

}  // namespace
