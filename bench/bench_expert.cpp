// The Expert's speed: one decision at the start of a deal, in the middle,
// with two draws left and in the endgame, over positions met in seeded
// deals, and the spread of every decision of those deals beside the first
// Expert's (src/expert/v1) on the same positions; Confirmé's
// valuation of a hand is the yardstick measured in the same run.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "computer/strategie_ordi.h"
#include "expert/expert.h"
#include "expert/v1/expert.h"
#include "expert/vue.h"
#include "partie_sim.h"

namespace {

using namespace tarvine;

// The player's views when it is to play the first, the seventh, the tenth
// (two draws left: searched to the end through the draws) and the
// thirteenth trick (after the last draw), and at every turn, over a few
// seeded deals.
struct Positions {
  std::vector<expert::Vue> debut, milieu, tirages, fin, toutes;
  Positions() {
    std::string dossier = (std::filesystem::temp_directory_path() / "bench-expert-XXXXXX").string();
    if (!mkdtemp(dossier.data())) return;
    const auto avant = std::filesystem::current_path();
    std::filesystem::current_path(dossier);
    sim::OptionsPlay o;
    o.seed = 3;
    o.deals = 40;
    std::ostringstream sortie, erreurs;
    sim::PartieSim partie(o, sortie);
    Jeu& j = partie.jeu();
    int dernier = -1;
    partie.apreschaque = [&] {
      const bool ajouer = j.donneencours == -1 && j.tourjoueur == -1 && j.gagnantpli == 0 &&
                          (j.ordicommence == 0 || j.ordiajoue);
      const int cle = static_cast<int>(partie.donnes) * 32 + j.nbplis;
      if (!ajouer || cle == dernier) return;
      dernier = cle;
      toutes.push_back(expert::vuede(j, 0));
      if (j.nbplis == 0) debut.push_back(expert::vuede(j, 0));
      if (j.nbplis == 6) milieu.push_back(expert::vuede(j, 0));
      if (j.nbplis == 9) tirages.push_back(expert::vuede(j, 0));
      if (j.nbplis == 12) fin.push_back(expert::vuede(j, 0));
    };
    partie.joue(erreurs);
    std::filesystem::current_path(avant);
    std::filesystem::remove_all(dossier);
  }
};

const Positions& positions() {
  static const Positions p;
  return p;
}

void decisions(benchmark::State& state, const std::vector<expert::Vue>& vues) {
  if (vues.empty()) {
    state.SkipWithError("no position");
    return;
  }
  size_t i = 0;
  uint64_t graine = 1;
  for (auto _ : state) {
    const expert::Decision d = expert::decide(vues[i], graine++);
    benchmark::DoNotOptimize(d);
    i = (i + 1) % vues.size();
  }
}

void BM_ExpertDebut(benchmark::State& state) { decisions(state, positions().debut); }
void BM_ExpertMilieu(benchmark::State& state) { decisions(state, positions().milieu); }
void BM_ExpertDeuxTirages(benchmark::State& state) { decisions(state, positions().tirages); }
void BM_ExpertFin(benchmark::State& state) { decisions(state, positions().fin); }
BENCHMARK(BM_ExpertDebut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMilieu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertDeuxTirages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertFin)->Unit(benchmark::kMillisecond);

double cpums() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Every decision of the player's side over the seeded deals, each timed on
// this thread's processor clock, so that other programs on the machine do
// not count: the median, 95th percentile and slowest, in milliseconds.
template <typename Decide>
void chaquedecision(benchmark::State& state, Decide decide) {
  const auto& vues = positions().toutes;
  if (vues.empty()) {
    state.SkipWithError("no position");
    return;
  }
  std::vector<double> durees;
  for (auto _ : state) {
    durees.clear();
    for (size_t i = 0; i < vues.size(); ++i) {
      const double debut = cpums();
      benchmark::DoNotOptimize(decide(vues[i], i + 1));
      durees.push_back(cpums() - debut);
    }
  }
  std::sort(durees.begin(), durees.end());
  auto rang = [&durees](double q) {
    return durees[static_cast<size_t>(q * static_cast<double>(durees.size() - 1) + 0.5)];
  };
  state.counters["decisions"] = static_cast<double>(durees.size());
  state.counters["p50_ms"] = rang(0.5);
  state.counters["p95_ms"] = rang(0.95);
  state.counters["max_ms"] = durees.back();
}
void BM_ExpertChaqueDecision(benchmark::State& state) {
  chaquedecision(state, [](const expert::Vue& v, uint64_t g) { return expert::decide(v, g); });
}
// The same with the leaves weighed by the network.
void BM_ExpertReseauChaqueDecision(benchmark::State& state) {
  expert::Reglages r;
  r.reseau = 1;
  chaquedecision(state, [&r](const expert::Vue& v, uint64_t g) { return expert::decide(v, g, r); });
}
// The same for the first Expert, kept as it was: the yardstick of the one above.
void BM_Expert1ChaqueDecision(benchmark::State& state) {
  chaquedecision(state, [](const expert::Vue& v, uint64_t g) { return expert1::decide(v, g); });
}
BENCHMARK(BM_ExpertChaqueDecision)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExpertReseauChaqueDecision)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Expert1ChaqueDecision)->Unit(benchmark::kMillisecond)->Iterations(1);

// The yardstick: Confirmé values its hand once.
void BM_ConfirmeRepere(benchmark::State& state) {
  sim::IhmSim ihm;
  sim::SonSim son;
  HasardRapide hasard(1);
  Jeu jeu(ihm, son, hasard);
  for (int id = 0; id < 32; ++id)
    jeu.paquet[id] = {static_cast<int16_t>(id), static_cast<int16_t>(id % 8 + 1), COULEURS[id / 8]};
  for (int i = 0; i < 5; ++i) {
    static_cast<Carte&>(jeu.mainordi[i]) = Carte{static_cast<int16_t>(i + 3), COULEURS[i % 4]};
    jeu.mainjoueur[i] = Carte{static_cast<int16_t>(i + 1), COULEURS[(i + 1) % 4]};
  }
  jeu.talon = Carte{8, 'T'};
  jeu.indexpioche = 21;
  for (auto _ : state) {
    strategieordi(jeu);
    benchmark::DoNotOptimize(jeu.mainordi);
  }
}
BENCHMARK(BM_ConfirmeRepere)->Unit(benchmark::kMicrosecond);

}  // namespace
