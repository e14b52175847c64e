#include "dos.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>
#include <functional>

#include "faces.h"
#include "heraldique.h"

namespace tarvine::assets {

namespace {

// Backs are drawn at twice the picture size, then reduced.
constexpr int W = LARGEURCARTE * 2;
constexpr int H = HAUTEURCARTE * 2;

QPainterPath contour(double marge = 0) {
  QPainterPath p;
  const double r = W * 0.055 - marge * 0.5;
  p.addRoundedRect(QRectF(marge, marge, W - 2 * marge, H - 2 * marge), r, r);
  return p;
}

// The canvas of a back drawn k times larger than the 2x set draws it; what is painted on it
// is laid out in the W x H of that set, through the painter's scale.
QImage toile(int k) {
  QImage img(W * k, H * k, QImage::Format_ARGB32_Premultiplied);
  img.fill(couleurcoins());
  return img;
}

void agrandit(QPainter& p, int k) {
  if (k != 1) p.scale(k, k);
}

void peintcarte(QPainter& p, QColor papier) {
  p.setRenderHint(QPainter::Antialiasing);
  p.fillPath(contour(1), papier);
  p.setPen(QPen(QColor(70, 70, 70), 2));
  p.drawPath(contour(1));
}

bool ecrit(const QImage& img, const QString& fichier, int echelle = 2) {
  return !fichier.isEmpty() && img.convertToFormat(QImage::Format_RGB32)
                                   .scaled(LARGEURCARTE * echelle / 2, HAUTEURCARTE * echelle / 2,
                                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                   .save(fichier, "JPG", echelle > 2 ? QUALITEGRANDE : QUALITEJPEG);
}

// "Standard": the deck's own back, its blue turned to a deep red.
QImage dosstandard(QSvgRenderer& jeu, int k) {
  QImage img = rendcarte(jeu, "back", W * k, H * k).convertToFormat(QImage::Format_ARGB32);
  const QColor rouge(0x9e, 0x10, 0x1c);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb c = ligne[x];
      if (qAlpha(c) == 0) continue;
      // How light the pixel is, from the blue field (0) to white (1).
      const double t =
          std::clamp((qRed(c) + qGreen(c) - 2 * 0x30) / (2.0 * (255 - 0x30)), 0.0, 1.0);
      auto mix = [t](int a) { return static_cast<int>(a + (255 - a) * t + 0.5); };
      ligne[x] = qRgba(mix(rouge.red()), mix(rouge.green()), mix(rouge.blue()), qAlpha(c));
    }
  }
  QImage dos = toile(k);
  QPainter p(&dos);
  p.drawImage(0, 0, img);
  return dos;
}

// "Américain": a white-bordered card with a fine lattice and a central medallion.
QImage dosamericain(QColor encre, int k) {
  QImage img = toile(k);
  QPainter p(&img);
  agrandit(p, k);
  peintcarte(p, Qt::white);
  const QRectF champ(W * 0.075, W * 0.075, W * 0.85, H - W * 0.15);
  p.fillRect(champ, encre);
  p.save();
  p.setClipRect(champ);
  QPen trait(QColor(255, 255, 255, 190), 1.6);
  p.setPen(trait);
  // Two families of lines x = d +- 0.6 y; they cross every pas / 1.2 down, shifted by half a step.
  const double pas = 15;
  for (double d = -pas * 44; d < W + H; d += pas) {
    p.drawLine(QPointF(d, 0), QPointF(d + H * 0.6, H));
    p.drawLine(QPointF(d, 0), QPointF(d - H * 0.6, H));
  }
  // Small diamonds at every other crossing.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (int j = 0; j * pas / 1.2 < H; ++j)
    for (int i = 0; i * pas < W; ++i) {
      const QPointF c(i * pas + (j % 2) * pas / 2, j * pas / 1.2);
      if (!champ.contains(c) || (i + j) % 2) continue;
      p.drawPolygon(QPolygonF(
          {c + QPointF(0, -3.4), c + QPointF(2.4, 0), c + QPointF(0, 3.4), c + QPointF(-2.4, 0)}));
    }
  p.restore();
  // Double frame.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 4));
  p.drawRect(champ.adjusted(8, 8, -8, -8));
  p.setPen(QPen(Qt::white, 1.5));
  p.drawRect(champ.adjusted(14, 14, -14, -14));
  p.setPen(QPen(encre.darker(140), 2));
  p.drawRect(champ);
  // Medallion: an oval with a four-petal rosette.
  const QPointF centre(W / 2.0, H / 2.0);
  p.setPen(QPen(Qt::white, 5));
  p.setBrush(encre);
  p.drawEllipse(centre, W * 0.22, H * 0.17);
  p.setPen(QPen(Qt::white, 1.5));
  p.drawEllipse(centre, W * 0.19, H * 0.145);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int k = 0; k < 4; ++k) {
    p.save();
    p.translate(centre);
    p.rotate(45 + 90 * k);
    QPainterPath petale;
    petale.moveTo(0, 0);
    petale.cubicTo(W * 0.06, -W * 0.03, W * 0.08, -W * 0.10, 0, -W * 0.15);
    petale.cubicTo(-W * 0.08, -W * 0.10, -W * 0.06, -W * 0.03, 0, 0);
    p.drawPath(petale);
    p.restore();
  }
  p.setBrush(encre);
  p.drawEllipse(centre, W * 0.03, W * 0.03);
  p.setBrush(Qt::white);
  p.drawEllipse(centre, W * 0.012, W * 0.012);
  return img;
}

void peintlys(QPainter& p, QPointF centre, double taille, QColor couleur) {
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(taille, taille);
  p.fillPath(t.map(fleurdelys()), couleur);
}

// "Moyen-age": gold fleurs-de-lis strewn on azure, a red and gold border, a shield.
QImage dosmoyenage(int k) {
  QImage img = toile(k);
  QPainter p(&img);
  agrandit(p, k);
  const QColor parchemin(0xec, 0xdf, 0xb8), pourpre(0x7c, 0x16, 0x1c), or_(0xd9, 0xa8, 0x2e),
      azur(0x1d, 0x2f, 0x78);
  peintcarte(p, parchemin);
  const QRectF bande(W * 0.06, W * 0.06, W * 0.88, H - W * 0.12);
  p.setPen(Qt::NoPen);
  p.setBrush(pourpre);
  p.drawRoundedRect(bande, 10, 10);
  const QRectF champ = bande.adjusted(22, 22, -22, -22);
  p.fillRect(champ, azur);
  // Semé de lis in staggered rows.
  p.save();
  p.setClipRect(champ);
  const double pas = 46;
  for (int j = 0; j * pas * 0.8 < champ.height() + pas; ++j)
    for (int i = -1; i * pas < champ.width() + pas; ++i) {
      const QPointF c(champ.left() + i * pas + (j % 2 ? pas / 2 : 0) + pas / 4,
                      champ.top() + j * pas * 0.8 + pas / 3);
      peintlys(p, c, 11, or_);
    }
  p.restore();
  // Gold fillets and beads on the border.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(or_, 3));
  p.drawRoundedRect(bande.adjusted(4, 4, -4, -4), 8, 8);
  p.setPen(QPen(or_, 2.5));
  p.drawRect(champ);
  p.setPen(Qt::NoPen);
  p.setBrush(or_);
  const QRectF perles = bande.adjusted(13, 13, -13, -13);
  for (double x = perles.left() + 8; x < perles.right() - 4; x += 16) {
    p.drawEllipse(QPointF(x, perles.top()), 2.6, 2.6);
    p.drawEllipse(QPointF(x, perles.bottom()), 2.6, 2.6);
  }
  for (double y = perles.top() + 16; y < perles.bottom() - 8; y += 16) {
    p.drawEllipse(QPointF(perles.left(), y), 2.6, 2.6);
    p.drawEllipse(QPointF(perles.right(), y), 2.6, 2.6);
  }
  // The shield: gules, a great fleur-de-lis or, bordered or.
  const QPointF centre(W / 2.0, H / 2.0 - 10);
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(W * 0.22, W * 0.22);
  const QPainterPath bouclier = t.map(ecu());
  p.setPen(QPen(QColor(0x3a, 0x25, 0x08), 10));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bouclier);
  p.setPen(QPen(or_, 7));
  p.setBrush(pourpre);
  p.drawPath(bouclier);
  peintlys(p, centre + QPointF(0, W * 0.03), W * 0.15, or_);
  return img;
}

}  // namespace

bool fairedos(QSvgRenderer& jeu, const QString& dossier) {
  // The larger sets are drawn at twice the largest of them, like the 2x set at twice its size.
  constexpr int k = ECHELLEMAX / 2;
  const std::function<QImage(int)> dos[] = {
      [&](int f) { return dosstandard(jeu, f); },
      [](int f) { return dosamericain(QColor(0x17, 0x6b, 0x3a), f); },
      [](int f) { return dosamericain(QColor(0x1c, 0x4e, 0xa0), f); },
      [](int f) { return dosmoyenage(f); },
  };
  bool ok = true;
  for (int n = 0; n < 4; ++n) {
    const QString nom = QString("%1.jpg").arg(n);
    ok = ecrit(dos[n](1), dossier + "/" + nom) && ok;
    const QImage grand = dos[n](k);
    for (int echelle : GRANDESECHELLES) {
      const QString d = dossierechelle(dossier, echelle);
      ok = ecrit(grand, d.isEmpty() ? d : d + "/" + nom, echelle) && ok;
    }
  }
  return ok;
}

}  // namespace tarvine::assets
