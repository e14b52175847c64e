#pragma once
// Qt's own words (the file dialogs' buttons, folders and questions) in the
// game's language, from Qt's translations as the system installs them
// (Debian: qt6-translations-l10n). Without them, Qt speaks English.

#include <cstdint>

namespace tarvine {

// langue: 0 French, 1 English. Loaded once, when first asked for.
void traduitqt(int16_t langue);

}  // namespace tarvine
