#include "table/tapis.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace tarvine {

Tapis::Tapis(const Echelle& echelle, QWidget* parent) : QWidget(parent), echelle_(echelle) {
  setObjectName("Tapis");
  setAutoFillBackground(false);
}

void Tapis::metechelle(const Echelle& echelle) {
  echelle_ = echelle;
  update();
}

void Tapis::metfond(const Fond& fond) {
  fond_ = fond.image;
  gardes_ = fond.gardes;
  tampon_ = QImage();
  update();
}

const QPixmap& Tapis::fond() const {
  if (gardes_ && fond_.isNull())
    fond_ = QPixmap::fromImage(gardes_->image(), Qt::NoFormatConversion);
  return fond_;
}

void Tapis::metfondsous(bool sous) {
  if (sous == fondsous_) return;
  fondsous_ = sous;
  update();
}

void Tapis::metcadre(QColor Shape2, QColor Line1) {
  if (Shape2 == Shape2_ && Line1 == Line1_) return;
  Shape2_ = Shape2;
  Line1_ = Line1;
  update();
}

void Tapis::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (!fondsous_) p.fillRect(e->rect(), QColor(0xC0, 0xFF, 0xC0));
  if (!fondsous_ && gardes_) {
    // Read from the entry a band at a time, into a buffer small enough to
    // stay in the heap; a band it can no longer give is left unpainted.
    constexpr int RANGS = 32;
    const QRect zone = e->rect() & QRect(QPoint(0, 0), gardes_->taille());
    if (!zone.isEmpty() && tampon_.isNull()) tampon_ = gardes_->tamponpour(RANGS);
    for (int y = zone.top(); y <= zone.bottom() && !tampon_.isNull(); y += tampon_.height()) {
      const int n = std::min(tampon_.height(), zone.bottom() + 1 - y);
      if (!gardes_->lis(y, n, tampon_)) break;
      p.drawImage(QPoint(zone.left(), y), tampon_, QRect(zone.left(), 0, zone.width(), n));
    }
  } else if (!fondsous_ && !fond_.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fond_.devicePixelRatio() == 1) {
      // A skin in another format than the window's is blended row by row,
      // and the rows of one drawing beyond about a hundred are shared out
      // among a team of threads started for it (and kept). In bands of
      // fewer rows they are all done on this thread, the same pixels.
      constexpr int RANGS = 64;
      const QRect zone = e->rect() & fond_.rect();
      for (int y = zone.top(); y <= zone.bottom(); y += RANGS) {
        const QRect bande(zone.left(), y, zone.width(), std::min(RANGS, zone.bottom() + 1 - y));
        p.drawPixmap(bande.topLeft(), fond_, bande);
      }
    } else {
      p.drawPixmap(0, 0, fond_);
    }
  }
  // Shape2, the frame of the score panel, and Line1 between the two scores.
  const QRect cadre = echelle_.rect(360, 5880, 1935, 735);
  const int m = std::max(1, echelle_.pixels(1));
  p.setPen(QPen(Shape2_, m));
  p.setBrush(Qt::NoBrush);
  if (m == 1)
    p.drawRect(cadre.adjusted(0, 0, -1, -1));
  else
    p.drawRect(QRectF(cadre).adjusted(m / 2.0, m / 2.0, -m / 2.0, -m / 2.0));
  p.setPen(QPen(Line1_, m));
  const int x = echelle_.px(1320);
  p.drawLine(x, echelle_.px(5880), x, echelle_.px(6600));
}

}  // namespace tarvine
