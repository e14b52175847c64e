#include "app/polices_avance.h"

#include <fontconfig/fontconfig.h>

namespace tarvine {

PolicesEnAvance::PolicesEnAvance() : lecture_([] { FcInit(); }) {}

}  // namespace tarvine
