/*
 * Turns the text notation into notes and chords, and adds up their lengths. Both readers split the
 * text on whitespace, let coupe separate name from length, and get the letter's pitch from classe.
 * A word that can't be parsed throws and abandons the whole text, while an empty text gives an
 * empty list of length 0.
 */
#include "partition.h"

#include <sstream>
#include <stdexcept>

namespace tarvine::assets {

namespace {

// Semitones above C. Lower-case letters throw, and so does R, which only litnotes handles, before
// it calls this.
int classe(char lettre) {
  switch (lettre) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
  }
  throw std::invalid_argument(std::string("not a note letter: ") + lettre);
}

// Reads "NAME:LENGTH"; returns NAME and sets `duree`.
std::string coupe(const std::string& mot, int& duree) {
  const auto deuxpoints = mot.find(':');
  if (deuxpoints == std::string::npos) throw std::invalid_argument("no length in " + mot);
  // std::stoi throws by itself when no number follows the colon.
  duree = std::stoi(mot.substr(deuxpoints + 1));
  return mot.substr(0, deuxpoints);
}

}  // namespace

std::vector<Note> litnotes(const std::string& texte) {
  std::vector<Note> notes;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) {
    if (mot == "|") continue;
    int duree = 0;
    const std::string nom = coupe(mot, duree);
    if (nom == "R") {
      notes.push_back({-1, duree});
      continue;
    }
    size_t i = 0;
    int h = classe(nom.at(i++));
    // The checked at() throws when the name stops after its letter, since a note must have an
    // octave.
    if (nom.at(i) == '#')
      h += 1, ++i;
    else if (nom.at(i) == 'b')
      h -= 1, ++i;
    const int octave = std::stoi(nom.substr(i));
    // C4 gives 12 * 5 + 0 = 60 and F#4 gives 66. The accidental isn't wrapped, so Cb4 is 59, the
    // same as B3.
    notes.push_back({12 * (octave + 1) + h, duree});
  }
  return notes;
}

std::vector<Accord> litaccords(const std::string& texte) {
  std::vector<Accord> accords;
  std::istringstream flux(texte);
  std::string mot;
  while (flux >> mot) {
    if (mot == "|") continue;
    int duree = 0;
    const std::string nom = coupe(mot, duree);
    size_t i = 0;
    int racine = classe(nom.at(i++));
    // A chord name may end after its letter, hence the bounds checks. A flat adds 11 instead of
    // taking 1 away, so the later % 12 never sees a negative: Cb gives 11, and B# wraps from 12 to
    // 0.
    if (i < nom.size() && nom[i] == '#')
      racine += 1, ++i;
    else if (i < nom.size() && nom[i] == 'b')
      racine += 11, ++i;
    const bool mineur = i < nom.size() && nom[i] == 'm';
    if (mineur) ++i;
    const bool septieme = i < nom.size() && nom[i] == '7';
    // Dm gives {0, 3, 7} and D7 gives {0, 4, 7, 10}.
    std::vector<int> intervalles = {0, mineur ? 3 : 4, 7};
    if (septieme) intervalles.push_back(10);
    accords.push_back({racine % 12, intervalles, duree});
  }
  return accords;
}

// Rests count too, so the total can be compared with that of the chords.
int dureetotale(const std::vector<Note>& notes) {
  int t = 0;
  for (const Note& n : notes) t += n.duree;
  return t;
}

int dureetotale(const std::vector<Accord>& accords) {
  int t = 0;
  for (const Accord& a : accords) t += a.duree;
  return t;
}

}  // namespace tarvine::assets
