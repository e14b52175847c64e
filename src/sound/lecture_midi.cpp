/*
 * Checks a MIDI file's structure from its bytes alone: header fields first, then a walk from chunk
 * to chunk by their stated lengths.
 */
#include "sound/lecture_midi.h"

#include <cstddef>
#include <cstdint>

namespace tarvine {

namespace {

// Reads n bytes, at most 4, most significant first: 01 E0 gives 480. The caller must have checked
// that i + n stays within o.
uint32_t gros(std::string_view o, std::size_t i, int n) {
  uint32_t v = 0;
  for (int k = 0; k < n; ++k) v = (v << 8) | static_cast<uint8_t>(o[i + k]);
  return v;
}

}  // namespace

bool debutmidi(std::string_view octets) { return octets.substr(0, 4) == "MThd"; }

bool midicomplet(std::string_view octets) {
  if (octets.size() < 14 || !debutmidi(octets)) return false;
  const uint32_t longueurentete = gros(octets, 4, 4);
  const uint32_t format = gros(octets, 8, 2);
  const uint32_t pistes = gros(octets, 10, 2);
  const uint32_t division = gros(octets, 12, 2);
  if (longueurentete < 6 || longueurentete > octets.size() - 8) return false;
  if (format > 2 || pistes == 0 || (format == 0 && pistes != 1) || division == 0) return false;

  std::size_t i = 8 + longueurentete;
  uint32_t trouvees = 0;
  while (trouvees < pistes) {
    // i never passes the size, so this subtraction cannot wrap, as i + 8 + longueur might.
    if (octets.size() - i < 8) return false;
    const uint32_t longueur = gros(octets, i + 4, 4);
    if (longueur > octets.size() - i - 8) return false;
    if (octets.substr(i, 4) == "MTrk") {
      if (longueur == 0) return false;
      ++trouvees;
    }
    i += 8 + longueur;
  }
  return true;
}

}  // namespace tarvine
