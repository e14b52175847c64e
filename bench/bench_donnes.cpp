// Whole deals through the game core, played as tarvine-sim plays them.

#include <benchmark/benchmark.h>

#include <sstream>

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

// The shuffle's 20 000 draws and 10 000 exchanges, as a deal makes them.
void BM_Melange(benchmark::State& state) {
  tarvine::HasardRapide h(1);
  std::array<uint8_t, 32> p{};
  for (int i = 0; i < 32; ++i) p[i] = static_cast<uint8_t>(i);
  std::array<uint8_t, 2000> r{};
  for (auto _ : state) {
    for (int lot = 0; lot < 10; ++lot) {
      h.tiragesentiers(r.data(), 2000, 32);
      for (int n = 0; n < 1000; ++n) std::swap(p[r[2 * n]], p[r[2 * n + 1]]);
    }
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Melange)->Unit(benchmark::kMicrosecond);

}  // namespace
