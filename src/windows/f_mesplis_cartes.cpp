#include "windows/f_mesplis_cartes.h"

#include <QImage>
#include <QImageReader>

namespace tarvine {

QPixmap imageplis(const std::string& fichier, QSize place, qreal dpr) {
  if (fichier.empty() || place.isEmpty()) return {};
  QImageReader lecteur(QString::fromStdString(fichier));
  const QSize voulue = place * dpr;
  lecteur.setScaledSize(voulue);
  lecteur.setQuality(100);
  QImage image = lecteur.read();
  if (image.isNull()) return {};
  if (image.size() != voulue)
    image = image.scaled(voulue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr);
  return p;
}

ImagesPlis chargeurplis(QSize place, qreal dpr) {
  return [place, dpr](const std::string& fichier) { return imageplis(fichier, place, dpr); };
}

}  // namespace tarvine
