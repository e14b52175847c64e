#pragma once
// The table's fonts: Arial where it exists, else a font of the same width.

#include <QFont>

namespace tarvine {

QFont police(double points, bool gras = false);

}  // namespace tarvine
