// La Tarvine: the French edition (tarvine) and the English one (etarvine)
// differ only in the language they start in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <chrono>

#include "engine/hasard_rapide.h"
#include "engine/journal_bilan.h"
#include "history/historique_sqlite.h"
#include "sound/son_sdl.h"
#include "table/f_tarvine.h"

#ifndef TARVINE_LANGUE
#define TARVINE_LANGUE 0
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(TARVINE_LANGUE == 0 ? "tarvine" : "etarvine");

  // Loads the audio module and opens the device at the first sound, never before.
  tarvine::SonSdl son(tarvine::cheminmoduleaudio(
      QFile::encodeName(QApplication::applicationDirPath()).toStdString()));
  tarvine::HasardRapide hasard(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  son.retiens();
  // Every finished deal goes into the history in the game directory.
  tarvine::HistoriqueSqlite historique(QDir::current().absoluteFilePath("historique.sqlite"),
                                       QApplication::applicationName());
  tarvine::F_Tarvine fenetre(son, hasard, TARVINE_LANGUE);
  tarvine::JournalBilan bilan(fenetre.jeu(), historique, fenetre.jeu().journal);
  fenetre.jeu().journal = &bilan;
  fenetre.premiereimage = [&son] { son.relache(); };
  QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.demarre(); });
  return app.exec();
}
