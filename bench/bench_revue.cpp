// The review of a whole deal: the replay and the Expert's judgement of each
// card the player played, over 200 deals of a random player against the
// third level. Beside it, the yardstick: the Expert deciding each of those
// cards, as the fourth level's turn does. p50 and p95 per deal, in ms of the
// thread's processor time (one core, whatever else the machine runs).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <sstream>
#include <vector>

#include "partie_sim.h"
#include "review/enregistreur.h"
#include "review/revue.h"

namespace {

using namespace tarvine;

const std::vector<Deroulement>& deals() {
  static const std::vector<Deroulement> d = [] {
    sim::OptionsPlay o;
    o.seed = 1;
    o.deals = 200;
    o.level = 3;
    std::ostringstream out, err;
    sim::PartieSim p(o, out);
    JournalDeroulements j(p.jeu());
    p.espion = &j;
    p.joue(err);
    return j.deroulements;
  }();
  return d;
}

const std::vector<std::vector<DecisionAJuger>>& decisions() {
  static const std::vector<std::vector<DecisionAJuger>> r = [] {
    std::vector<std::vector<DecisionAJuger>> x;
    for (const Deroulement& d : deals()) {
      x.emplace_back();
      decisionsde(d, x.back());
    }
    return x;
  }();
  return r;
}

double msprocesseur() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void quantiles(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  auto rang = [&ms](double q) {
    return ms[std::min(ms.size() - 1,
                       static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
  };
  state.counters["p50_ms"] = rang(0.5);
  state.counters["p95_ms"] = rang(0.95);
  state.counters["max_ms"] = ms.back();
}

// The whole review of each deal, replay included.
void BM_RevueDonne(benchmark::State& state) {
  const auto& d = deals();
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (const Deroulement& x : d) {
      const double t0 = msprocesseur();
      const Revue r = revoit(x);
      benchmark::DoNotOptimize(r.perdus);
      ms.push_back(msprocesseur() - t0);
    }
  }
  quantiles(state, ms);
}

// The yardstick: the Expert deciding the same cards from the same views.
void BM_ExpertDonne(benchmark::State& state) {
  const auto& d = decisions();
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (const auto& x : d) {
      const double t0 = msprocesseur();
      for (const DecisionAJuger& a : x)
        benchmark::DoNotOptimize(expert::decide(a.vue, GRAINE_REVUE).slot);
      ms.push_back(msprocesseur() - t0);
    }
  }
  quantiles(state, ms);
}

BENCHMARK(BM_RevueDonne)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_ExpertDonne)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
