/*
 * Holds the one current scale shared by the windows, and brings a wanted zoom to an allowed step.
 */
#include "ui/echelle.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarvine {

namespace {
Echelle& courante_() {
  static Echelle e;
  return e;
}
}  // namespace

Echelle Echelle::ecran(double zoom) {
  const QScreen* s = QGuiApplication::primaryScreen();
  return Echelle(s ? s->logicalDotsPerInchX() : 96, zoom);
}

const Echelle& Echelle::courante() { return courante_(); }

void Echelle::metcourante(const Echelle& e) { courante_() = e; }

double Echelle::zoombon(double zoom) {
  if (!std::isfinite(zoom)) return ZOOM_MIN;
  // 1.6 / 0.25 is 6.4, rounded to 6, which gives 1.5; the bounds are applied after the rounding.
  const double pas = std::round(zoom / ZOOM_PAS) * ZOOM_PAS;
  return pas < ZOOM_MIN ? ZOOM_MIN : pas > ZOOM_MAX ? ZOOM_MAX : pas;
}

}  // namespace tarvine
