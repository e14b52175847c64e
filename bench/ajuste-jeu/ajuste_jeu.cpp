// Fits and scores the model of the Expert's own play on views recorded by
//   TARVINE_LECTURE=/tmp/jeu1 build/sim/tarvine-sim duel --seed 424020 --pairs 80 --a expert --b
//   expert
// (each record: the view, the opponent's true hand, the card the side played).
//
//   ajuste-jeu poids FILES...                 weights by maximum likelihood, one line
//   ajuste-jeu score WEIGHTS FORCE PLANCHER PLANCHERLU HISTOIRES FILES...
//
// score: over the views, the mean log of the true hand's likelihood under
// the model over its mean on 300 worlds drawn by the odds at FORCE, and the
// same for the odds themselves against worlds drawn alike: the nats each
// reading gains, the two added being the whole reading's.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/cartes_bits.h"
#include "expert/cotes.h"
#include "expert/jeu_adverse.h"
#include "expert/mondes.h"

using namespace tarvine;
using namespace tarvine::expert;

namespace {

constexpr int K = NB_TRAITS_JEU;
constexpr int MONDES = 300;

struct Ligne {
  Vue v;
  uint32_t vraie = 0;
  int jouee = -1;
};

std::vector<Ligne> lis(int argc, char** argv, int debut) {
  std::vector<Ligne> r;
  for (int a = debut; a < argc; ++a) {
    std::ifstream in(argv[a], std::ios::binary);
    Ligne l;
    while (in.read(reinterpret_cast<char*>(&l.v), sizeof l.v) &&
           in.read(reinterpret_cast<char*>(&l.vraie), sizeof l.vraie) &&
           in.read(reinterpret_cast<char*>(&l.jouee), sizeof l.jouee))
      r.push_back(l);
  }
  return r;
}

uint32_t mainde(const Vue& v) {
  uint32_t m = 0;
  for (const Carte& c : v.main)
    if (!c.vide()) m |= bit(code(c));
  return m;
}

// One choice: the traits of each card held, and which was played.
struct Choix {
  int n = 0, jouee = -1;
  std::vector<double> x;
};

int poids(const std::vector<Ligne>& lignes) {
  std::vector<Choix> choix;
  for (const Ligne& l : lignes) {
    const uint32_t main = mainde(l.v);
    if (l.jouee < 0 || !(main & bit(l.jouee)) || nombre(main) < 2) continue;
    Choix c;
    for (uint32_t m = main; m; m &= m - 1) {
      const int k = premier(m);
      if (k == l.jouee) c.jouee = c.n;
      c.x.resize(static_cast<size_t>((c.n + 1) * K));
      traitsjeu(main, k, l.v.mene ? -1 : l.v.tableadverse, l.v.joues, l.v.annonces[l.v.camp],
                indexcouleur(l.v.talon.couleur), c.x.data() + c.n * K);
      ++c.n;
    }
    choix.push_back(c);
  }
  // Gradient ascent (Adam) on the mean log-likelihood, a light L2 penalty.
  std::vector<double> w(K, 0), m1(K, 0), m2(K, 0);
  const double l2 = 1e-3, pas = 0.05;
  double ll = 0, ll0 = 0;
  for (int it = 1; it <= 1500; ++it) {
    std::vector<double> g(K, 0);
    ll = ll0 = 0;
    for (const Choix& c : choix) {
      std::vector<double> z(static_cast<size_t>(c.n));
      double haut = -1e300;
      for (int i = 0; i < c.n; ++i) {
        for (int k = 0; k < K; ++k) z[i] += w[k] * c.x[i * K + k];
        haut = std::max(haut, z[i]);
      }
      double total = 0;
      for (double& e : z) total += (e = std::exp(e - haut));
      ll += std::log(z[c.jouee] / total);
      ll0 -= std::log(c.n);
      for (int i = 0; i < c.n; ++i)
        for (int k = 0; k < K; ++k) g[k] -= (z[i] / total - (i == c.jouee)) * c.x[i * K + k];
    }
    for (int k = 0; k < K; ++k) {
      const double gk = g[k] / choix.size() - l2 * w[k];
      m1[k] = 0.9 * m1[k] + 0.1 * gk;
      m2[k] = 0.999 * m2[k] + 0.001 * gk * gk;
      w[k] += pas * (m1[k] / (1 - std::pow(0.9, it))) /
              (std::sqrt(m2[k] / (1 - std::pow(0.999, it))) + 1e-8);
    }
  }
  std::fprintf(stderr, "%zu choices, mean log-likelihood %.4f (evenly %.4f)\n", choix.size(),
               ll / choix.size(), ll0 / choix.size());
  for (int k = 0; k < K; ++k) std::printf("%.4f%s", w[k], k + 1 < K ? ", " : "\n");
  return 0;
}

int score(const std::vector<double>& w, int force, double plancher, double plancherlu,
          int histoires, const std::vector<Ligne>& lignes) {
  const int n = static_cast<int>(lignes.size());
  if (n == 0) return 1;
  auto part = [&](int debut, int fin, double& jeu, double& cotes) {
    for (int i = debut; i < fin; ++i) {
      const Ligne& l = lignes[static_cast<size_t>(i)];
      Inconnues in;
      if (!inconnues(l.v, in)) continue;
      const auto c = rapports(l.v, in, force);
      HasardRapide h(99 + static_cast<uint64_t>(i));
      Position vrai = tiremonde(l.v, in, h);
      vrai.main[static_cast<size_t>(1 - l.v.camp)] = l.vraie;
      double alike = 0, lus = 0;
      for (int k = 0; k < MONDES; ++k) alike += poidscote(l.v, in, tiremonde(l.v, in, h), c);
      cotes += std::log(poidscote(l.v, in, vrai, c)) - std::log(alike / MONDES);
      HasardRapide g(7 + static_cast<uint64_t>(i));
      const double e0 = explicationjeu(l.v, vrai, w.data(), plancher, plancherlu, histoires, g);
      for (int k = 0; k < MONDES; ++k)
        lus += explicationjeu(l.v, tiremondecote(l.v, in, c, h), w.data(), plancher, plancherlu,
                              histoires, g);
      jeu += std::log(std::max(e0, 1e-300)) - std::log(std::max(lus / MONDES, 1e-300));
    }
  };
  constexpr int FILS = 4;
  std::vector<double> jeu(FILS), cotes(FILS);
  std::vector<std::thread> fils;
  for (int t = 0; t < FILS; ++t)
    fils.emplace_back([&, t] { part(n * t / FILS, n * (t + 1) / FILS, jeu[t], cotes[t]); });
  for (std::thread& f : fils) f.join();
  double j = 0, c = 0;
  for (int t = 0; t < FILS; ++t) j += jeu[t], c += cotes[t];
  std::printf("%d views: the odds %.4f nats, the model on top %.4f, together %.4f\n", n, c / n,
              j / n, (c + j) / n);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "poids" && argc > 2) return poids(lis(argc, argv, 2));
  if (mode == "score" && argc > 7) {
    std::vector<double> w(K);
    std::ifstream f(argv[2]);
    for (double& x : w) {
      f >> x;
      f.ignore(1);
    }
    return score(w, std::atoi(argv[3]), std::atof(argv[4]) / 100, std::atof(argv[5]) / 100,
                 std::atoi(argv[6]), lis(argc, argv, 7));
  }
  std::fprintf(stderr,
               "ajuste-jeu poids FILES... | score WEIGHTS FORCE PLANCHER PLANCHERLU HISTOIRES "
               "FILES...\n");
  return 2;
}
