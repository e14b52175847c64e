#include "ui/lecture_image.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarvine {

bool fichierordinaire(const QString& fichier) { return QFileInfo(fichier).isFile(); }

QImage lireimage(const QString& fichier, QSize voulue) {
  if (!fichierordinaire(fichier)) return {};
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
  return image;
}

}  // namespace tarvine
