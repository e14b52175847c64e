#pragma once
// A small additive synthesiser for the sound effects: notes made of partials under
// envelopes, and a light room reverb.

#include "fichier_wav.h"

namespace tarvine::assets {

enum class Timbre {
  Cloche,   // bell: inharmonic partials, long ring, high partials die first
  Marimba,  // struck bar: quick, warm
  Cuivre,   // brass: all harmonics, swelling attack, a little vibrato
  Flute,    // soft: few harmonics, slow attack
};

// Frequency of a MIDI note number (69 = A 440 Hz).
double frequence(double note);

// Adds a note starting at `debut` seconds, lasting `duree` seconds (the ring of bells and
// bars may go on past it), at `force` (0..1), placed between left (-1) and right (1).
void ajoutenote(Stereo& son, Timbre timbre, double note, double debut, double duree, double force,
                double place = 0);

// Mixes a reverberated copy of the sound into it (Schroeder reverb), `dose` 0..1.
void reverbere(Stereo& son, double dose);

}  // namespace tarvine::assets
