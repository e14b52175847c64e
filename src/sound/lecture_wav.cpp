/*
 * Recognises wave files and locates the samples of plain 16-bit PCM ones without loading them.
 * estwave checks a path's first twelve bytes; pcm16 takes a descriptor that the caller opened and
 * still owns, and walks the chunks up to the data. It reads at explicit offsets, so the
 * descriptor's own position does not move.
 */
#include "sound/lecture_wav.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace tarvine {

namespace {

// Little-endian; the top byte is made unsigned first, since 0x80 or more shifted by 24 overflows
// an int.
std::uint32_t lit32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t lit16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// A short read, as at the end of the file, counts as failure.
bool litau(int fd, std::uint64_t ou, unsigned char* o, std::size_t n) {
  return ::pread(fd, o, n, static_cast<off_t>(ou)) == static_cast<ssize_t>(n);
}

}  // namespace

bool estwave(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  char d[12] = {};
  if (!f.read(d, sizeof d)) return false;
  const std::string entete(d, sizeof d);
  return entete.compare(0, 4, "RIFF") == 0 && entete.compare(8, 4, "WAVE") == 0;
}

bool pcm16(int fd, PcmWave& wave) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const auto longueur = static_cast<std::uint64_t>(st.st_size);
  unsigned char e[12];
  if (!litau(fd, 0, e, sizeof e) || std::string(reinterpret_cast<char*>(e), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(e) + 8, 4) != "WAVE")
    return false;
  bool format = false;
  int bloc = 0;
  // The chunks one after the other, each padded to an even length.
  for (std::uint64_t ou = 12; ou + 8 <= longueur;) {
    unsigned char c[8];
    if (!litau(fd, ou, c, sizeof c)) return false;
    const std::string nom(reinterpret_cast<char*>(c), 4);
    const std::uint64_t taille = lit32(c + 4);
    ou += 8;
    if (nom == "fmt ") {
      unsigned char f[16];
      if (taille < sizeof f || !litau(fd, ou, f, sizeof f)) return false;
      // Plain PCM alone: the extensible header and every other encoding are
      // left to the library's own reader.
      if (lit16(f) != 1 || lit16(f + 14) != 16) return false;
      // Written before the data chunk is found, so wave may be partly filled when the result is
      // false.
      wave.canaux = lit16(f + 2);
      wave.frequence = static_cast<int>(lit32(f + 4));
      bloc = lit16(f + 12);
      // This also keeps bloc at 2 or more, so the division below has no zero divisor.
      if (wave.canaux <= 0 || wave.frequence <= 0 || bloc != 2 * wave.canaux) return false;
      format = true;
    } else if (nom == "data") {
      if (!format || ou + taille > longueur) return false;
      wave.debut = ou;
      // Drops a trailing partial frame: 10 bytes of stereo, at 4 a frame, give 8.
      wave.taille = taille / static_cast<std::uint64_t>(bloc) * static_cast<std::uint64_t>(bloc);
      return true;
    }
    ou += taille + (taille & 1);
  }
  return false;
}

}  // namespace tarvine
