/*
 * Centres one window on another by their frames, and can then push it back inside the screen's
 * available area. Both moves do nothing on Wayland.
 */
#include "ui/centrage.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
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

void centresurecran(QWidget& fenetre, const QWidget* autre) {
  if (!autre || !placelibre()) return;
  centresur(fenetre, autre);
  const QScreen* ecran = autre->screen();
  if (!ecran) return;
  const QRect dispo = ecran->availableGeometry();
  const QRect cadre = fenetre.frameGeometry();
  // The inner max keeps the clamp's bounds in order: a frame 1200 wide on a screen of 1000 from 0
  // would give -200, so it is placed at 0, its left edge in sight.
  fenetre.move(std::clamp(cadre.x(), dispo.left(),
                          std::max(dispo.left(), dispo.right() + 1 - cadre.width())),
               std::clamp(cadre.y(), dispo.top(),
                          std::max(dispo.top(), dispo.bottom() + 1 - cadre.height())));
}

}  // namespace tarvine
