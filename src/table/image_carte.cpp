/*
 * Paints one card place in layers, background, picture, then focus ring, and turns mouse events
 * into signals that carry the place's number and global positions. The setters ask for a repaint
 * only on a change. A flag kept between mouse events tells a plain click from the end of a double
 * click.
 */
#include "table/image_carte.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tarvine {

namespace {

// To a screen reader every card place is a picture, named by the card it shows.
QAccessibleInterface* interfaceimage(const QString& classe, QObject* objet) {
  // Null for other classes leaves Qt to go on to its other factories.
  if (classe == QLatin1String("tarvine::ImageCarte") && objet && objet->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Graphic);
  return nullptr;
}

}  // namespace

ImageCarte::ImageCarte(int lieu, QWidget* parent) : QWidget(parent), lieu_(lieu) {
  // A static's initialiser runs once, so the factory is installed once however many cards are
  // made.
  static const bool fabrique = [] {
    QAccessible::installFactory(interfaceimage);
    return true;
  }();
  (void)fabrique;
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageCarte::metimage(const QPixmap* image) {
  // Pointers are compared and kept, not pixels: the pixmap must live as long as it is shown here.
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
  if (anneau()) {
    // The keyboard's card: a dark ring with a light one inside, so that it
    // reads on every skin, every back and every face.
    const int e = std::max(2, width() / 30);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Each stroke is centred on its rectangle: at width 90, e is 3, the dark ring covers 0 to 3
    // and the light one 3 to 6.
    p.drawRect(QRectF(rect()).adjusted(e / 2.0, e / 2.0, -e / 2.0, -e / 2.0));
    p.setPen(QPen(QColor(255, 215, 0), e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(rect()).adjusted(e * 1.5, e * 1.5, -e * 1.5, -e * 1.5));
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
  // Qt sends press, release, double click, release: the second release finds the flag set and
  // reports clic false.
  const bool clic = !apresdoubleclic_ && rect().contains(e->position().toPoint());
  apresdoubleclic_ = false;
  emit relache(lieu_, e->button(), e->globalPosition().toPoint(), clic);
}

void ImageCarte::mouseDoubleClickEvent(QMouseEvent* e) {
  apresdoubleclic_ = true;
  emit doubleclic(lieu_, e->button(), e->globalPosition().toPoint());
}

}  // namespace tarvine
