// The look at a MIDI file before the synthesiser gets it.

#include "sound/lecture_midi.h"

#include <gtest/gtest.h>

#include <string>

#include "sound/fichiers_sons.h"

namespace tarvine {
namespace {

using namespace std::string_literals;

TEST(LectureMidi, OnlyAWholeStandardMidiFileGoesThrough) {
  // A single track in format 0, also used below with its last byte removed, so that the track's
  // stated length runs one byte past the end.
  const std::string bon = test::midinotes(3, 1);
  // The s suffix matters in these literals: it keeps the zero bytes, where a plain C string would
  // stop at the first.
  const std::string entete = "MThd\0\0\0\6\0\1\0\2\0\x60"s;  // format 1, two tracks
  // Twelve bytes: the name, a length of 4, then a zero delay and the end-of-track event. Cutting
  // it to 10 leaves two of the four promised bytes.
  const std::string piste = "MTrk\0\0\0\4\0\xFF\x2F\0"s;
  // Its length of 2 matches its content, so it can be stepped over to reach the second track.
  const std::string autre = "XFIH\0\0\0\2ab"s;  // a chunk of another kind
  const struct {
    const char* quoi;
    std::string octets;
    bool lisible;
  } cas[] = {
      {"our own notes", bon, true},
      {"two tracks", entete + piste + piste, true},
      {"another chunk between the tracks", entete + piste + autre + piste, true},
      {"nothing", "", false},
      {"a wave file", test::wavsinus(0.01), false},
      {"the header alone", entete, false},
      {"a track missing", entete + piste, false},
      {"the last track cut short", entete + piste + piste.substr(0, 10), false},
      {"a track longer than the file", bon.substr(0, bon.size() - 1), false},
      {"format 0 with two tracks", "MThd\0\0\0\6\0\0\0\2\0\x60"s + piste + piste, false},
      {"no track announced", "MThd\0\0\0\6\0\1\0\0\0\x60"s + piste, false},
      {"format 3", "MThd\0\0\0\6\0\3\0\1\0\x60"s + piste, false},
      {"header length 2", "MThd\0\0\0\2\0\0"s + piste, false},
      {"an empty track", "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\0"s, false},
  };
  for (const auto& c : cas) EXPECT_EQ(midicomplet(c.octets), c.lisible) << c.quoi;
}

}  // namespace
}  // namespace tarvine
