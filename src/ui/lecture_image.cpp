#include "ui/lecture_image.h"

#include <QFileInfo>
#include <QImageReader>

#include "ui/images_gardees.h"

namespace tarvine {

bool fichierordinaire(const QString& fichier) { return QFileInfo(fichier).isFile(); }

QSize tailleimage(const QString& fichier) {
  const SourceImage source = SourceImage::de(fichier);
  if (!source.valide()) return {};
  if (const QSize t = taillegardee(source); t.isValid()) return t;
  const QSize t = QImageReader(fichier).size();
  gardetaille(source, t);
  return t;
}

QImage lireimage(const QString& fichier, QSize voulue, bool compact) {
  if (!fichierordinaire(fichier)) return {};
  // The pixels of an earlier start, when the file is as it was then.
  const SourceImage source = SourceImage::de(fichier);
  const QImage::Format format = compact ? QImage::Format_RGB888 : QImage::Format_Invalid;
  if (QImage gardee = imagegardee(source, voulue, format); !gardee.isNull()) return gardee;
  // The header's size, read before any pixel by a reader of its own; the
  // decoder's own limit stays as a second guard for formats that cannot tell
  // their size beforehand.
  const QSize taille = QImageReader(fichier).size();
  if (!taille.isValid() || static_cast<qint64>(taille.width()) * taille.height() > PIXELSMAX)
    return {};
  QImageReader lecteur(fichier);
  lecteur.setAllocationLimit(static_cast<int>(PIXELSMAX * 4 / (1024 * 1024)) + 1);
  if (voulue.isValid()) {
    lecteur.setScaledSize(voulue);
    lecteur.setQuality(100);  // smooth scaling after the decoder's own reduction
  }
  QImage image = lecteur.read();
  if (image.isNull()) return {};
  if (voulue.isValid() && image.size() != voulue)
    image = image.scaled(voulue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (compact && !image.hasAlphaChannel() && image.depth() == 32)
    image.convertTo(QImage::Format_RGB888);
  gardeimage(source, voulue, image, format);
  return image;
}

}  // namespace tarvine
