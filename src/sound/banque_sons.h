#pragma once
// The General MIDI soundfont the MIDI music is played with.

#include <string>

namespace tarvine {

// The first soundfont found among the ones a Debian system installs,
// TimGM6mb first; empty when there is none (the MIDI music then stays silent).
std::string banquesons();

}  // namespace tarvine
