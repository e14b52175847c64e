#pragma once
// A small text notation for tunes and their chords.
//
// Notes: "G4:2 A4:2 B4:4 R:4" — letter, optional # or b, octave (C4 is middle C), then the
// length in sixteenths after the colon; R is a rest. Chords: "G:8 D7:8 Am:16" — root, optional
// # or b, optional m (minor) and 7 (dominant seventh), then the length in sixteenths.

#include <string>
#include <vector>

namespace tarvine::assets {

struct Note {
  int hauteur;  // MIDI note number, -1 for a rest
  int duree;    // in sixteenths
};

struct Accord {
  int fondamentale;              // pitch class 0..11 of the root, C = 0
  std::vector<int> intervalles;  // semitones above the root, root included (0)
  int duree;                     // in sixteenths
};

std::vector<Note> litnotes(const std::string& texte);
std::vector<Accord> litaccords(const std::string& texte);

int dureetotale(const std::vector<Note>& notes);
int dureetotale(const std::vector<Accord>& accords);

}  // namespace tarvine::assets
