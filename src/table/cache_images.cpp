#include "table/cache_images.h"

#include <QImage>
#include <QImageReader>
#include <cmath>

namespace tarvine {

namespace {
QString nom(const std::string& fichier) { return QString::fromStdString(fichier); }
}  // namespace

const QPixmap* CacheImages::carte(const std::string& fichier) {
  if (fichier.empty()) return nullptr;
  if (auto it = cartes_.find(fichier); it != cartes_.end()) return &it->second;
  QImageReader lecteur(nom(fichier));
  const QSize voulue = carte_ * dpr_;
  lecteur.setScaledSize(voulue);
  lecteur.setQuality(100);  // smooth scaling after the decoder's own reduction
  QImage image = lecteur.read();
  if (image.isNull()) return nullptr;
  if (image.size() != voulue)
    image = image.scaled(voulue, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr_);
  return &cartes_.emplace(fichier, std::move(p)).first->second;
}

bool CacheImages::lisible(const std::string& fichier) {
  if (fichier.empty()) return false;
  QImageReader lecteur(nom(fichier));
  return lecteur.canRead() && lecteur.size().isValid();
}

QPixmap CacheImages::fond(const std::string& fichier, std::array<int, 2> largeurs) const {
  if (fichier.empty()) return {};
  QImage image(nom(fichier));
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
