// Endurance: a million seeded deals through tarvine-sim's driver, the
// scripted player announcing everything it holds and exchanging the trump
// seven whenever it may, checked after every step of every deal:
// - every card is in exactly one place (hands, tricks, the table, the stock);
// - once the stock is used up, the follower's card obeys the rule: follow
//   suit and beat the led card if it can, trump when it holds none of the
//   led suit (checked here on its own, not with the game's cartejouable);
// - each side's points are its tricks' card points, plus its announcements,
//   plus 10 for the last trick; a finished deal has 16 tricks and 130 card
//   points, except when a tarvine ends it, which leaves one point between
//   the sides.
// Runs of 1000 deals, seeds 1, 2, 3..., with the levels, the scripted player's
// ways and the match lengths in turn. bench/endurance builds it in a release
// build of its own and runs it.
//
//   endurance --benchmark_filter=BM_Endurance/1000000/
// prints the figures (deals, faults, announcements and exchanges by type)
// as counters, and the faults, if any, on standard error.

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "partie_sim.h"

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

class Controle : public tarvine::Journal {
 public:
  Controle(const Jeu& jeu, Bilan& bilan, uint64_t seed) : jeu_(jeu), bilan_(bilan), seed_(seed) {}

  void donne() override {
    plicourant_ = 0;
    annonces_ = {0, 0};
    tarvine_ = false;
    dernier_ = -1;
  }
  void annonce(int camp, const char* type, const std::vector<Carte>&, int points) override {
    annonces_[camp] += points;
    ++bilan_.annonces[type][camp];
    if (std::strcmp(type, "tarvine") == 0) tarvine_ = true;
  }
  void joue(int camp, const Carte& c, int, const std::array<Carte, 5>& main, int pli) override {
    if (pli != plicourant_) {  // the lead
      plicourant_ = pli;
      mene_ = c;
      return;
    }
    if (jeu_.indexpioche <= 31) return;  // any card while the stock lasts
    ++bilan_.suivies;
    if (!permise(c, main))
      faute(std::string(camp == 0 ? "the player" : "the computer") + " followed " +
            tarvine::nomcarte(mene_) + " with " + tarvine::nomcarte(c) + " holding " +
            cartes(main));
  }
  void echange(int camp, const Carte&, const Carte&) override { ++bilan_.echanges[camp]; }
  void refuse(int, const Carte&, int) override { ++bilan_.refus; }
  void pli(int num, int gagnant) override {
    ++bilan_.plis;
    if (num == 16) dernier_ = gagnant;
  }

  void fin() override {
    ++bilan_.donnes;
    ++donne_;
    const int j = jeu_.pointsjoueur, o = jeu_.pointsordi;
    if (tarvine_) {
      // The tarvine's side, or the side holding the trump tarvine, wins by one.
      if (j - o != 1 && o - j != 1) faute("a tarvine ends at " + score());
      return;
    }
    if (jeu_.nbplis != 16) faute("deal ended after " + std::to_string(jeu_.nbplis) + " tricks");
    const int cartes = j + o - annonces_[0] - annonces_[1];
    if (cartes != 130) faute("card points add up to " + std::to_string(cartes) + ", " + score());
  }

  // Between two steps, while a deal is being played.
  void verifie() {
    if (jeu_.donneencours != -1) return;
    ++bilan_.controles;
    std::array<int, 32> vus{};
    auto ajoute = [&](const Carte& c) {
      if (!c.vide()) ++vus[tarvine::indexcouleur(c.couleur) * 8 + c.rang - 1];
    };
    for (const auto& c : jeu_.mainjoueur) ajoute(c);
    for (const auto& c : jeu_.mainordi) ajoute(c);
    for (int i = 0; i < jeu_.nbcartesjoueur; ++i) ajoute(jeu_.plisjoueur[i]);
    for (int i = 0; i < jeu_.nbcartesordi; ++i) ajoute(jeu_.plisordi[i]);
    if (jeu_.ordiajoue) ajoute(jeu_.pliordi);
    if (jeu_.indexpioche <= 31) {
      for (int i = jeu_.indexpioche; i < 32; ++i)
        ajoute(Carte{jeu_.paquet[i].rang, jeu_.paquet[i].couleur});
      ajoute(jeu_.talon);
    }
    for (int id = 0; id < 32; ++id)
      if (vus[id] != 1)
        faute(
            tarvine::nomcarte(Carte{static_cast<int16_t>(id % 8 + 1), tarvine::COULEURS[id / 8]}) +
            " is in " + std::to_string(vus[id]) + " places");

    if (tarvine_) return;
    auto points = [&](const std::array<Carte, 32>& pile, int nb, int camp) {
      int p = annonces_[camp] + (dernier_ == camp ? 10 : 0);
      for (int i = 0; i < nb; ++i) p += tarvine::pointscarte(pile[i].rang);
      return p;
    };
    const int j = points(jeu_.plisjoueur, jeu_.nbcartesjoueur, 0);
    const int o = points(jeu_.plisordi, jeu_.nbcartesordi, 1);
    if (j != jeu_.pointsjoueur || o != jeu_.pointsordi)
      faute("points " + score() + " where tricks and announcements give " + std::to_string(j) +
            "-" + std::to_string(o));
  }

 private:
  // The rule of the follower once the stock is used up.
  bool permise(const Carte& c, const std::array<Carte, 5>& main) const {
    const char atout = jeu_.atout();
    auto tient = [&](auto&& quoi) {
      for (const Carte& h : main)
        if (!h.vide() && quoi(h)) return true;
      return false;
    };
    if (c.couleur == mene_.couleur)
      return c.rang > mene_.rang || !tient([&](const Carte& h) {
               return h.couleur == mene_.couleur && h.rang > mene_.rang;
             });
    if (tient([&](const Carte& h) { return h.couleur == mene_.couleur; })) return false;
    return c.couleur == atout || !tient([&](const Carte& h) { return h.couleur == atout; });
  }
  static std::string cartes(const std::array<Carte, 5>& main) {
    std::string t;
    for (const Carte& h : main) {
      if (!t.empty()) t += ' ';
      t += h.vide() ? std::string("-") : tarvine::nomcarte(h);
    }
    return t;
  }
  std::string score() const {
    return std::to_string(jeu_.pointsjoueur) + "-" + std::to_string(jeu_.pointsordi);
  }
  void faute(const std::string& texte) {
    bilan_.faute("seed " + std::to_string(seed_) + ", deal " + std::to_string(donne_ + 1) +
                 ", trick " + std::to_string(jeu_.nbplis) + ": " + texte);
  }

  const Jeu& jeu_;
  Bilan& bilan_;
  uint64_t seed_;
  long donne_ = 0;
  int plicourant_ = 0;
  Carte mene_;
  std::array<int, 2> annonces_{};
  bool tarvine_ = false;
  int dernier_ = -1;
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
      Controle controle(partie.jeu(), bilan, seed);
      partie.espion = &controle;
      partie.apreschaque = [&controle] { controle.verifie(); };
      if (!partie.joue(erreurs)) bilan.faute("seed " + std::to_string(seed) + ": " + erreurs.str());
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
