#pragma once
// What lies around the table when the window is larger than the table at its
// zoom: the table centred, the whole window covered by its skin, the table's
// part too, so that the table and the margin are one picture.

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace tarvine {

class Tapis;

class Marge : public QWidget {
  Q_OBJECT
 public:
  Marge(Tapis* tapis, QWidget* parent = nullptr);
  // The table's size at its zoom; the table is centred in what is left.
  void mettaille(QSize taille);
  // Where the skin is read larger, by a factor, to cover the window with as
  // many pixels as the screen has there.
  void metsource(std::function<QPixmap(double)> source) { source_ = std::move(source); }
  // The skin as last read for the margin (null: none read, or none needed).
  const QPixmap& fondagrandi() const { return agrandi_; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void centre();
  Tapis* tapis_;
  QSize taille_;
  std::function<QPixmap(double)> source_;
  QPixmap agrandi_;
  QPixmap couverture_;  // the whole window's skin, at the screen's pixels
  qint64 clecouverture_ = 0;
  qint64 cle_ = 0;  // of the table's skin it was read for
  double facteur_ = 0;
};

}  // namespace tarvine
