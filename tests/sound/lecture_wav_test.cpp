// Where the samples of a plain wave file lie, found without the library.

#include "sound/lecture_wav.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "sound/fichiers_sons.h"
#include "support/dossier_temporaire.h"

namespace tarvine {
namespace {

using namespace std::string_literals;

// Builds variants of one generated stereo wave in memory, writes each in turn to the same file,
// and checks whether pcm16 accepts it and, if so, which byte offset and length it reports for the
// samples.
TEST(LectureWav, OnlyPlainSixteenBitPcmWithAllItsSamplesIsFound) {
  test::DossierTemporaire dossier;
  const std::string stereo = test::wavsinus(0.01, 44100, 2);  // 441 frames of 4 bytes
  // Offset 36 is where the "data" chunk header starts, right after the 16-byte format body, so a
  // 12-byte chunk put there moves the samples from 44 to 56.
  const auto avant = [&stereo](const std::string& chunk) {
    return stereo.substr(0, 36) + chunk + stereo.substr(36);
  };
  std::string huitbits = stereo, extensible = stereo, impair = stereo;
  // Byte 34 is the low byte of bits per sample, 20 and 21 the format tag.
  huitbits[34] = 8;
  extensible[20] = '\xFE', extensible[21] = '\xFF';
  // The declared size becomes 1766, and the expected length stays at 441 whole frames, 1764 bytes.
  impair[40] += 2;  // two bytes more at the end: half a frame
  impair += "ab";
  const struct {
    const char* quoi;
    std::string octets;
    bool trouve;
    std::uint64_t debut, taille;
  } cas[] = {
      {"plain", stereo, true, 44, 1764},
      {"a chunk of odd length before the data", avant("LIST\3\0\0\0abc\0"s), true, 56, 1764},
      {"an incomplete last frame", impair, true, 44, 1764},
      {"mono", test::wavsinus(0.01), true, 44, 440},
      {"8 bits", huitbits, false, 0, 0},
      {"the extensible header", extensible, false, 0, 0},
      {"the data cut short", stereo.substr(0, stereo.size() - 1), false, 0, 0},
      {"the data before the format", stereo.substr(0, 12) + stereo.substr(36), false, 0, 0},
      {"not a wave", "RIFF\0\0\0\0AVI LIST\0\0\0\0"s, false, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    test::ecris("son.wav", c.octets);
    const int fd = ::open("son.wav", O_RDONLY);
    ASSERT_GE(fd, 0);
    PcmWave w;
    EXPECT_EQ(pcm16(fd, w), c.trouve);
    ::close(fd);
    // A rejected file's zeros in the table are never compared.
    if (!c.trouve) continue;
    EXPECT_EQ(w.debut, c.debut);
    EXPECT_EQ(w.taille, c.taille);
  }
}

}  // namespace
}  // namespace tarvine
