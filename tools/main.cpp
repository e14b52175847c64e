// tarvine-assets: writes the game's pictures, sounds and music.
// Usage: tarvine-assets GAME_DIR ICONS_DIR DECK.svgz
// Needs no display: it paints offscreen.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <cstdio>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "dos.h"
#include "empreintes.h"
#include "faces.h"
#include "habillages.h"
#include "icone.h"
#include "musiques.h"
#include "sons.h"

using namespace tarvine::assets;

// Exits with 2 on a wrong argument count, 1 when the deck can't be read or a step fails, and 0
// only when every step has succeeded.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GAME_DIR ICONS_DIR DECK.svgz\n", argv[0]);
    return 2;
  }
  // Has to come before the QGuiApplication, which picks its platform plugin while it is being
  // constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString dossier = QString::fromLocal8Bit(argv[1]);
  const QString icones = QString::fromLocal8Bit(argv[2]);
  QDir().mkpath(dossier);

  QSvgRenderer jeu(QString::fromLocal8Bit(argv[3]));
  if (!jeu.isValid()) {
    std::fprintf(stderr, "tarvine-assets: cannot read the card deck %s\n", argv[3]);
    return 1;
  }

  // The faces are the longest part: they are drawn on a second thread, from their own copy of
  // the deck, while this one makes everything else.
  QElapsedTimer total;
  total.start();
  bool facesfaites = false;
  long long dureefaces = 0;
  // The thread captures by reference, so the variables it uses must outlive it. It alone writes
  // facesfaites and dureefaces, and nothing may read them until join() has returned.
  std::thread fil([&] {
    QElapsedTimer chrono;
    chrono.start();
    QSvgRenderer jeufaces(QString::fromLocal8Bit(argv[3]));
    facesfaites = fairefaces(jeufaces, dossier);
    dureefaces = chrono.elapsed();
  });

  // These steps run one after another on the main thread, so backs and icon can share the one
  // renderer.
  const std::vector<std::pair<const char*, std::function<bool()>>> etapes = {
      {"backs", [&] { return fairedos(jeu, dossier); }},
      {"skins", [&] { return fairehabillages(dossier); }},
      {"icon", [&] { return faireicone(jeu, dossier, icones); }},
      {"sounds", [&] { return fairesons(dossier); }},
      {"music", [&] { return fairemusiques(dossier); }},
  };
  bool ok = true;
  for (const auto& [nom, etape] : etapes) {
    QElapsedTimer chrono;
    chrono.start();
    // A failure is recorded and the loop goes on, so one run reports every failing step. Returning
    // from here would destroy a thread that is still joinable, which ends the program through
    // std::terminate.
    if (!etape()) {
      std::fprintf(stderr, "tarvine-assets: failed to write the %s into %s\n", nom, argv[1]);
      ok = false;
    }
    std::printf("tarvine-assets: %s %lld ms\n", nom, static_cast<long long>(chrono.elapsed()));
  }
  fil.join();
  std::printf("tarvine-assets: faces %lld ms\n", dureefaces);
  if (!facesfaites) {
    std::fprintf(stderr, "tarvine-assets: failed to write the faces into %s\n", argv[1]);
    ok = false;
  }
  // Runs after the join and only if everything before it succeeded, so no fingerprints are listed
  // for an incomplete set.
  if (ok && !faireempreintes(dossier)) {
    std::fprintf(stderr, "tarvine-assets: failed to list the pictures' fingerprints in %s\n",
                 argv[1]);
    ok = false;
  }
  if (!ok) return 1;
  // Elapsed time since before the thread started; the faces overlap the other steps, so it can be
  // less than the sum of the printed times.
  std::printf("tarvine-assets: all written in %lld ms\n", static_cast<long long>(total.elapsed()));
  return 0;
}
