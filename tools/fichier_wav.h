#pragma once
// Writing 16-bit PCM WAV files.

#include <QString>
#include <vector>

namespace tarvine::assets {

constexpr int FREQUENCEECHANTILLON = 44100;

// A stereo sound in floating point, both channels the same length.
struct Stereo {
  std::vector<float> gauche, droite;

  explicit Stereo(double secondes)
      : gauche(static_cast<size_t>(secondes * FREQUENCEECHANTILLON)), droite(gauche.size()) {}
  size_t taille() const { return gauche.size(); }
};

// Scales the sound so that its loudest sample reaches `crete` (0..1), then writes it as a
// 44.1 kHz 16-bit stereo WAV file.
bool ecrirewav(const QString& fichier, const Stereo& son, double crete = 0.8);

}  // namespace tarvine::assets
