#include "settings/fichier_options.h"

namespace tarvine {

// Stand-in until the configuration file lands: the settings stay as they are.
void chargeoptions(Jeu&, bool) {}

}  // namespace tarvine
