#include "table/cache_images.h"

#include <QImage>
#include <QImageReader>
#include <cmath>

#include "table/carte_simple.h"
#include "ui/images_gardees.h"
#include "ui/lecture_image.h"
#include "ui/texte.h"

namespace tarvine {

QPixmap CacheImages::lis(const std::string& fichier, QSize taille, double echelle) const {
  QImage image;
  for (const QString& source : grandes_.sources(q(fichier), echelle)) {
    image = lireimage(source, taille * dpr_);
    if (!image.isNull()) break;
  }
  if (image.isNull()) return {};
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr_);
  return p;
}

const QPixmap* CacheImages::carte(const std::string& fichier) {
  if (fichier.empty()) return nullptr;
  if (auto it = cartes_.find(fichier); it != cartes_.end()) return &it->second;
  QPixmap p = lis(fichier, carte_, echelle());
  if (p.isNull()) return nullptr;
  return &cartes_.emplace(fichier, std::move(p)).first->second;
}

QPixmap CacheImages::carteataille(const std::string& fichier, QSize taille) {
  if (fichier.empty() || taille.isEmpty() || carte_.isEmpty()) return {};
  const double part = static_cast<double>(taille.width()) / carte_.width();
  return lis(fichier, taille, echelle() * part);
}

const QPixmap* CacheImages::image(const std::string& fichier) {
  if (const QPixmap* p = carte(fichier)) return p;
  if (auto it = simples_.find(fichier); it != simples_.end()) return &it->second;
  QImage image = cartesimple(fichier, carte_ * dpr_);
  if (image.isNull()) return nullptr;
  QPixmap p = QPixmap::fromImage(std::move(image));
  p.setDevicePixelRatio(dpr_);
  return &simples_.emplace(fichier, std::move(p)).first->second;
}

void CacheImages::metzoom(QSize carte, double zoom) {
  if (carte == carte_ && zoom == zoom_) return;
  carte_ = carte;
  zoom_ = zoom;
  cartes_.clear();
  simples_.clear();
}

void CacheImages::metdpr(qreal dpr) {
  if (!(dpr > 0) || dpr == dpr_) return;
  dpr_ = dpr;
  cartes_.clear();
  simples_.clear();
}

bool CacheImages::lisible(const std::string& fichier) {
  if (fichier.empty() || !fichierordinaire(q(fichier))) return false;
  QImageReader lecteur(q(fichier));
  if (!lecteur.canRead()) return false;
  const QSize taille = lecteur.size();
  return taille.isValid() && static_cast<qint64>(taille.width()) * taille.height() <= PIXELSMAX;
}

QPixmap CacheImages::fond(const std::string& fichier, std::array<int, 2> largeurs,
                          double agrandi) const {
  return litfond(fichier, largeurs, agrandi, false).image;
}

Fond CacheImages::fondtapis(const std::string& fichier, std::array<int, 2> largeurs) const {
  return litfond(fichier, largeurs, 1, true);
}

Fond CacheImages::litfond(const std::string& fichier, std::array<int, 2> largeurs, double agrandi,
                          bool engarde) const {
  if (fichier.empty() || !fichierordinaire(q(fichier))) return {};
  // The game's own skins are made twice as wide as the window for dense
  // screens. On a screen with fewer pixels than that, such a skin is decoded
  // straight to the pixels it covers: the decoder halves it far faster than
  // it decodes it whole, and no paint has to scale it afterwards.
  const QSize taille = tailleimage(q(fichier));
  double rapport = 1.0;
  for (int largeur : largeurs) {
    if (largeur <= 0 || !taille.isValid()) continue;
    const double r = static_cast<double>(taille.width()) / largeur;
    if (std::abs(r - 2.0) < 0.02) {
      rapport = r;
      break;
    }
  }
  // The skin covers its own size (halved for the game's own) times the
  // zoom, in device pixels; a picture that cannot be brought to that size is
  // one that cannot be read.
  // The game's own skins have larger ones for dense screens and zooms.
  const double voulu = echelle() * agrandi;
  QSize voulue;
  if (taille.isValid() && std::abs(voulu - rapport) > 1e-9)
    voulue = (QSizeF(taille) * (voulu / rapport)).toSize();
  // Drawn at its own size under the table, it is kept in three bytes a
  // pixel; the larger one that covers a larger window is scaled first.
  const bool compact = agrandi == 1 && taille.isValid();
  const qreal dpr = voulue.isValid() ? dpr_ : rapport / (zoom_ * agrandi);
  // Kept pixels are read as they are painted only when they are the
  // screen's own, drawn unscaled.
  engarde = engarde && compact && dpr == 1;
  const QImage::Format format = compact ? QImage::Format_RGB888 : QImage::Format_Invalid;
  QImage image;
  for (const QString& source : grandes_.sources(q(fichier), voulu)) {
    if (engarde)
      if (auto gardes = pixelsgardes(SourceImage::de(source), voulue, format))
        return Fond(std::move(gardes));
    image = lireimage(source, voulue, compact);
    if (!image.isNull()) break;
  }
  if (image.isNull()) return {};
  const Qt::ImageConversionFlags tel =
      image.format() == QImage::Format_RGB888 ? Qt::NoFormatConversion : Qt::AutoColor;
  QPixmap p = QPixmap::fromImage(std::move(image), tel);
  if (p.isNull()) return {};
  p.setDevicePixelRatio(dpr);
  return p;
}

}  // namespace tarvine
