/*
 * Decodes card files into pixmaps at screen resolution, directly or through a loader that
 * remembers size and ratio.
 */
#include "windows/f_mesplis_cartes.h"

#include <QImage>

#include "ui/lecture_image.h"
#include "ui/texte.h"

namespace tarvine {

QPixmap imageplis(const std::string& fichier, QSize place, qreal dpr) {
  if (fichier.empty() || place.isEmpty()) return {};
  QImage image = lireimage(q(fichier), place * dpr);
  if (image.isNull()) return {};
  QPixmap p = QPixmap::fromImage(std::move(image));
  // Without this, a picture decoded for a ratio of 1.5 would be drawn half again too large.
  p.setDevicePixelRatio(dpr);
  return p;
}

ImagesPlis chargeurplis(QSize place, qreal dpr) {
  return [place, dpr](const std::string& fichier) { return imageplis(fichier, place, dpr); };
}

}  // namespace tarvine
