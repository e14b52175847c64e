#pragma once
// A transparent label whose text keeps a thin light outline, so that it
// stays readable over a card back or a busy skin.

#include <QLabel>

namespace tarvine {

class EtiquetteContour : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override;
};

}  // namespace tarvine
