// The computer player's speed: one valuation of a hand, and whole deals
// played by the real computer through tarvine-sim's driver.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "computer/strategie_ordi.h"
#include "engine/donne.h"
#include "engine/hasard_rapide.h"
#include "partie_sim.h"

namespace {

using namespace tarvine;

Carte carte(const char* nom) {
  Carte c;
  lirecarte(nom, c);
  return c;
}

// A position in the middle of a deal, the player having led, or after the
// last draw (where the trump runs are analysed for every slot).
void prepare(Jeu& jeu, bool fin) {
  paquetneuf(jeu);
  const char* ordi[5] = {"1T", "5H", "6H", "7P", "8C"};
  const char* joueur[5] = {"2C", "3C", "8T", "4P", "6T"};
  for (int i = 0; i < 5; ++i) {
    static_cast<Carte&>(jeu.mainordi[i]) = carte(ordi[i]);
    jeu.mainjoueur[i] = carte(joueur[i]);
  }
  jeu.talon = carte("7T");
  jeu.indexpioche = fin ? 34 : 21;
  for (const char* v : {"8H", "7C", "4T", "2P", "5C"}) marquevue(jeu, carte(v));
  jeu.ordicommence = 0;
  jeu.plijoueur = carte(fin ? "5T" : "7H");
  marquevue(jeu, jeu.plijoueur);
}

void BM_StrategieOrdi(benchmark::State& state) {
  sim::IhmSim ihm;
  sim::SonSim son;
  HasardRapide hasard(1);
  Jeu jeu(ihm, son, hasard);
  prepare(jeu, state.range(0) != 0);
  for (auto _ : state) {
    strategieordi(jeu);
    benchmark::DoNotOptimize(jeu.mainordi);
  }
}
BENCHMARK(BM_StrategieOrdi)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

void BM_DonnesOrdi(benchmark::State& state) {
  // The game writes its configuration file in the working directory.
  std::string dossier = (std::filesystem::temp_directory_path() / "bench-ordi-XXXXXX").string();
  if (!mkdtemp(dossier.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  const auto avant = std::filesystem::current_path();
  std::filesystem::current_path(dossier);
  sim::OptionsPlay o;
  o.seed = 7;
  o.deals = 2000;
  o.level = static_cast<int>(state.range(0));
  long total = 0;
  for (auto _ : state) {
    std::ostringstream sortie, erreurs;
    sim::PartieSim partie(o, sortie);
    partie.joue(erreurs);
    total += partie.donnes;
    ++o.seed;
  }
  std::filesystem::current_path(avant);
  std::filesystem::remove_all(dossier);
  state.counters["donnes/s"] =
      benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DonnesOrdi)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
