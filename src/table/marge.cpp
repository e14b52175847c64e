#include "table/marge.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "table/tapis.h"

namespace tarvine {

Marge::Marge(Tapis* tapis, QWidget* parent) : QWidget(parent), tapis_(tapis) {
  setObjectName("Marge");
  tapis_->setParent(this);
}

void Marge::mettaille(QSize taille) {
  taille_ = taille;
  centre();
}

void Marge::centre() {
  // A spare pixel, the menu bar's rounding, is the table's own; a real
  // margin is shared out on both sides.
  QSize t = taille_.isValid() ? taille_ : size();
  if (width() - t.width() < 2) t.setWidth(width());
  if (height() - t.height() < 2) t.setHeight(height());
  const QRect place(QPoint((width() - t.width()) / 2, (height() - t.height()) / 2), t);
  if (tapis_->geometry() != place) tapis_->setGeometry(place);
  tapis_->metfondsous(!place.contains(rect()));
  update();
}

void Marge::resizeEvent(QResizeEvent*) { centre(); }

void Marge::paintEvent(QPaintEvent* e) {
  // Only when the table leaves some of the window uncovered: then the skin,
  // scaled to cover the window, lies under the table as well.
  if (tapis_->geometry().contains(rect())) return;
  QPainter p(this);
  const QPixmap& fond = tapis_->fond();
  if (fond.isNull()) {
    p.fillRect(e->rect(), QColor(0xC0, 0xFF, 0xC0));
    return;
  }
  const qreal dpr = devicePixelRatioF();
  if (clecouverture_ != fond.cacheKey() || couverture_.devicePixelRatio() != dpr ||
      couverture_.deviceIndependentSize().toSize() != size()) {
    // A skin stretched to cover the window would blur: it is read again large
    // enough, in quarter steps so that a window being resized seldom reads it.
    const QSizeF propre = fond.deviceIndependentSize();
    const double facteur = std::max(width() / propre.width(), height() / propre.height());
    const QPixmap* image = &fond;
    if (facteur > 1 + 1e-9 && source_) {
      const double pas = std::ceil(facteur * 4 - 1e-9) / 4;
      if (cle_ != fond.cacheKey() || pas != facteur_) {
        agrandi_ = source_(pas);
        cle_ = fond.cacheKey();
        facteur_ = pas;
      }
      if (!agrandi_.isNull()) image = &agrandi_;
    }
    // Scaled once for this size; each paint then copies its pixels.
    couverture_ = QPixmap((QSizeF(size()) * dpr).toSize());
    couverture_.setDevicePixelRatio(dpr);
    couverture_.fill(QColor(0xC0, 0xFF, 0xC0));
    QPainter c(&couverture_);
    c.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF taille =
        image->deviceIndependentSize().scaled(size(), Qt::KeepAspectRatioByExpanding);
    c.drawPixmap(
        QRectF(QPointF((width() - taille.width()) / 2, (height() - taille.height()) / 2), taille),
        *image, image->rect());
    clecouverture_ = fond.cacheKey();
  }
  const QRect r = e->rect();
  p.drawPixmap(QPointF(r.topLeft()), couverture_,
               QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

}  // namespace tarvine
