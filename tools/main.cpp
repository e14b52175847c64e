// tarvine-assets: writes the game's pictures, sounds and music.
// Usage: tarvine-assets GAME_DIR ICONS_DIR DECK.svgz
// Needs no display: it paints offscreen.

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSvgRenderer>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "dos.h"
#include "faces.h"
#include "habillages.h"
#include "icone.h"
#include "musiques.h"
#include "sons.h"

using namespace tarvine::assets;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s GAME_DIR ICONS_DIR DECK.svgz\n", argv[0]);
    return 2;
  }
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

  const std::vector<std::pair<const char*, std::function<bool()>>> etapes = {
      {"faces", [&] { return fairefaces(jeu, dossier); }},
      {"backs", [&] { return fairedos(jeu, dossier); }},
      {"skins", [&] { return fairehabillages(dossier); }},
      {"icon", [&] { return faireicone(jeu, dossier, icones); }},
      {"sounds", [&] { return fairesons(dossier); }},
      {"music", [&] { return fairemusiques(dossier); }},
  };
  QElapsedTimer total;
  total.start();
  for (const auto& [nom, etape] : etapes) {
    QElapsedTimer chrono;
    chrono.start();
    if (!etape()) {
      std::fprintf(stderr, "tarvine-assets: failed to write the %s into %s\n", nom, argv[1]);
      return 1;
    }
    std::printf("tarvine-assets: %s %lld ms\n", nom, static_cast<long long>(chrono.elapsed()));
  }
  std::printf("tarvine-assets: all written in %lld ms\n", static_cast<long long>(total.elapsed()));
  return 0;
}
