// Endurance: a million seeded deals through tarvine-sim's driver, the
// scripted player announcing everything it holds and exchanging the trump
// seven whenever it may, each step of every deal checked by the tests' deal
// checker (tests/support/controle_donne.h): every card in exactly one place,
// the follow rule once the stock is used up, each side's points.
// Runs of 1000 deals, seeds 1, 2, 3..., with the levels, the scripted player's
// ways and the match lengths in turn. bench/endurance builds it in a release
// build of its own and runs it.
//
//   endurance --benchmark_filter=BM_Endurance/1000000/
// prints the figures (deals, faults, announcements and exchanges by type)
// as counters, and the faults, if any, on standard error.

#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "partie_sim.h"
#include "support/controle_donne.h"

namespace {

using tarvine::Carte;
using tarvine::Jeu;

constexpr long DONNES_PAR_PARTIE = 1000;
constexpr size_t FAUTES_MAX = 20;  // the first ones tell the story

struct Bilan {
  long donnes = 0;
  long plis = 0;
  long controles = 0;  // steps checked in the middle of a deal
  long suivies = 0;    // cards followed once the stock was used up, checked
  long fautes = 0;
  std::vector<std::string> premieres;
  std::map<std::string, std::array<long, 2>> annonces;  // by type, then side
  std::array<long, 2> echanges{};
  long refus = 0;

  void faute(const std::string& texte) {
    ++fautes;
    if (premieres.size() < FAUTES_MAX) premieres.push_back(texte);
  }
};

// The deal checker, counting the announcements, exchanges and refusals too.
class Controle : public tarvine::test::ControleDonne {
 public:
  Controle(const Jeu& jeu, Bilan& bilan) : ControleDonne(jeu), bilan_(bilan) {}

  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override {
    ControleDonne::annonce(camp, type, cartes, points);
    ++bilan_.annonces[type][camp];
  }
  void echange(int camp, const Carte&, const Carte&) override { ++bilan_.echanges[camp]; }
  void refuse(int, const Carte&, int) override { ++bilan_.refus; }

  // Its figures and faults into the run's.
  void bilan() const {
    bilan_.donnes += donnes;
    bilan_.plis += plis;
    bilan_.controles += controles;
    bilan_.suivies += suivies;
    for (const auto& f : fautes) bilan_.faute(f);
    bilan_.fautes += nbfautes - static_cast<long>(fautes.size());
  }

 private:
  Bilan& bilan_;
};

void BM_Endurance(benchmark::State& state) {
  const long total = state.range(0);
  Bilan bilan;
  for (auto _ : state) {
    bilan = Bilan{};
    uint64_t seed = 0;
    for (long faites = 0; faites < total; faites += DONNES_PAR_PARTIE) {
      ++seed;
      tarvine::sim::OptionsPlay o;
      o.seed = seed;
      o.deals = std::min(DONNES_PAR_PARTIE, total - faites);
      o.level = static_cast<int>(seed % 3) + 1;
      o.premier = seed % 4 == 0;  // now and then the player plays its first playable card
      o.parties = 1 + 2 * static_cast<int>(seed / 3 % 3);
      o.manches = 1 + static_cast<int>(seed / 9 % 3);
      o.announce = o.exchange = true;
      std::ostringstream sortie, erreurs;
      tarvine::sim::PartieSim partie(o, sortie);
      Controle controle(partie.jeu(), bilan);
      controle.prefixe = "seed " + std::to_string(seed) + ", ";
      partie.espion = &controle;
      partie.apreschaque = [&controle] { controle.verifie(); };
      if (!partie.joue(erreurs)) bilan.faute("seed " + std::to_string(seed) + ": " + erreurs.str());
      controle.bilan();
      if (partie.donnes != o.deals)
        bilan.faute("seed " + std::to_string(seed) + ": " + std::to_string(partie.donnes) +
                    " deals played of " + std::to_string(o.deals));
    }
  }

  using benchmark::Counter;
  state.counters["donnes"] = Counter(static_cast<double>(bilan.donnes));
  state.counters["donnes/s"] = Counter(static_cast<double>(bilan.donnes), Counter::kIsRate);
  state.counters["fautes"] = Counter(static_cast<double>(bilan.fautes));
  state.counters["plis"] = Counter(static_cast<double>(bilan.plis));
  state.counters["controles"] = Counter(static_cast<double>(bilan.controles));
  state.counters["suivies"] = Counter(static_cast<double>(bilan.suivies));
  state.counters["refus"] = Counter(static_cast<double>(bilan.refus));
  state.counters["echange_joueur"] = Counter(static_cast<double>(bilan.echanges[0]));
  state.counters["echange_ordi"] = Counter(static_cast<double>(bilan.echanges[1]));
  for (const char* type : {"mariage", "tierce", "quarteron", "quinte", "tarvine"}) {
    const auto& n = bilan.annonces[type];
    state.counters[std::string(type) + "_joueur"] = Counter(static_cast<double>(n[0]));
    state.counters[std::string(type) + "_ordi"] = Counter(static_cast<double>(n[1]));
  }
  for (const auto& f : bilan.premieres) std::cerr << "fault: " << f << "\n";
  static std::string message;
  message = std::to_string(bilan.fautes) + " faults, the first on stderr";
  if (bilan.fautes > 0) state.SkipWithError(message.c_str());
}
BENCHMARK(BM_Endurance)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
