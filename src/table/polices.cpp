/*
 * Builds the table's font from a list of families in order of preference, Arial first.
 */
#include "table/polices.h"

#include <QStringList>

namespace tarvine {

QFont police(double points, bool gras) {
  QFont f;
  f.setFamilies(
      {"Arial", "Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans Condensed", "Sans Serif"});
  f.setPointSizeF(points);
  f.setBold(gras);
  return f;
}

}  // namespace tarvine
