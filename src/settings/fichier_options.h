#pragma once
// Reading and writing the settings of tarvine.icf.

#include "engine/jeu.h"

namespace tarvine {

// Reads the settings; when appliquer is true the game's variables are set
// (and the back and the skin applied), otherwise only the options dialog.
void chargeoptions(Jeu& jeu, bool appliquer);

}  // namespace tarvine
