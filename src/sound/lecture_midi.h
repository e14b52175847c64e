#pragma once
// A first look at a MIDI file before it goes to the synthesiser, which would
// accept anything at opening and only give up once playing.

#include <string_view>

namespace tarvine {

// Whether the bytes begin like a standard MIDI file ("MThd").
bool debutmidi(std::string_view octets);

// Whether the bytes are a standard MIDI file whose header is sound and whose
// announced tracks are all there, whole. Chunks of other kinds are skipped.
bool midicomplet(std::string_view octets);

}  // namespace tarvine
