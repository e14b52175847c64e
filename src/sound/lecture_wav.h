#pragma once
// A first look at an effect's file: the effects are wave files, and the
// decoders would take many other kinds (a broken MIDI file among them) for
// something to play.

#include <string>

namespace tarvine {

// Whether the file begins as a wave file does ("RIFF", a size, "WAVE").
bool estwave(const std::string& chemin);

}  // namespace tarvine
