#include "ui/echelle.h"

#include <QGuiApplication>
#include <QScreen>

namespace tarvine {

Echelle Echelle::ecran() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return Echelle(s ? s->logicalDotsPerInchX() : 96);
}

}  // namespace tarvine
