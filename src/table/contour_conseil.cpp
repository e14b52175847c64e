#include "table/contour_conseil.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tarvine {

const QColor ContourConseil::couleur{0x00, 0xB4, 0xFF};

ContourConseil::ContourConseil(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

void ContourConseil::mettraces(std::vector<Trace> traces) {
  const auto pareil = [](const Trace& a, const Trace& b) {
    return a.visible == b.visible && a.plein == b.plein;
  };
  if (std::equal(traces.begin(), traces.end(), traces_.begin(), traces_.end(), pareil)) return;
  QRegion change;
  for (const Trace& t : traces_) change += t.visible;
  for (const Trace& t : traces) change += t.visible;
  traces_ = std::move(traces);
  update(change);
}

void ContourConseil::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (const Trace& t : traces_) {
    if (t.visible.isEmpty()) continue;
    // The band's width follows the card's, as the keyboard's ring does.
    const int e = std::max(3, t.visible.boundingRect().height() / 36);
    QPainterPath bord;
    bord.addRegion(t.visible);
    bord = bord.simplified();
    // The pen straddles the edge; the clip keeps the half inside the card.
    p.setClipRegion(t.visible);
    p.setBrush(Qt::NoBrush);
    // A dark edge inside the band, so that it reads on a white face; a
    // dashed band leaves the card between its dashes.
    QPen bord1(QColor(0, 0, 0x50), 2 * e + 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    QPen bande(couleur, 2 * e, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (!t.plein) {
      // The same dashes in both pens' widths.
      const qreal tiret = 3.0 * e, blanc = 2.0 * e;
      bord1.setDashPattern({tiret / bord1.widthF(), blanc / bord1.widthF()});
      bande.setDashPattern({tiret / bande.widthF(), blanc / bande.widthF()});
    }
    p.setPen(bord1);
    p.drawPath(bord);
    p.setPen(bande);
    p.drawPath(bord);
  }
}

}  // namespace tarvine
