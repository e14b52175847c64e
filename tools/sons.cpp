#include "sons.h"

#include <cmath>

#include "synthese.h"

namespace tarvine::assets {

namespace {

// MIDI note numbers.
constexpr int DO4 = 60;

// Fades the last `secondes` out so no sound ends with a click.
void fondu(Stereo& son, double secondes) {
  const size_t n = static_cast<size_t>(secondes * FREQUENCEECHANTILLON);
  for (size_t k = 0; k < n && k < son.taille(); ++k) {
    const float g = static_cast<float>(k) / n;
    son.gauche[son.taille() - 1 - k] *= g;
    son.droite[son.taille() - 1 - k] *= g;
  }
}

// Start-up: a bell arpeggio rising from left to right, then the chord rings together.
Stereo bugs() {
  Stereo s(2.2);
  const int notes[] = {DO4 + 12, DO4 + 16, DO4 + 19, DO4 + 24};
  for (int k = 0; k < 4; ++k)
    ajoutenote(s, Timbre::Cloche, notes[k], 0.13 * k, 0.4, 0.9, -0.6 + 0.4 * k);
  for (int k = 0; k < 3; ++k)
    ajoutenote(s, Timbre::Flute, notes[k], 0.55, 0.9, 0.35, -0.3 + 0.3 * k);
  reverbere(s, 0.3);
  fondu(s, 0.3);
  return s;
}

// "Au Sept !": a quick run of seven struck notes up the scale, and two bright strokes that
// call for attention.
Stereo ausept() {
  Stereo s(1.5);
  const int gamme[] = {0, 2, 4, 5, 7, 9, 11};
  for (int k = 0; k < 7; ++k)
    ajoutenote(s, Timbre::Marimba, DO4 + 7 + gamme[k], 0.055 * k, 0.06, 0.8, -0.5 + k / 6.0);
  ajoutenote(s, Timbre::Cloche, DO4 + 26, 0.42, 0.15, 0.9, 0.2);
  ajoutenote(s, Timbre::Cloche, DO4 + 26, 0.62, 0.3, 1.0, -0.2);
  reverbere(s, 0.25);
  fondu(s, 0.3);
  return s;
}

// Won a game or a set: a bright major arpeggio leaping to the octave.
Stereo gain() {
  Stereo s(1.6);
  const int notes[] = {DO4 + 7, DO4 + 12, DO4 + 16, DO4 + 19};
  for (int k = 0; k < 4; ++k)
    ajoutenote(s, Timbre::Marimba, notes[k], 0.09 * k, 0.1, 0.9, -0.3 + 0.2 * k);
  ajoutenote(s, Timbre::Cloche, DO4 + 24, 0.36, 0.5, 0.8, 0.2);
  ajoutenote(s, Timbre::Marimba, DO4 + 24, 0.36, 0.2, 0.7, 0);
  reverbere(s, 0.25);
  fondu(s, 0.25);
  return s;
}

// Won the match: a brass fanfare, ta-ta-ta taa, ta taaa, on a full major chord.
Stereo gain2() {
  Stereo s(2.9);
  struct {
    double debut, duree;
    int note;
  } fanfare[] = {{0.00, 0.11, 7},  {0.14, 0.11, 7},  {0.28, 0.11, 7},
                 {0.42, 0.45, 12}, {0.92, 0.16, 16}, {1.12, 1.10, 19}};
  for (const auto& n : fanfare) {
    ajoutenote(s, Timbre::Cuivre, DO4 + n.note, n.debut, n.duree, 0.85, -0.15);
    ajoutenote(s, Timbre::Cuivre, DO4 + n.note - 12, n.debut, n.duree, 0.35, 0.2);
  }
  for (int n : {DO4 - 12, DO4, DO4 + 4, DO4 + 7})
    ajoutenote(s, Timbre::Cuivre, n, 1.12, 1.10, 0.45, (n - DO4) / 14.0);
  ajoutenote(s, Timbre::Cloche, DO4 + 31, 1.12, 0.8, 0.35, 0.5);
  reverbere(s, 0.3);
  fondu(s, 0.35);
  return s;
}

// Lost a game or a set: a soft descending minor motif.
Stereo defaite() {
  Stereo s(1.9);
  const int notes[] = {DO4 + 7, DO4 + 3, DO4 + 2, DO4};
  const double durees[] = {0.26, 0.26, 0.26, 0.7};
  double t = 0;
  for (int k = 0; k < 4; ++k) {
    ajoutenote(s, Timbre::Flute, notes[k], t, durees[k] - 0.03, 0.9, 0);
    ajoutenote(s, Timbre::Flute, notes[k] - 12, t, durees[k] - 0.03, 0.3, 0.3);
    t += durees[k];
  }
  ajoutenote(s, Timbre::Flute, DO4 - 12 + 3, 0.78, 0.7, 0.25, -0.4);
  reverbere(s, 0.3);
  fondu(s, 0.3);
  return s;
}

// Lost the match: a slow muted brass falling by semitones, the last note wavering down,
// over a low minor chord.
Stereo defaite2() {
  Stereo s(3.0);
  const int notes[] = {DO4 - 5, DO4 - 6, DO4 - 7};
  for (int k = 0; k < 3; ++k) ajoutenote(s, Timbre::Cuivre, notes[k], 0.45 * k, 0.38, 0.8, 0);
  // The last note, held, sagging as it fades.
  for (int k = 0; k < 8; ++k)
    ajoutenote(s, Timbre::Cuivre, DO4 - 8 - k * 0.06, 1.35 + k * 0.16, 0.17, 0.8 - k * 0.07, 0);
  for (int n : {DO4 - 20, DO4 - 13, DO4 - 8})
    ajoutenote(s, Timbre::Flute, n, 1.35, 1.3, 0.3, (n - DO4 + 13) / 12.0);
  reverbere(s, 0.3);
  fondu(s, 0.4);
  return s;
}

}  // namespace

bool fairesons(const QString& dossier) {
  bool ok = ecrirewav(dossier + "/bugs.WAV", bugs());
  ok = ecrirewav(dossier + "/ausept.WAV", ausept()) && ok;
  ok = ecrirewav(dossier + "/gain.WAV", gain()) && ok;
  ok = ecrirewav(dossier + "/gain2.WAV", gain2()) && ok;
  ok = ecrirewav(dossier + "/defaite.WAV", defaite()) && ok;
  ok = ecrirewav(dossier + "/defaite2.WAV", defaite2()) && ok;
  return ok;
}

}  // namespace tarvine::assets
