#include "table/cache_images.h"

#include <QImage>
#include <QImageReader>
#include <cmath>

#include "windows/lecture_image.h"

namespace tarvine {

namespace {
QString nom(const std::string& fichier) { return QString::fromStdString(fichier); }
}  // namespace

const QPixmap* CacheImages::carte(const std::string& fichier) {
  if (fichier.empty()) return nullptr;
  if (auto it = cartes_.find(fichier); it != cartes_.end()) return &it->second;
  QImage image = lireimage(nom(fichier), carte_ * dpr_);
  if (image.isNull()) return nullptr;
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr_);
  return &cartes_.emplace(fichier, std::move(p)).first->second;
}

bool CacheImages::lisible(const std::string& fichier) {
  if (fichier.empty()) return false;
  QImageReader lecteur(nom(fichier));
  if (!lecteur.canRead()) return false;
  const QSize taille = lecteur.size();
  return taille.isValid() && static_cast<qint64>(taille.width()) * taille.height() <= PIXELSMAX;
}

QPixmap CacheImages::fond(const std::string& fichier, std::array<int, 2> largeurs) const {
  if (fichier.empty()) return {};
  QImage image = lireimage(nom(fichier));
  if (image.isNull()) return {};
  QPixmap p = QPixmap::fromImage(std::move(image));
  for (int largeur : largeurs) {
    if (largeur <= 0) continue;
    const double rapport = static_cast<double>(p.width()) / largeur;
    if (std::abs(rapport - 2.0) < 0.02) {
      p.setDevicePixelRatio(rapport);
      break;
    }
  }
  return p;
}

}  // namespace tarvine
