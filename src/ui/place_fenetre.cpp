/*
 * Keeps the zoom and the window's corner in an INI file through QSettings. Reading checks the two
 * apart, so a bad value in one does not lose the other.
 */
#include "ui/place_fenetre.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cmath>

#include "ui/echelle.h"

namespace tarvine {

namespace {
constexpr const char* CLE_ZOOM = "fenetre/zoom";
constexpr const char* CLE_X = "fenetre/x";
constexpr const char* CLE_Y = "fenetre/y";
constexpr int COIN_MAX = 100000;  // farther than any desktop reaches
}  // namespace

PlaceFenetre lisplace(const QString& fichier, double premier, double maximum) {
  PlaceFenetre p;
  p.zoom = premier;
  if (QFileInfo(fichier).isFile()) {
    const QSettings s(fichier, QSettings::IniFormat);
    bool ok = false;
    const double z = s.value(CLE_ZOOM).toString().toDouble(&ok);
    if (ok && std::isfinite(z) && z >= ZOOM_MIN && z <= ZOOM_MAX && Echelle::zoombon(z) == z) {
      p.zoom = z;
      // Kept before the cap below: if the file holds a step of 2 and the maximum is 1.5, zoom
      // becomes zoombon(1.5) while zoomlu stays 2.
      p.zoomlu = z;
    }
    bool okx = false, oky = false;
    const int x = s.value(CLE_X).toString().toInt(&okx);
    const int y = s.value(CLE_Y).toString().toInt(&oky);
    if (okx && oky && std::abs(x) < COIN_MAX && std::abs(y) < COIN_MAX) p.coin = QPoint(x, y);
  }
  p.zoom = Echelle::zoombon(std::min(p.zoom, maximum));
  return p;
}

void ecrisplace(const QString& fichier, const PlaceFenetre& place) {
  QSettings s(fichier, QSettings::IniFormat);
  s.setValue(CLE_ZOOM, QString::number(place.zoom));
  // With no corner known the two keys are not touched, so a corner saved earlier stays in the
  // file.
  if (place.coin) {
    s.setValue(CLE_X, place.coin->x());
    s.setValue(CLE_Y, place.coin->y());
  }
  s.sync();
}

}  // namespace tarvine
