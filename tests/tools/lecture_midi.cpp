/*
 * Loads a whole MIDI file and walks its tracks event by event, adding up notes, channels, programs
 * and ticks. Tempo changes from every track go into one map, so seconds are worked out only after
 * the last track. Malformed data throws, and litmidi turns the exception into the erreur text,
 * keeping what was counted before it.
 */
#include "lecture_midi.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Octets = std::vector<unsigned char>;

// Big-endian; at() throws past the end, so a truncated number ends up in erreur.
uint32_t grand(const Octets& b, size_t i, int n) {
  uint32_t v = 0;
  for (int k = 0; k < n; ++k) v = (v << 8) | b.at(i + k);
  return v;
}

// Seven bits a byte, the high bit set on each byte but the last: 0x81 0x48 gives 1 * 128 + 72 =
// 200. Leaves i just after the number.
uint32_t variable(const Octets& b, size_t& i) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) {
    const unsigned char c = b.at(i++);
    v = (v << 7) | (c & 0x7f);
    if (!(c & 0x80)) return v;
  }
  throw std::runtime_error("variable-length number longer than four bytes");
}

}  // namespace

ResumeMidi litmidi(const std::string& fichier) {
  ResumeMidi r;
  std::ifstream f(fichier, std::ios::binary);
  const Octets b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  try {
    if (b.size() < 14 || std::memcmp(b.data(), "MThd", 4) || grand(b, 4, 4) != 6)
      throw std::runtime_error("no MThd header");
    r.format = grand(b, 8, 2);
    r.pistes = grand(b, 10, 2);
    const uint32_t division = grand(b, 12, 2);
    if (division & 0x8000) throw std::runtime_error("SMPTE division not expected");
    std::map<uint64_t, uint32_t> tempos = {{0, 500000}};  // tick -> microseconds per quarter
    uint64_t dernier = 0;
    size_t i = 14;
    for (int p = 0; p < r.pistes; ++p) {
      if (std::memcmp(&b.at(i), "MTrk", 4)) throw std::runtime_error("missing MTrk chunk");
      const size_t fin = i + 8 + grand(b, i + 4, 4);
      if (fin > b.size()) throw std::runtime_error("track runs past the end of the file");
      i += 8;
      uint64_t tick = 0;
      int statut = 0;
      bool termine = false;
      std::map<int, int> ouvertes;  // channel * 128 + key -> count
      while (i < fin) {
        if (termine) throw std::runtime_error("events after End of Track");
        tick += variable(b, i);
        int octet = b.at(i);
        // A byte below 0x80 is not consumed here: it is the first data byte of an event that
        // reuses the previous status.
        if (octet & 0x80) {
          statut = octet;
          ++i;
        } else if (!statut) {
          throw std::runtime_error("running status without a status");
        }
        if (statut == 0xff) {
          const int type = b.at(i++);
          const uint32_t longueur = variable(b, i);
          // Keyed by absolute tick, so a change at tick 0 replaces the default, and of two at the
          // same tick the one read last wins.
          if (type == 0x51) tempos[tick] = grand(b, i, 3);
          if (type == 0x2f) termine = true;
          i += longueur;
          // Running status ends here: the next event must bring its own status byte.
          statut = 0;
        } else if (statut == 0xf0 || statut == 0xf7) {
          i += variable(b, i);
          statut = 0;
        } else {
          const int type = statut & 0xf0, canal = statut & 0x0f;
          const int d1 = b.at(i++);
          const int d2 = (type == 0xc0 || type == 0xd0) ? 0 : b.at(i++);
          if (d1 > 127 || d2 > 127) throw std::runtime_error("data byte above 127");
          if (type == 0x90 && d2 > 0) {
            ++ouvertes[canal * 128 + d1];
            ++r.notes;
            r.canaux.insert(canal);
          } else if (type == 0x80 || (type == 0x90 && d2 == 0)) {
            if (--ouvertes[canal * 128 + d1] < 0)
              throw std::runtime_error("note-off without note-on");
          } else if (type == 0xc0) {
            r.programmes.insert(d1);
          }
        }
        dernier = std::max(dernier, tick);
      }
      if (i != fin || !termine) throw std::runtime_error("track does not end with End of Track");
      for (const auto& [cle, n] : ouvertes) r.notesouvertes += n;
    }
    // Seconds of the last event through the tempo map.
    double s = 0;
    uint64_t t = 0;
    uint32_t tempo = 500000;
    // Each stretch runs at the tempo set before it: at 480 ticks a quarter and 500000
    // microseconds, 960 ticks add 1 second. Changes at or after the last event add nothing.
    for (const auto& [debut, valeur] : tempos) {
      if (debut >= dernier) break;
      s += double(debut - t) * tempo / division / 1e6;
      t = debut;
      tempo = valeur;
    }
    s += double(dernier - t) * tempo / division / 1e6;
    r.secondes = s;
  } catch (const std::exception& e) {
    r.erreur = e.what();
  }
  return r;
}
