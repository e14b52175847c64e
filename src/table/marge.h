#pragma once
// What lies around the table when the window is larger than the table at its
// zoom: the table centred, the rest covered by its skin.

#include <QWidget>

namespace tarvine {

class Tapis;

class Marge : public QWidget {
  Q_OBJECT
 public:
  Marge(Tapis* tapis, QWidget* parent = nullptr);
  // The table's size at its zoom; the table is centred in what is left.
  void mettaille(QSize taille);

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void centre();
  Tapis* tapis_;
  QSize taille_;
};

}  // namespace tarvine
