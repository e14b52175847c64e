// Appending a finished deal to the history: the writing itself on its own
// thread (one transaction a deal, WAL), and what the table's thread pays to
// hand the deal over. The yardstick is the smallest write transaction on a
// file of the same kind: one row of one number.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "history/base_historique.h"
#include "history/historique_sqlite.h"

namespace {

using namespace tarvine;

QCoreApplication& application() {
  static int argc = 1;
  static char nom[] = "bench_historique";
  static char* argv[] = {nom, nullptr};
  static QCoreApplication app(argc, argv);
  return app;
}

BilanDonne bilan(int64_t i) {
  BilanDonne b;
  b.fin = 1'800'000'000 + i;
  b.niveau = 3;
  b.pointsjoueur = 62;
  b.pointsordi = 88;
  b.gagnant = 1;
  b.annonces = {{1, "mariage", 20}, {0, "tierce", 20}};
  b.echangesept = 1;
  b.plis = 16;
  b.match = static_cast<int32_t>(i / 5 + 1);
  b.gagnantmatch = i % 5 == 4 ? 1 : -1;
  return b;
}

// The write of one deal, with its announcements and match, as the writer's thread does it.
void BM_EcritureDonne(benchmark::State& state) {
  application();
  QTemporaryDir dossier;
  BaseHistorique base(dossier.filePath("historique.sqlite"), "bench");
  if (base.ouvre() != Ouverture::Prete) state.SkipWithError("cannot open");
  int64_t i = 0;
  for (auto _ : state) {
    if (base.ecris(bilan(i++), "tarvine") != Ecriture::Faite) {
      state.SkipWithError("write failed");
      break;
    }
  }
}
BENCHMARK(BM_EcritureDonne)->Unit(benchmark::kMicrosecond);

// Yardstick: one row of one number in its own transaction, same journal and sync.
void BM_TransactionEtalon(benchmark::State& state) {
  application();
  QTemporaryDir dossier;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "etalon");
    db.setDatabaseName(dossier.filePath("etalon.sqlite"));
    if (!db.open()) state.SkipWithError("cannot open");
    QSqlQuery q(db);
    q.exec("PRAGMA journal_mode = WAL");
    q.exec("PRAGMA synchronous = NORMAL");
    q.exec("CREATE TABLE t (x INTEGER)");
    q.prepare("INSERT INTO t VALUES (?)");
    QSqlQuery debut(db), fin(db);
    int64_t i = 0;
    for (auto _ : state) {
      debut.exec("BEGIN IMMEDIATE");
      q.addBindValue(static_cast<qlonglong>(i++));
      q.exec();
      fin.exec("COMMIT");
    }
  }
  QSqlDatabase::removeDatabase("etalon");
}
BENCHMARK(BM_TransactionEtalon)->Unit(benchmark::kMicrosecond);

// What the table's thread pays: handing the deal to the writer.
void BM_RemiseDonne(benchmark::State& state) {
  application();
  QTemporaryDir dossier;
  HistoriqueSqlite h(dossier.filePath("historique.sqlite"), "tarvine");
  int64_t i = 0;
  for (auto _ : state) h.enregistre(bilan(i++));
  // Out of the timed loop: the writer finishes what it was handed.
  if (!h.attendsvide(std::chrono::minutes(10))) state.SkipWithError("writer did not finish");
}
BENCHMARK(BM_RemiseDonne)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
