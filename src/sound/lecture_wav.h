#pragma once
// A first look at an effect's file: the effects are wave files, and the
// decoders would take many other kinds (a broken MIDI file among them) for
// something to play.

#include <cstdint>
#include <string>

namespace tarvine {

// Whether the file begins as a wave file does ("RIFF", a size, "WAVE").
bool estwave(const std::string& chemin);

// Where the samples of a plain wave file lie: 16-bit PCM, every sample of
// the data chunk within the file.
struct PcmWave {
  int canaux = 0, frequence = 0;
  std::uint64_t debut = 0;   // offset of the first sample in the file
  std::uint64_t taille = 0;  // bytes of whole sample frames
};

// The samples of an open wave file when it is plain 16-bit PCM (false for
// anything else: other encodings, an extensible header, a data chunk cut
// short, no data before the end).
bool pcm16(int fd, PcmWave& wave);

}  // namespace tarvine
