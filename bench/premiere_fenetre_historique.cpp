// The history window's first opening as the player meets it: the window's
// module loaded (with Qt Charts and Qt SQL behind it) from beside the
// programs, the history read, the window made, shown and drawn once. One
// opening per run, in a fresh process, so the libraries are really loaded:
//
//   premiere_fenetre_historique DOSSIER_PROGRAMMES HISTORIQUE [IMAGE [ZOOM [LANGUE]]]
//
// (IMAGE: where to save the window as drawn; LANGUE 0 French, 1 English)
// prints "module <ms> window <ms> total <ms>". Run with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/jeu.h"
#include "locale/langue.h"
#include "modules/module.h"
#include "support/faux.h"
#include "ui/echelle.h"
#include "windows/fenetre_historique.h"

int main(int argc, char** argv) {
  using namespace tarvine;
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAMS_FOLDER HISTORY_FILE\n", argv[0]);
    return 2;
  }
  test::FauxIhm ihm;
  test::FauxSon son;
  test::HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  chargelangue(jeu, static_cast<int16_t>(argc > 5 ? std::atoi(argv[5]) : 0));
  QElapsedTimer chrono;
  chrono.start();
  std::string erreur;
  const ModuleFenetreHistorique* m =
      chargefenetrehistorique(cheminmodule(argv[1], FICHIER_MODULE_FENETRE_HISTORIQUE), erreur);
  if (!m) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return 1;
  }
  const double module = chrono.nsecsElapsed() / 1e6;
  FenetreHistorique* f = m->nouvelle(jeu, Echelle(96, argc > 4 ? std::atof(argv[4]) : 1),
                                     QString::fromLocal8Bit(argv[2]), nullptr);
  QDialog* d = f->dialogue();
  // ouvre() reads the file and shows the window modally; it is drawn once
  // and closed as soon as the event loop runs.
  double total = 0;
  QMetaObject::invokeMethod(
      d,
      [&] {
        const QPixmap image = d->grab();
        total = chrono.nsecsElapsed() / 1e6;
        if (image.isNull()) total = -1;
        if (argc > 3 && !image.save(QString::fromLocal8Bit(argv[3]))) total = -1;
        d->close();
      },
      Qt::QueuedConnection);
  f->ouvre();
  delete d;
  if (total < 0) return 1;
  std::printf("module %.1f window %.1f total %.1f\n", module, total - module, total);
  return 0;
}
