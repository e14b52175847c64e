/*
 * Loads a whole WAV file, checks the RIFF header, then walks the chunks, taking the format from
 * one and the samples from the other. The first fault sets erreur and returns at once, with the
 * fields read so far still filled in.
 */
#include "lecture_wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Little-endian: 44 AC 00 00 gives 44100. Does no bounds check, so callers make sure of the size
// first.
uint32_t mot(const std::vector<unsigned char>& b, size_t i, int n) {
  uint32_t v = 0;
  for (int k = n - 1; k >= 0; --k) v = (v << 8) | b[i + k];
  return v;
}

}  // namespace

Wav litwav(const std::string& fichier) {
  Wav w;
  std::ifstream f(fichier, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)),
                                     std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    w.erreur = "not a RIFF WAVE file";
    return w;
  }
  if (mot(b, 4, 4) + 8 != b.size()) {
    w.erreur = "RIFF size does not match the file size";
    return w;
  }
  bool fmt = false;
  for (size_t i = 12; i + 8 <= b.size();) {
    const uint32_t taille = mot(b, i + 4, 4);
    if (i + 8 + taille > b.size()) {
      w.erreur = "chunk runs past the end of the file";
      return w;
    }
    if (!std::memcmp(b.data() + i, "fmt ", 4) && taille >= 16) {
      fmt = true;
      w.format = mot(b, i + 8, 2);
      w.canaux = mot(b, i + 10, 2);
      w.frequence = mot(b, i + 12, 4);
      w.bits = mot(b, i + 22, 2);
      // For 44100 Hz, two channels and 16 bits this expects 176400 bytes a second and 4 a frame.
      if (mot(b, i + 16, 4) != uint32_t(w.frequence * w.canaux * w.bits / 8) ||
          mot(b, i + 20, 2) != uint32_t(w.canaux * w.bits / 8)) {
        w.erreur = "inconsistent byte rate or block align";
        return w;
      }
    } else if (!std::memcmp(b.data() + i, "data", 4)) {
      if (!fmt || w.bits != 16) {
        w.erreur = "data before a 16-bit fmt chunk";
        return w;
      }
      w.echantillons.resize(taille / 2);
      // The bytes are copied as they stand, which needs a little-endian host; an odd last byte is
      // dropped.
      std::memcpy(w.echantillons.data(), b.data() + i + 8, taille / 2 * 2);
    }
    // Chunks start on even offsets, and the pad byte is not counted in taille: 5 bytes of data
    // advance i by 14.
    i += 8 + taille + (taille & 1);
  }
  if (!fmt || w.echantillons.empty()) w.erreur = "no fmt or no data chunk";
  return w;
}
