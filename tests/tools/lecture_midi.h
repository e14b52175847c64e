#pragma once
// Reads a Standard MIDI File and sums up what a player would do with it.

#include <set>
#include <string>

struct ResumeMidi {
  int format = -1, pistes = 0;
  int notesouvertes = 0;  // note-ons never closed by a note-off
  int notes = 0;
  std::set<int> canaux;      // channels that play notes
  std::set<int> programmes;  // program changes seen
  double secondes = 0;       // time of the last event, through the tempo map
  std::string erreur;        // empty when the file is well formed
};

ResumeMidi litmidi(const std::string& fichier);
