#include "icone.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "faces.h"

namespace tarvine::assets {

namespace {

QPainterPath signe(char16_t code, QPointF centre, double hauteur) {
  QFont police("DejaVu Sans");
  police.setPixelSize(100);
  QPainterPath p;
  p.addText(0, 0, police, QString(QChar(code)));
  const QRectF b = p.boundingRect();
  const double s = hauteur / b.height();
  QTransform t;
  t.translate(centre.x(), centre.y());
  t.scale(s, s);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(p);
}

// A fan of three cards, the ace of hearts in front, and a gold badge with the trump heart.
// Large sizes show the deck's own aces; small ones plain cards with one big sign each.
QImage dessine(QSvgRenderer& jeu, int n) {
  QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The cards turn about a point below the middle one; the fan just fits the square.
  const double h = n * 0.62, w = h * LARGEURCARTE / HAUTEURCARTE;
  const QPointF pivot(n * 0.5, n * 0.86);
  const struct {
    double angle;
    const char* id;
    char16_t code;
    QColor couleur;
  } cartes[] = {{-18, "1_spade", 0x2660, Qt::black},
                {0, "1_diamond", 0x2666, QColor(0xd0, 0, 0)},
                {18, "1_heart", 0x2665, QColor(0xd0, 0, 0)}};
  for (const auto& c : cartes) {
    p.save();
    p.translate(pivot);
    p.rotate(c.angle);
    const QRectF cadre(-w / 2, -h * 1.3, w, h);
    // A soft shadow under each card.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(cadre.translated(n * 0.012, n * 0.012), w * 0.08, w * 0.08);
    if (n >= 64) {
      const int facteur = 2;
      const QImage carte =
          rendcarte(jeu, c.id, static_cast<int>(w * facteur), static_cast<int>(h * facteur));
      p.drawImage(cadre, carte);
    } else {
      p.setBrush(Qt::white);
      p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, n / 40.0)));
      p.drawRoundedRect(cadre, w * 0.1, w * 0.1);
      p.fillPath(signe(c.code, cadre.center() - QPointF(0, h * 0.08), h * 0.42), c.couleur);
    }
    p.restore();
  }
  // The trump badge.
  const QPointF centre(n * 0.76, n * 0.74);
  const double r = n * 0.20;
  p.setPen(QPen(QColor(0x6b, 0x3e, 0x05), std::max(1.0, n * 0.02)));
  QRadialGradient or_(centre - QPointF(r * 0.3, r * 0.3), r * 1.3);
  or_.setColorAt(0, QColor(0xff, 0xe8, 0x8a));
  or_.setColorAt(1, QColor(0xc8, 0x8e, 0x1a));
  p.setBrush(or_);
  p.drawEllipse(centre, r, r);
  p.fillPath(signe(0x2665, centre + QPointF(0, r * 0.04), r * 1.05), QColor(0xc0, 0, 0x10));
  return img;
}

}  // namespace

bool faireicone(QSvgRenderer& jeu, const QString& dossier, const QString& icones) {
  bool ok = dessine(jeu, 256).save(dossier + "/tarvine.png");
  for (int n : {16, 32, 48, 64, 128, 256}) {
    const QString rep = icones + QString("/hicolor/%1x%1/apps").arg(n);
    ok = QDir().mkpath(rep) && ok;
    ok = dessine(jeu, n).save(rep + "/tarvine.png") && ok;
  }
  return ok;
}

}  // namespace tarvine::assets
