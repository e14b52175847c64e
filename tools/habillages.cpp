#include "habillages.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

#include "bruit.h"
#include "faces.h"

namespace tarvine::assets {

namespace {

constexpr int W = LARGEURFOND;
constexpr int H = HAUTEURFOND;

int borne(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QRgb teinte(double r, double g, double b) { return qRgb(borne(r), borne(g), borne(b)); }

// Each skin is laid out in the W x H pixels of the 2x set and drawn k times finer: a pixel
// (x, y) of the picture lies at (x / k, y / k) of the layout; the grain stays a pixel.

// Darkens towards the edges, as a lamp over the table would.
double vignette(double x, double y, double force) {
  const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
  return 1.0 - force * std::pow((dx * dx + dy * dy) / 2.0, 1.2);
}

// 1: green baize with a fine fibre grain.
QImage tapis(int k) {
  QImage img(W * k, H * k, QImage::Format_RGB32);
  const Bruit bruit(11);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double Y = static_cast<double>(y) / k;
    for (int x = 0; x < img.width(); ++x) {
      const double X = static_cast<double>(x) / k;
      const double nuage = bruit.fractal(X / 260.0, Y / 260.0, 4) - 0.5;
      const double fibre = bruit.hasard(x, y) - 0.5 + 0.6 * (bruit.valeur(X / 1.5, Y / 6.0) - 0.5);
      const double l = vignette(X, Y, 0.35) * (1 + 0.16 * nuage + 0.09 * fibre);
      ligne[x] = teinte(16 * l, 104 * l, 48 * l);
    }
  }
  return img;
}

// 2: dark walnut planks, laid lengthwise, with their grain and seams.
QImage bois(int k) {
  QImage img(W * k, H * k, QImage::Format_RGB32);
  const Bruit bruit(23);
  constexpr int planche = 128;
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double Y = static_cast<double>(y) / k;
    const int rangee = static_cast<int>(Y / planche);
    const double dansplanche = Y - rangee * planche;
    for (int x = 0; x < img.width(); ++x) {
      const double X = static_cast<double>(x) / k;
      // Plank ends are staggered from one row to the next.
      const int decalage = (rangee * 457) % 700 + 150;
      const int morceau = static_cast<int>((X + decalage) / 760);
      const double graine = rangee * 31.7 + morceau * 7.3;
      const double deforme = bruit.fractal(X / 320.0 + graine, Y / 60.0, 4);
      const double veine = std::sin((Y / 5.5 + deforme * 18 + graine) * 1.1);
      const double fil = bruit.valeur(X / 40.0 + graine, Y / 1.6) - 0.5;
      double l = 0.78 + 0.13 * veine + 0.12 * fil + 0.10 * (bruit.hasard(morceau, rangee) - 0.5);
      // Darker seams between planks and at their ends.
      if (dansplanche < 2 || dansplanche > planche - 2) l *= 0.45;
      if (X + decalage - morceau * 760 < 2) l *= 0.5;
      l *= vignette(X, Y, 0.30);
      ligne[x] = teinte(92 * l, 56 * l, 32 * l);
    }
  }
  return img;
}

// 3: a lawn: a mottled ground under many blades of grass.
QImage gazon(int k) {
  QImage img(W * k, H * k, QImage::Format_RGB32);
  const Bruit bruit(37);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double Y = static_cast<double>(y) / k;
    for (int x = 0; x < img.width(); ++x) {
      const double X = static_cast<double>(x) / k;
      const double l = 0.85 + 0.3 * (bruit.fractal(X / 90.0, Y / 90.0, 4) - 0.5);
      ligne[x] = teinte(34 * l, 92 * l, 26 * l);
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (k != 1) p.scale(k, k);
  QRandomGenerator hasard(37);
  for (int i = 0; i < 70000; ++i) {
    const double x = hasard.bounded(W + 20) - 10, y = hasard.bounded(H + 30) - 5;
    const double taille = 8 + hasard.bounded(14.0);
    const double angle = (hasard.bounded(50.0) - 25) * M_PI / 180;
    const double l =
        (0.7 + hasard.bounded(0.6)) * (0.8 + 0.4 * bruit.fractal(x / 90.0, y / 90.0, 3));
    const int jaune = hasard.bounded(20);
    p.setPen(QPen(QColor(borne((40 + jaune) * l), borne(112 * l), borne(30 * l), 150), 1.6,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x, y), QPointF(x + taille * std::sin(angle), y - taille * std::cos(angle)));
  }
  p.end();
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const double v = vignette(static_cast<double>(x) / k, static_cast<double>(y) / k, 0.3);
      ligne[x] = teinte(qRed(ligne[x]) * v, qGreen(ligne[x]) * v, qBlue(ligne[x]) * v);
    }
  }
  return img;
}

// 4: a beach seen from above. Dry sand with wind ripples under the top of
// the table, where its caption is dark; then the wet sand of the shore, a
// line of foam and the sea deepening towards the bottom, under the light
// captions of the left and the hands.
QImage plage(int k) {
  QImage img(W * k, H * k, QImage::Format_RGB32);
  const Bruit bruit(41);
  const auto melange = [](double a, double b, double t) { return a + (b - a) * t; };
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double Y = static_cast<double>(y) / k;
    for (int x = 0; x < img.width(); ++x) {
      const double X = static_cast<double>(x) / k;
      const double deforme = bruit.fractal(X / 300.0, Y / 300.0, 3);
      // Below the water's edge by d, in table heights (negative: on the sand).
      const double rivage = 0.33 + 0.03 * std::sin(X / 170.0 + 1.3) + 0.05 * (deforme - 0.5);
      const double d = Y / H - rivage;
      const double grain = bruit.hasard(x, y);
      double r, g, b;
      if (d < 0) {
        const double ride = std::sin(Y / 9.0 + X / 40.0 + deforme * 14);
        double l = 1 + 0.035 * ride + 0.08 * (bruit.fractal(X / 150.0, Y / 150.0, 4) - 0.5) +
                   0.07 * (grain - 0.5);
        if (grain > 0.992) l *= 0.75;  // a darker grain here and there
        if (grain < 0.004) l *= 1.08;  // and a glint
        // The sand darkens as it gets wet towards the water.
        const double mouille = std::clamp(1 + d / 0.07, 0.0, 1.0);
        r = melange(226, 150, mouille) * l;
        g = melange(205, 128, mouille) * l;
        b = melange(160, 96, mouille) * l;
      } else {
        const double profondeur = std::clamp(d / 0.4, 0.0, 1.0);
        const double vague = std::sin(Y / 7.0 + X / 55.0 + deforme * 10);
        const double l = 1 + 0.05 * vague + 0.1 * (bruit.fractal(X / 120.0, Y / 60.0, 4) - 0.5) +
                         0.03 * (grain - 0.5);
        r = melange(52, 16, profondeur) * l;
        g = melange(126, 60, profondeur) * l;
        b = melange(136, 86, profondeur) * l;
        // Foam where the waves break, thinning out into the sea.
        const double ecume =
            std::exp(-d / 0.01) * std::clamp(0.4 + bruit.fractal(X / 25.0, Y / 8.0, 3), 0.0, 1.0);
        r = melange(r, 236, ecume);
        g = melange(g, 240, ecume);
        b = melange(b, 236, ecume);
      }
      const double v = vignette(X, Y, 0.12);
      ligne[x] = teinte(r * v, g * v, b * v);
    }
  }
  return img;
}

// 5: a card-club green cloth with a faint lattice and suit signs woven in.
QImage bridge(int k) {
  QImage img(W * k, H * k, QImage::Format_RGB32);
  const Bruit bruit(53);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* ligne = reinterpret_cast<QRgb*>(img.scanLine(y));
    const double Y = static_cast<double>(y) / k;
    for (int x = 0; x < img.width(); ++x) {
      const double X = static_cast<double>(x) / k;
      const double l =
          vignette(X, Y, 0.3) * (1 + 0.08 * (bruit.fractal(X / 200.0, Y / 200.0, 4) - 0.5) +
                                 0.06 * (bruit.hasard(x, y) - 0.5));
      ligne[x] = teinte(22 * l, 84 * l, 54 * l);
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (k != 1) p.scale(k, k);
  const double pas = 60;
  p.setPen(QPen(QColor(255, 255, 255, 14), 2));
  for (double d = -H; d < W + H; d += pas) {
    p.drawLine(QPointF(d, 0), QPointF(d + H, H));
    p.drawLine(QPointF(d, 0), QPointF(d - H, H));
  }
  // In every diamond of the lattice a suit sign, in turn.
  const QString signes[] = {QString(QChar(0x2660)), QString(QChar(0x2665)), QString(QChar(0x2666)),
                            QString(QChar(0x2663))};
  QFont police("DejaVu Sans");
  police.setPixelSize(20);
  p.setFont(police);
  p.setPen(QColor(0, 0, 0, 34));
  for (int j = 0; j * pas / 2 < H + pas; ++j)
    for (int i = 0; i * pas < W + pas; ++i) {
      const QPointF c(i * pas + (j % 2) * pas / 2, j * pas / 2);
      p.drawText(QRectF(c.x() - 15, c.y() - 15 + pas / 2, 30, 30), Qt::AlignCenter,
                 signes[(i + j) % 4]);
    }
  return img;
}

}  // namespace

bool fairehabillages(const QString& dossier) {
  QImage (*const habillages[])(int) = {tapis, bois, gazon, plage, bridge};
  // Only the largest set has skins: one picture covers the table, and the game reduces it
  // once for a zoom.
  const QString grand = dossierechelle(dossier, ECHELLEMAX);
  bool ok = !grand.isEmpty();
  for (int n = 0; n < 5; ++n) {
    const QString nom = QString("/fondjeu%1.jpg").arg(n + 1);
    ok = habillages[n](1).save(dossier + nom, "JPG", 90) && ok;
    ok = !grand.isEmpty() &&
         habillages[n](ECHELLEMAX / 2).save(grand + nom, "JPG", QUALITEGRANDFOND) && ok;
  }
  return ok;
}

}  // namespace tarvine::assets
