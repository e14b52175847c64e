// A second program for the history tests: holds the file's write lock until
// its standard input closes, or writes deals as the game does.
//   aide_historique verrou FICHIER
//   aide_historique ecris FICHIER N

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "history/historique_sqlite.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::string commande = argv[1];
  const QString fichier = QString::fromLocal8Bit(argv[2]);
  if (commande == "verrou") {
    int code = 1;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "verrou");
      db.setDatabaseName(fichier);
      if (!db.open()) return 1;
      QSqlQuery q(db);
      if (!q.exec("BEGIN EXCLUSIVE")) return 1;
      std::cout << "verrou" << std::endl;
      std::string ligne;
      while (std::getline(std::cin, ligne)) {
      }
      code = q.exec("COMMIT") ? 0 : 1;
    }
    QSqlDatabase::removeDatabase("verrou");
    return code;
  }
  if (commande == "ecris" && argc == 4) {
    const long n = std::atol(argv[3]);
    tarvine::HistoriqueSqlite h(fichier, "aide", 60000);
    for (long i = 0; i < n; ++i) {
      tarvine::BilanDonne b;
      b.fin = 1'800'000'000 + i;
      b.pointsjoueur = static_cast<int>(i % 130);
      b.pointsordi = 130 - b.pointsjoueur;
      b.gagnant = b.pointsjoueur > b.pointsordi ? 0 : 1;
      b.match = static_cast<int32_t>(i / 3 + 1);
      b.annonces = {{1, "mariage", 20}};
      h.enregistre(b);
    }
    h.attendsvide(std::chrono::minutes(5));
    return h.ecrites() == n ? 0 : 1;
  }
  return 2;
}
