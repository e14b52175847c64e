/*
 * Builds a Standard MIDI File in memory and writes it in one go. The methods of Piste append
 * encoded events at absolute ticks, in whatever order they are called. octets then sorts them and
 * turns the ticks into the delta times the format stores, and ecriremidi puts the header first and
 * a length before each track.
 */
#include "fichier_midi.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace tarvine::assets {

namespace {

// Seven bits to a byte, high group first, with the top bit set on all but the last: 480 splits
// into 0x60 and 0x03 and is written 0x83 0x60. Zero still takes one byte, and five groups hold any
// 32-bit value.
void longueurvariable(std::vector<uint8_t>& b, uint32_t v) {
  uint8_t groupes[5];
  int n = 0;
  do {
    groupes[n++] = v & 0x7f;
    v >>= 7;
  } while (v);
  while (n--) b.push_back(groupes[n] | (n ? 0x80 : 0));
}

void grandboutiste(std::vector<uint8_t>& b, uint32_t v, int octets) {
  for (int i = octets - 1; i >= 0; --i) b.push_back((v >> (8 * i)) & 0xff);
}

uint8_t septbits(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

Piste::Piste(const std::string& nom) {
  std::vector<uint8_t> m = {0xff, 0x03};
  longueurvariable(m, static_cast<uint32_t>(nom.size()));
  m.insert(m.end(), nom.begin(), nom.end());
  evenements_.push_back({0, 1, m});
}

void Piste::note(uint32_t tick, uint32_t duree, int canal, int hauteur, int velocite) {
  const uint8_t c = static_cast<uint8_t>(canal & 0x0f);
  evenements_.push_back({tick, 2, {uint8_t(0x90 | c), septbits(hauteur), septbits(velocite)}});
  // Ending first at a shared tick keeps a repeated pitch from being cut by the note before it.
  // duree must be above 0, or the end would sort before its own start.
  evenements_.push_back({tick + duree, 0, {uint8_t(0x80 | c), septbits(hauteur), 64}});
}

void Piste::programme(uint32_t tick, int canal, int instrument) {
  evenements_.push_back({tick, 1, {uint8_t(0xc0 | (canal & 0x0f)), septbits(instrument)}});
}

void Piste::controle(uint32_t tick, int canal, int numero, int valeur) {
  evenements_.push_back(
      {tick, 1, {uint8_t(0xb0 | (canal & 0x0f)), septbits(numero), septbits(valeur)}});
}

void Piste::tempo(uint32_t tick, double noiresparminute) {
  std::vector<uint8_t> m = {0xff, 0x51, 0x03};
  // Microseconds per quarter note: 120 per minute gives 500000.
  grandboutiste(m, static_cast<uint32_t>(std::lround(60e6 / noiresparminute)), 3);
  evenements_.push_back({tick, 1, m});
}

void Piste::mesure(uint32_t tick, int numerateur, int denominateur) {
  // The format stores the denominator as a power of two: 8 becomes 3.
  uint8_t puissance = 0;
  while ((1 << puissance) < denominateur) ++puissance;
  evenements_.push_back({tick, 1, {0xff, 0x58, 0x04, septbits(numerateur), puissance, 24, 8}});
}

std::vector<uint8_t> Piste::octets() const {
  std::vector<Evenement> tries = evenements_;
  // Stable, so a control added before a program change at the same tick stays before it.
  std::stable_sort(tries.begin(), tries.end(), [](const Evenement& a, const Evenement& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.ordre < b.ordre;
  });
  std::vector<uint8_t> b;
  uint32_t avant = 0;
  for (const Evenement& e : tries) {
    longueurvariable(b, e.tick - avant);
    avant = e.tick;
    b.insert(b.end(), e.octets.begin(), e.octets.end());
  }
  b.insert(b.end(), {0x00, 0xff, 0x2f, 0x00});
  return b;
}

bool ecriremidi(const QString& fichier, const std::vector<Piste>& pistes) {
  std::vector<uint8_t> b = {'M', 'T', 'h', 'd'};
  grandboutiste(b, 6, 4);
  grandboutiste(b, 1, 2);  // format 1
  grandboutiste(b, static_cast<uint32_t>(pistes.size()), 2);
  grandboutiste(b, DIVISION, 2);
  for (const Piste& p : pistes) {
    const std::vector<uint8_t> corps = p.octets();
    b.insert(b.end(), {'M', 'T', 'r', 'k'});
    grandboutiste(b, static_cast<uint32_t>(corps.size()), 4);
    b.insert(b.end(), corps.begin(), corps.end());
  }
  QFile f(fichier);
  return f.open(QIODevice::WriteOnly) &&
         f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size())) ==
             static_cast<qint64>(b.size());
}

}  // namespace tarvine::assets
