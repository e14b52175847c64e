#include "icone.h"
#include "musiques.h"
#include "sons.h"
namespace tarvine::assets {
bool faireicone(QSvgRenderer&, const QString&, const QString&) { return true; }
bool fairesons(const QString&) { return true; }
bool fairemusiques(const QString&) { return true; }
}  // namespace tarvine::assets
