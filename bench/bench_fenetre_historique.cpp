// Opening the history window: reading the file, building the charts and the
// table, and drawing the whole window once, on the history named by
// TARVINE_HISTORIQUE (default: historique.sqlite in the working directory).
// The yardstick is the same window on no history at all. Run with
// QT_QPA_PLATFORM=offscreen; BM_MemoireFenetre, run alone in a fresh process,
// tells how much the process grows while the window is open.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "support/faux.h"
#include "windows/f_historique.h"

namespace {

using namespace tarvine;

QApplication& application() {
  static int argc = 1;
  static char nom[] = "bench_fenetre_historique";
  static char* argv[] = {nom, nullptr};
  static QApplication app(argc, argv);
  return app;
}

QString historique() {
  const QString chemin = qEnvironmentVariable("TARVINE_HISTORIQUE");
  return chemin.isEmpty() ? QStringLiteral("historique.sqlite") : chemin;
}

// The resident memory of the process, in kB.
long residente() {
  std::ifstream f("/proc/self/status");
  std::string ligne;
  while (std::getline(f, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6));
  return 0;
}

struct Banc {
  test::FauxIhm ihm;
  test::FauxSon son;
  test::HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
};

// Opens, draws every pixel once, closes.
long ouvre(Jeu& jeu, const QString& chemin) {
  F_Historique f(jeu, Echelle(96), chemin);
  f.recharge();
  f.show();
  QApplication::processEvents();
  const QPixmap image = f.grab();
  benchmark::DoNotOptimize(image.cacheKey());
  const long memoire = residente();
  f.hide();
  return image.isNull() ? -1 : memoire;
}

void BM_OuvreHistorique(benchmark::State& state) {
  application();
  Banc b;
  const QString chemin = historique();
  if (!QFile::exists(chemin)) state.SkipWithError("no history file: set TARVINE_HISTORIQUE");
  for (auto _ : state)
    if (ouvre(b.jeu, chemin) < 0) state.SkipWithError("nothing drawn");
}
BENCHMARK(BM_OuvreHistorique)->Unit(benchmark::kMillisecond);

// The reading alone: the figures of the charts and the last deals.
void BM_LectureHistorique(benchmark::State& state) {
  application();
  const QString chemin = historique();
  if (!QFile::exists(chemin)) state.SkipWithError("no history file: set TARVINE_HISTORIQUE");
  for (auto _ : state) benchmark::DoNotOptimize(lishistorique(chemin).total);
}
BENCHMARK(BM_LectureHistorique)->Unit(benchmark::kMillisecond);

void BM_OuvreHistoriqueVide(benchmark::State& state) {
  application();
  Banc b;
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  for (auto _ : state)
    if (ouvre(b.jeu, chemin) < 0) state.SkipWithError("nothing drawn");
}
BENCHMARK(BM_OuvreHistoriqueVide)->Unit(benchmark::kMillisecond);

// The growth of the process from before the first opening to the window on
// screen; later openings are counted in the largest growth seen.
void BM_MemoireFenetre(benchmark::State& state) {
  application();
  Banc b;
  const QString chemin = historique();
  if (!QFile::exists(chemin)) state.SkipWithError("no history file: set TARVINE_HISTORIQUE");
  const long avant = residente();
  long plus = 0;
  for (auto _ : state) plus = std::max(plus, ouvre(b.jeu, chemin) - avant);
  state.counters["croissance_Mo"] = plus / 1024.0;
}
BENCHMARK(BM_MemoireFenetre)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
