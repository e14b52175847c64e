// La Tarvine: the French edition (tarvine) and the English one (etarvine)
// differ only in the language they start in.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/plateforme.h"
#include "app/polices_avance.h"
#include "app/signaux.h"
#include "engine/hasard_rapide.h"
#include "engine/journal_bilan.h"
#include "history/historien_differe.h"
#include "history/module_historien.h"
#include "modules/module.h"
#include "settings/fichier_options.h"
#include "settings/premier_lancement.h"
#include "settings/reglages.h"
#include "sound/son_sdl.h"
#include "table/f_tarvine.h"
#include "ui/icones_differees.h"
#include "ui/images_gardees.h"

#ifndef TARVINE_LANGUE
#define TARVINE_LANGUE 0
#endif

namespace {

// How long quitting waits for the deals handed to the history writer: one
// try on a file another program holds (5 s), and the time to write.
constexpr auto ATTENTE_SORTIE = std::chrono::seconds(6);
// How long quitting waits for tarvine.icf when another program keeps it
// locked and settings or statistics are still to be stored.
constexpr auto ATTENTE_ICF = std::chrono::seconds(3);

}  // namespace

int main(int argc, char** argv) {
  // Meanwhile, the font list is read, and on a first start the settings
  // file is written.
  const tarvine::PolicesEnAvance polices;
  tarvine::premierlancementenavance(tarvine::FICHIER_ICF);
  tarvine::platesformes();
  tarvine::finsurfatale({});
  QApplication app(argc, argv);
  QApplication::setApplicationName(TARVINE_LANGUE == 0 ? "tarvine" : "etarvine");
  // The menu bar's hidden extension button reads its icon when first drawn.
  tarvine::differeicones();
  // Qt shares out the large conversions and fills among the threads of its
  // pool, each kept a while with memory of its own once started; the game's
  // pictures are small enough for one.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  const std::string dossier = QFile::encodeName(QApplication::applicationDirPath()).toStdString();

  // Loads the audio module and opens the device at the first sound, never before.
  tarvine::SonSdl son(tarvine::cheminmoduleaudio(dossier));
  tarvine::HasardRapide hasard(
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  son.retiens();
  // Every finished deal goes into the history in the game directory; the
  // writer's module is loaded, the file opened and its thread started when
  // the first deal ends.
  tarvine::HistorienDiffere historique(
      tarvine::cheminmodule(dossier, tarvine::FICHIER_MODULE_HISTORIEN),
      QFile::encodeName(QDir::current().absoluteFilePath("historique.sqlite")).toStdString(),
      QApplication::applicationName().toStdString());
  tarvine::F_Tarvine fenetre(son, hasard, TARVINE_LANGUE);
  tarvine::JournalBilan bilan(fenetre.jeu(), historique, fenetre.jeu().journal);
  fenetre.jeu().journal = &bilan;
  fenetre.dernieredonne = [&bilan] { return bilan.dernieredonne(); };
  fenetre.premiereimage = [&son] { son.relache(); };
  // The program ends at once, whatever the way out (the menu, the table's
  // close button, the new-match dialog, a signal to end), but never before
  // the deals handed to the history are written.
  fenetre.fin = [&bilan, &fenetre] {
    tarvine::termineicf(fenetre.jeu(), ATTENTE_ICF);
    bilan.termine(ATTENTE_SORTIE);
    tarvine::attendimagesgardees();  // a picture of this start still being kept
    std::fflush(nullptr);
    std::_Exit(0);
  };
  tarvine::finsursignal([&fenetre] { fenetre.quitter(); });
  // The display gone (a compositor that ends): nothing to show the game on
  // any more, but the deals handed to the history are written.
  tarvine::finsurfatale([&bilan] { bilan.termine(ATTENTE_SORTIE); });
  QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.demarre(); });
  return app.exec();
}
