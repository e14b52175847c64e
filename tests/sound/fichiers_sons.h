#pragma once
// Small sound files written by the tests themselves: a sine wave as a WAV
// file, and a MIDI file of a few notes.

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tarvine::test {

inline void ajoute16(std::string& o, uint16_t v) {
  o += static_cast<char>(v & 0xFF);
  o += static_cast<char>(v >> 8);
}

inline void ajoute32(std::string& o, uint32_t v) {
  ajoute16(o, static_cast<uint16_t>(v & 0xFFFF));
  ajoute16(o, static_cast<uint16_t>(v >> 16));
}

// A 16-bit wave of a 440 Hz sine, `secondes` long, mono or on `canaux`
// channels that carry the same sound.
inline std::string wavsinus(double secondes, int frequence = 22050, int canaux = 1) {
  const auto n = static_cast<uint32_t>(secondes * frequence);
  const auto c = static_cast<uint32_t>(canaux);
  std::string o = "RIFF";
  ajoute32(o, 36 + 2 * n * c);
  o += "WAVEfmt ";
  ajoute32(o, 16);
  ajoute16(o, 1);  // PCM
  ajoute16(o, static_cast<uint16_t>(c));
  ajoute32(o, static_cast<uint32_t>(frequence));
  ajoute32(o, static_cast<uint32_t>(frequence) * 2 * c);
  ajoute16(o, static_cast<uint16_t>(2 * c));
  ajoute16(o, 16);
  o += "data";
  ajoute32(o, 2 * n * c);
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t k = 0; k < c; ++k)
      ajoute16(o, static_cast<uint16_t>(
                      static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440.0 * i / frequence))));
  return o;
}

// A type-0 MIDI file at 120 beats a minute: a piano playing `notes` notes of
// `noires` quarter notes each, from middle C upwards.
inline std::string midinotes(int notes, double noires) {
  std::string piste;
  const auto delta = [&piste](uint32_t d) {  // variable-length quantity
    std::string v(1, static_cast<char>(d & 0x7F));
    while (d >>= 7) v.insert(v.begin(), static_cast<char>(0x80 | (d & 0x7F)));
    piste += v;
  };
  const auto octets = [&piste](std::initializer_list<int> l) {
    for (int b : l) piste += static_cast<char>(b);
  };
  delta(0);
  octets({0xC0, 0});  // acoustic grand piano
  for (int i = 0; i < notes; ++i) {
    delta(0);
    octets({0x90, 60 + 2 * i, 100});
    delta(static_cast<uint32_t>(noires * 96));
    octets({0x80, 60 + 2 * i, 0});
  }
  delta(0);
  octets({0xFF, 0x2F, 0});
  std::string o = "MThd";
  const auto gros32 = [&o](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) o += static_cast<char>((v >> s) & 0xFF);
  };
  gros32(6);
  o += std::string("\0\0\0\1\0\x60", 6);  // format 0, one track, 96 ticks a quarter
  o += "MTrk";
  gros32(static_cast<uint32_t>(piste.size()));
  return o + piste;
}

inline void ecris(const std::filesystem::path& p, const std::string& octets) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << octets;
}

}  // namespace tarvine::test
