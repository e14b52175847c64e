#include "ui/centrage.h"

#include <QGuiApplication>
#include <QWidget>

namespace tarvine {

bool placelibre() {
  // "wayland", "wayland-egl", "wayland-brcm"... all of Qt's Wayland platforms.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void centresur(QWidget& fenetre, const QWidget* autre) {
  if (!autre || !placelibre()) return;
  const QSize taille = fenetre.frameGeometry().size();
  fenetre.move(autre->frameGeometry().center() - QPoint(taille.width() / 2, taille.height() / 2));
}

}  // namespace tarvine
