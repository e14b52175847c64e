#include "heraldique.h"

#include <QTransform>

namespace tarvine::assets {

namespace {

// The right half of the side petals and of the foot; the left is its mirror image.
QPainterPath demifleur() {
  QPainterPath p;
  // Side petal: springs from the band, sweeps out and curls back down.
  p.moveTo(0.10, 0.10);
  p.cubicTo(0.28, -0.48, 0.92, -0.58, 0.90, -0.14);
  p.cubicTo(0.89, 0.06, 0.68, 0.16, 0.56, 0.03);
  p.cubicTo(0.70, -0.04, 0.68, -0.27, 0.50, -0.26);
  p.cubicTo(0.32, -0.24, 0.26, -0.02, 0.24, 0.10);
  p.closeSubpath();
  // Foot below the band.
  p.moveTo(0.08, 0.26);
  p.cubicTo(0.28, 0.30, 0.50, 0.40, 0.56, 0.66);
  p.cubicTo(0.40, 0.52, 0.22, 0.46, 0.06, 0.44);
  p.closeSubpath();
  return p;
}

}  // namespace

QPainterPath fleurdelys() {
  QPainterPath p;
  p.setFillRule(Qt::WindingFill);
  // Central petal.
  p.moveTo(0, -1);
  p.cubicTo(0.24, -0.72, 0.30, -0.30, 0.11, 0.12);
  p.lineTo(-0.11, 0.12);
  p.cubicTo(-0.30, -0.30, -0.24, -0.72, 0, -1);
  p.closeSubpath();
  // Central point of the foot.
  p.moveTo(-0.11, 0.26);
  p.cubicTo(-0.11, 0.46, -0.05, 0.58, 0, 0.68);
  p.cubicTo(0.05, 0.58, 0.11, 0.46, 0.11, 0.26);
  p.closeSubpath();
  // The band.
  p.addRoundedRect(QRectF(-0.40, 0.10, 0.80, 0.17), 0.05, 0.05);
  const QPainterPath droite = demifleur();
  p.addPath(droite);
  p.addPath(QTransform::fromScale(-1, 1).map(droite));
  return p;
}

QPainterPath ecu() {
  QPainterPath p;
  p.moveTo(-1, -1);
  p.lineTo(1, -1);
  p.lineTo(1, 0.1);
  p.cubicTo(1, 0.7, 0.5, 1.0, 0, 1.2);
  p.cubicTo(-0.5, 1.0, -1, 0.7, -1, 0.1);
  p.closeSubpath();
  return p;
}

}  // namespace tarvine::assets
