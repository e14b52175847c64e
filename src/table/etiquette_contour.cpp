/*
 * Paints the label's text as a path, centred on one line whatever the label's alignment, first as
 * a wide pale stroke and then filled in the text colour.
 */
#include "table/etiquette_contour.h"
#include "ui/echelle.h"

#include <QPainter>
#include <QPainterPath>

namespace tarvine {

void EtiquetteContour::paintEvent(QPaintEvent*) {
  if (text().isEmpty()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics fm(font());
  const int largeur = fm.horizontalAdvance(text());
  const QPointF base((width() - largeur) / 2.0, fm.ascent() + (height() - fm.height()) / 2.0);
  QPainterPath chemin;
  chemin.addText(base, font(), text());
  p.setPen(QPen(QColor(255, 255, 255, 230), Echelle::courante().reel(3.5), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
  // The stroke straddles the glyph edges; the fill that follows covers its inner half.
  p.drawPath(chemin);
  p.setPen(Qt::NoPen);
  p.setBrush(palette().color(QPalette::WindowText));
  p.drawPath(chemin);
}

}  // namespace tarvine
