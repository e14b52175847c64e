#pragma once
// The style's pictures that a window may never show, read when first drawn.
//
// A menu bar makes, as it is built, the button that would hold the menus
// that no longer fit, and the style reads that button's icon from picture
// files at once. Reading the first of those files makes Qt load every
// picture plug-in it has (SVG and its library, GIF, ICO...), a good part of
// a millisecond and a few hundred kB before the first frame, for a button
// the table's menu bar never shows. Behind this style such icons are read
// when they are first drawn instead.
//
// For the same reason the frame picture of a group box (the new-match
// dialog's), which the style reads from its resources at every paint, is put
// in the pixmap cache first, read by the PNG decoder alone: the style then
// finds it there and no plug-in is loaded after the first frame either. The
// style is otherwise the application's own, unchanged.

#include <QProxyStyle>

namespace tarvine {

class StyleIconesDifferees : public QProxyStyle {
 public:
  explicit StyleIconesDifferees(QStyle* base) : QProxyStyle(base) {}
  QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Puts the application's style behind StyleIconesDifferees, once; before the
// first window is built.
void differeicones();

// The application's own style's name, whether it sits behind a proxy or not:
// to make another instance of it.
QString nomstyle();

}  // namespace tarvine
