#pragma once
// Reads a PCM WAV file the way a strict player would.

#include <cstdint>
#include <string>
#include <vector>

struct Wav {
  int format = 0, canaux = 0, frequence = 0, bits = 0;
  std::vector<int16_t> echantillons;  // interleaved
  std::string erreur;                 // empty when the file is well formed

  double secondes() const {
    return canaux && frequence ? double(echantillons.size()) / canaux / frequence : 0;
  }
};

Wav litwav(const std::string& fichier);
