// Opening the review window as the player meets it: from the window being
// asked for to its first frame drawn (the deal replayed and cut into tricks,
// the window made, shown and drawn once; the verdicts go on coming in from
// their worker), against the yardstick of an empty QDialog of the same size
// made, shown and drawn.
//
//   ouverture_revue DOSSIER_PROGRAMMES premiere|vide [ZOOM [LANGUE]]
//   ouverture_revue DOSSIER_PROGRAMMES tours [ZOOM [LANGUE [ROUNDS]]]
//
// premiere: the review's first opening in this process, its module loaded
// from beside the programs; vide: the first opening of the empty dialog in
// this process. Each prints its milliseconds; run them in turns, one
// process each (bench/ouverture-revue does). Before either, a small dialog
// is shown and drawn, as the table is before the player asks for a review.
// tours: both, again and again in alternate rounds of one process, then the
// median of each and of the rounds' ratios.
// The cards are read once from the game directory (the working directory)
// at the table's card size, as the table's cache holds them when a deal has
// just been played. Run with QT_QPA_PLATFORM=offscreen from a game directory.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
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
  const std::string mode = argc > 2 ? argv[2] : "";
  if (mode != "premiere" && mode != "vide" && mode != "tours") {
    std::fprintf(stderr, "usage: %s PROGRAMS_FOLDER premiere|vide|tours [ZOOM [LANGUE [ROUNDS]]]\n",
                 argv[0]);
    return 2;
  }
  const Echelle echelle(96, argc > 3 ? std::atof(argv[3]) : 1);
  const int tours = argc > 5 ? std::max(1, std::atoi(argv[5])) : 21;
  test::FauxIhm ihm;
  test::FauxSon son;
  test::HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  jeu.fichiericf.clear();
  chargelangue(jeu, static_cast<int16_t>(argc > 4 ? std::atoi(argv[4]) : 0));
  QApplication::setFont(echelle.police(8.25));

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
  {
    // What is up before: a window with a label and a button, as the table.
    QDialog avant;
    auto* l = new QVBoxLayout(&avant);
    l->addWidget(new QLabel(QStringLiteral("La Tarvine")));
    l->addWidget(new QPushButton(QStringLiteral("OK")));
    avant.show();
    if (avant.grab().isNull()) return 1;
  }

  const ModuleFenetreRevue* m = nullptr;
  double module = 0;
  const auto charge = [&] {
    QElapsedTimer chrono;
    chrono.start();
    std::string erreur;
    m = chargefenetrerevue(cheminmodule(argv[1], FICHIER_MODULE_FENETRE_REVUE), erreur);
    if (!m) {
      std::fprintf(stderr, "%s\n", erreur.c_str());
      std::exit(1);
    }
    module = chrono.nsecsElapsed() / 1e6;
  };
  // The size of the window at this zoom on this screen.
  const QSize taille = QSize(echelle.px(13500), echelle.px(9600))
                           .boundedTo(QGuiApplication::primaryScreen()->availableGeometry().size());
  // From the asking to the first frame; the window goes after, out of the count.
  const auto revue = [&] {
    QElapsedTimer t;
    t.start();
    if (!m) charge();
    std::unique_ptr<FenetreRevue> f(m->nouvelle(jeu, echelle, cache, donne, nullptr));
    QDialog* d = f->dialogue();
    d->show();
    const QPixmap image = d->grab();
    const double ms = t.nsecsElapsed() / 1e6;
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
  if (mode == "premiere") {
    const double ms = revue();
    std::printf("%.2f (module %.2f)\n", ms, module);
    return 0;
  }
  if (mode == "vide") {
    std::printf("%.2f\n", vide());
    return 0;
  }
  revue();
  vide();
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
  std::printf("over %d rounds: review %.1f ms, empty dialog %.2f ms, ratio %.1f\n", tours,
              mediane(r), mediane(v), mediane(rapports));
  return 0;
}
