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

void BM_Melange(benchmark::State& state) {
  tarvine::HasardRapide h(1);
  std::array<int16_t, 32> p{};
  for (int i = 0; i < 32; ++i) p[i] = static_cast<int16_t>(i);
  for (auto _ : state) {
    for (int n = 0; n < 10000; ++n) {
      const int a = std::min(static_cast<int>(h.tirage() * 32), 31);
      const int b = std::min(static_cast<int>(h.tirage() * 32), 31);
      std::swap(p[a], p[b]);
    }
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_Melange)->Unit(benchmark::kMicrosecond);

}  // namespace
