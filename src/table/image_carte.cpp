#include "table/image_carte.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvine {

ImageCarte::ImageCarte(int lieu, QWidget* parent) : QWidget(parent), lieu_(lieu) {
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageCarte::metimage(const QPixmap* image) {
  if (image == image_) return;
  image_ = image;
  update();
}

void ImageCarte::metfond(QColor fond) {
  if (fond == fond_) return;
  fond_ = fond;
  update();
}

void ImageCarte::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fond_.isValid()) p.fillRect(rect(), fond_);
  if (image_ && !image_->isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), *image_);
  }
}

void ImageCarte::mousePressEvent(QMouseEvent* e) {
  apresdoubleclic_ = false;
  emit appui(lieu_, e->button(), e->globalPosition().toPoint());
}

void ImageCarte::mouseMoveEvent(QMouseEvent* e) {
  emit deplacement(lieu_, e->globalPosition().toPoint());
}

void ImageCarte::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = !apresdoubleclic_ && rect().contains(e->position().toPoint());
  apresdoubleclic_ = false;
  emit relache(lieu_, e->button(), e->globalPosition().toPoint(), clic);
}

void ImageCarte::mouseDoubleClickEvent(QMouseEvent* e) {
  apresdoubleclic_ = true;
  emit doubleclic(lieu_, e->button(), e->globalPosition().toPoint());
}

}  // namespace tarvine
