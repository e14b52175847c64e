#pragma once
// A picture place of the table: shows a card picture scaled to the place,
// over an optional background colour, and reports the mouse gestures made
// on it.

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace tarvine {

class ImageCarte : public QWidget {
  Q_OBJECT
 public:
  explicit ImageCarte(int lieu, QWidget* parent = nullptr);

  int lieu() const { return lieu_; }
  // The picture shown (nullptr: only the background, if any).
  void metimage(const QPixmap* image);
  const QPixmap* image() const { return image_; }
  void metfond(QColor fond);
  QColor fond() const { return fond_; }
  // The focus ring shows whenever the card has the keyboard focus: what
  // Enter would play is always in sight.
  bool anneau() const { return hasFocus(); }

 signals:
  void appui(int lieu, Qt::MouseButton bouton, QPoint global);
  void deplacement(int lieu, QPoint global);
  // clic: released over the picture, and not the end of a double click.
  void relache(int lieu, Qt::MouseButton bouton, QPoint global, bool clic);
  void doubleclic(int lieu, Qt::MouseButton bouton, QPoint global);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  int lieu_;
  const QPixmap* image_ = nullptr;
  QColor fond_;
  bool apresdoubleclic_ = false;
};

}  // namespace tarvine
