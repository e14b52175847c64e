// Opening the review window as the player meets it: from the window being
// asked for to its first frame drawn (the deal replayed and cut into tricks,
// the window made, shown and drawn once; the verdicts go on coming in from
// their worker), beside the yardstick of an empty QDialog of the same size
// made, shown and drawn, in alternate rounds of the same process. The first
// opening also loads the window's module from beside the programs.
//
//   ouverture_revue DOSSIER_PROGRAMMES [ROUNDS [ZOOM [LANGUE]]]
//
// prints the module's loading, the first opening, then the median of each
// over the rounds and the median of the rounds' ratios. The cards are read
// once from the game directory (the working directory) at the table's card
// size, as the table's cache holds them when a deal has just been played.
// Run with QT_QPA_PLATFORM=offscreen from build/jeu.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/affichage.h"
#include "locale/langue.h"
#include "modules/module.h"
#include "partie_sim.h"
#include "review/enregistreur.h"
#include "support/faux.h"
#include "ui/echelle.h"
#include "ui/lecture_image.h"
#include "windows/fenetre_revue.h"

namespace {

using namespace tarvine;

double mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAMS_FOLDER [ROUNDS [ZOOM [LANGUE]]]\n", argv[0]);
    return 2;
  }
  const int tours = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  const Echelle echelle(96, argc > 3 ? std::atof(argv[3]) : 1);
  test::FauxIhm ihm;
  test::FauxSon son;
  test::HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  jeu.fichiericf.clear();
  chargelangue(jeu, static_cast<int16_t>(argc > 4 ? std::atoi(argv[4]) : 0));

  // A deal of a random player against the third level.
  Deroulement donne;
  {
    sim::OptionsPlay o;
    o.seed = 11;
    std::ostringstream out, err;
    sim::PartieSim p(o, out);
    JournalDeroulements j(p.jeu());
    p.espion = &j;
    p.joue(err);
    donne = j.deroulements.at(0);
  }
  // The pictures as the table's cache has them.
  const QSize carte = echelle.carte(0, 0).size();
  std::map<std::string, QPixmap> images;
  for (int id = 0; id < 32; ++id) {
    const std::string f = fichiercarte(jeu, cartedidentite(id));
    images[f] = QPixmap::fromImage(lireimage(QString::fromStdString(f), carte));
  }
  images[fichierdos(jeu)] =
      QPixmap::fromImage(lireimage(QString::fromStdString(fichierdos(jeu)), carte));
  const ImagesCartes cache = [&images](const std::string& f) -> const QPixmap* {
    const auto it = images.find(f);
    return it == images.end() || it->second.isNull() ? nullptr : &it->second;
  };

  QElapsedTimer chrono;
  chrono.start();
  std::string erreur;
  const ModuleFenetreRevue* m =
      chargefenetrerevue(cheminmodule(argv[1], FICHIER_MODULE_FENETRE_REVUE), erreur);
  if (!m) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    return 1;
  }
  const double module = chrono.nsecsElapsed() / 1e6;

  QSize taille;
  // From the asking to the first frame; the window goes after, out of the count.
  const auto revue = [&] {
    QElapsedTimer t;
    t.start();
    std::unique_ptr<FenetreRevue> f(m->nouvelle(jeu, echelle, cache, donne, nullptr));
    QDialog* d = f->dialogue();
    d->show();
    const QPixmap image = d->grab();
    const double ms = t.nsecsElapsed() / 1e6;
    taille = d->size();
    if (image.isNull()) std::exit(1);
    return ms;
  };
  const auto vide = [&] {
    QElapsedTimer t;
    t.start();
    QDialog d;
    d.resize(taille);
    d.show();
    const QPixmap image = d.grab();
    const double ms = t.nsecsElapsed() / 1e6;
    if (image.isNull()) std::exit(1);
    return ms;
  };
  const double premiere = revue();
  std::vector<double> r, v, rapports;
  for (int i = 0; i < tours; ++i) {
    // Each first in turn.
    double a, b;
    if (i % 2) {
      b = vide();
      a = revue();
    } else {
      a = revue();
      b = vide();
    }
    r.push_back(a);
    v.push_back(b);
    rapports.push_back(a / b);
  }
  std::printf(
      "module %.1f ms, first opening %.1f ms; over %d rounds: review %.1f ms, empty dialog %.1f "
      "ms, ratio %.2f\n",
      module, premiere, tours, mediane(r), mediane(v), mediane(rapports));
  return 0;
}
