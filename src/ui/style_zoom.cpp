#include "ui/style_zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleFactory>

#include "ui/echelle.h"
#include "ui/icones_differees.h"

namespace tarvine {

int StyleZoom::pixelMetric(PixelMetric metrique, const QStyleOption* option,
                           const QWidget* widget) const {
  const int propre = QProxyStyle::pixelMetric(metrique, option, widget);
  switch (metrique) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return Echelle::courante().pixels(propre);
    default:
      return propre;
  }
}

void stylecoches(QWidget& fenetre) {
  // One for the whole run, on the application's own style. The buttons only:
  // the style of a window would reach its menus, bars and frames too.
  static StyleZoom* const style = [] {
    auto* s = new StyleZoom(QStyleFactory::create(nomstyle()));
    s->setParent(qApp);
    return s;
  }();
  for (QAbstractButton* b : fenetre.findChildren<QAbstractButton*>())
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) b->setStyle(style);
}

}  // namespace tarvine
