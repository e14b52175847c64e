#pragma once
// The six sound effects, synthesised: bugs.WAV (start-up), ausept.WAV ("Au Sept !"),
// gain.WAV and gain2.WAV (won game or set, won match), defaite.WAV and defaite2.WAV (lost).

#include <QString>

namespace tarvine::assets {

bool fairesons(const QString& dossier);

}  // namespace tarvine::assets
