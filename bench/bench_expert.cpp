// The Expert's speed: one decision at the start of a deal, in the middle and
// in the endgame, over positions met in seeded deals; Confirmé's valuation of
// a hand is the yardstick measured in the same run.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "computer/strategie_ordi.h"
#include "expert/expert.h"
#include "expert/vue.h"
#include "partie_sim.h"

namespace {

using namespace tarvine;

// The player's views when it is to play the first, the seventh and the
// thirteenth trick (after the last draw), over a few seeded deals.
struct Positions {
  std::vector<expert::Vue> debut, milieu, fin;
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
      if (j.nbplis == 0) debut.push_back(expert::vuede(j, 0));
      if (j.nbplis == 6) milieu.push_back(expert::vuede(j, 0));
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
void BM_ExpertFin(benchmark::State& state) { decisions(state, positions().fin); }
BENCHMARK(BM_ExpertDebut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertMilieu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpertFin)->Unit(benchmark::kMillisecond);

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
