#pragma once
// The game's modules: the parts of the programs kept out of their start-up
// (the history's writer and window, with Qt SQL and Qt Charts behind them),
// loaded the first time they are needed from the game's library folder.
// That folder sits at the same place relative to the programs in the build
// folder as once installed (lib/tarvine beside bin/).

#include <string>

namespace tarvine {

// Where a program in dossierprogramme finds the module named fichier.
std::string cheminmodule(const std::string& dossierprogramme, const std::string& fichier);

// Loads the module at chemin and returns the table its one exported symbol
// gives, or nullptr with the reason in erreur. A loaded module stays for the
// life of the process (the libraries behind it keep state and exit handlers).
const void* chargemodule(const std::string& chemin, const char* symbole, std::string& erreur);

}  // namespace tarvine
