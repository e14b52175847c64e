/*
 * Scales a stereo sound by its peak and writes it as a 44-byte header followed by interleaved left
 * and right samples, assembled in memory first.
 */
#include "fichier_wav.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tarvine::assets {

namespace {

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void mot32(QByteArray& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xff));
}
void mot16(QByteArray& b, uint16_t v) {
  b.append(static_cast<char>(v & 0xff));
  b.append(static_cast<char>(v >> 8));
}

}  // namespace

bool ecrirewav(const QString& fichier, const Stereo& son, double crete) {
  // Starting just above zero keeps the division below defined for silence or an empty sound.
  float maximum = 1e-9f;
  for (size_t i = 0; i < son.taille(); ++i)
    maximum = std::max({maximum, std::fabs(son.gauche[i]), std::fabs(son.droite[i])});
  // One gain for both channels keeps their balance; a crete of 0.8 puts the peak at 26214.
  const double gain = crete * 32767.0 / maximum;

  constexpr uint16_t canaux = 2, bits = 16;
  const uint32_t donnees = static_cast<uint32_t>(son.taille() * canaux * bits / 8);
  QByteArray b;
  b.reserve(44 + donnees);
  b.append("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  mot32(b, 36 + donnees);
  b.append("WAVEfmt ");
  mot32(b, 16);
  mot16(b, 1);  // PCM
  mot16(b, canaux);
  mot32(b, FREQUENCEECHANTILLON);
  mot32(b, FREQUENCEECHANTILLON * canaux * bits / 8);
  mot16(b, canaux * bits / 8);
  mot16(b, bits);
  b.append("data");
  mot32(b, donnees);
  for (size_t i = 0; i < son.taille(); ++i)
    for (float v : {son.gauche[i], son.droite[i]})
      mot16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * gain))));

  QFile f(fichier);
  return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

}  // namespace tarvine::assets
