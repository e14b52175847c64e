#pragma once
// The desktop's style with the boxes of check and radio buttons at the
// windows' zoom: the style draws them at its own size otherwise, small beside
// a text that grows with the zoom. At zoom 1 it is the desktop's style as is.

#include <QProxyStyle>

class QWidget;

namespace tarvine {

class StyleZoom : public QProxyStyle {
 public:
  explicit StyleZoom(QStyle* base) : QProxyStyle(base) {}
  int pixelMetric(PixelMetric metrique, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
};

// Every check and radio button of a window, made, drawn with it.
void stylecoches(QWidget& fenetre);

}  // namespace tarvine
