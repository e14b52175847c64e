#include "app/polices_avance.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace tarvine {

PolicesEnAvance::PolicesEnAvance()
    : lecture_([] {
        FcInit();
        // What reading the configuration freed goes back to the system.
        malloc_trim(0);
      }) {}

}  // namespace tarvine
