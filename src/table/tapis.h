#pragma once
// The table's surface: the background colour, the skin picture drawn from
// the top-left corner at its own size (or, with a margin round the table, the
// margin's skin beneath), and the score panel's frame and line.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "table/fond.h"
#include "ui/echelle.h"

namespace tarvine {

class Tapis : public QWidget {
  Q_OBJECT
 public:
  Tapis(const Echelle& echelle, QWidget* parent = nullptr);

  void metechelle(const Echelle& echelle);
  void metfond(const Fond& fond);
  // The skin's pixels (read into memory when they are left in their entry:
  // for a margin round the table, which scales them).
  const QPixmap& fond() const;
  // Whether the skin is read from its entry as it is painted.
  bool fondengarde() const { return gardes_ != nullptr; }
  // With a margin round the table, the skin is the margin's, drawn under the
  // table too: the table draws only its frame and line over it.
  void metfondsous(bool sous);
  bool fondsous() const { return fondsous_; }
  void metcadre(QColor Shape2, QColor Line1);
  QColor Shape2() const { return Shape2_; }
  QColor Line1() const { return Line1_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Echelle echelle_;
  mutable QPixmap fond_;
  std::shared_ptr<const PixelsGardes> gardes_;
  QImage tampon_;  // a band of the skin's rows read from its entry
  bool fondsous_ = false;
  QColor Shape2_{0xC0, 0xFF, 0xC0}, Line1_{0xC0, 0xFF, 0xC0};
};

}  // namespace tarvine
