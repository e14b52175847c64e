/*
 * Builds fonts from ordered lists of families: Qt takes the first one it finds, so the order is
 * the fallback and the generic name comes last.
 */
#include "ui/polices.h"

#include <QStringList>

namespace tarvine {

QFont famille(Famille f) {
  QFont p;
  switch (f) {
    case Famille::sans:
      // Differs from sanslarge only in its DejaVu face: the condensed one, since plain DejaVu Sans
      // runs wider than Arial.
      p.setFamilies({"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans Condensed",
                     "Sans Serif"});
      break;
    case Famille::sanslarge:
      p.setFamilies(
          {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans", "Sans Serif"});
      break;
    case Famille::serif:
      p.setFamilies({"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif",
                     "Serif"});
      break;
    case Famille::symboles:
      p.setFamilies({"DejaVu Sans", "Sans Serif"});
      break;
    case Famille::carte:
      p.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial", "Sans Serif"});
      break;
  }
  return p;
}

QFont police(double points, bool gras, bool italique, Famille f) {
  QFont p = famille(f);
  p.setPointSizeF(points);
  p.setBold(gras);
  p.setItalic(italique);
  return p;
}

}  // namespace tarvine
