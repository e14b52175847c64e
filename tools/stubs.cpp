/*
 * Both functions write nothing and report success for whatever folder they get.
 */
#include "musiques.h"
#include "sons.h"
namespace tarvine::assets {
bool fairesons(const QString&) { return true; }
bool fairemusiques(const QString&) { return true; }
}  // namespace tarvine::assets
