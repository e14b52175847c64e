#include "windows/f_mesplis_cartes.h"

#include <QImage>

#include "windows/lecture_image.h"

namespace tarvine {

QPixmap imageplis(const std::string& fichier, QSize place, qreal dpr) {
  if (fichier.empty() || place.isEmpty()) return {};
  QImage image = lireimage(QString::fromStdString(fichier), place * dpr);
  if (image.isNull()) return {};
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr);
  return p;
}

ImagesPlis chargeurplis(QSize place, qreal dpr) {
  return [place, dpr](const std::string& fichier) { return imageplis(fichier, place, dpr); };
}

}  // namespace tarvine
