#pragma once
// The four pieces of music musique1.mid .. musique4.mid: our own arrangements of traditional
// French tunes, as Standard MIDI Files.

#include <QString>

namespace tarvine::assets {

bool fairemusiques(const QString& dossier);

}  // namespace tarvine::assets
