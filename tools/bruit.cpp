/*
 * Value noise computed by hashing, with no table and no state but the seed. hasard hashes a
 * lattice point, valeur blends the four corners of the cell around a point, and fractal sums
 * valeur over layers.
 */
#include "bruit.h"

#include <cmath>

namespace tarvine::assets {

namespace {

uint32_t melange(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352dU;
  h ^= h >> 15;
  h *= 0x846ca68bU;
  h ^= h >> 16;
  return h;
}

double lisse(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double Bruit::hasard(int x, int y) const {
  // y is hashed before x is mixed in, so swapping the two generally gives another value. The casts
  // make negative coordinates wrap.
  const uint32_t h = melange(graine_ ^ melange(static_cast<uint32_t>(x) * 0x9e3779b1U ^
                                               melange(static_cast<uint32_t>(y) + 0x632be5abU)));
  return (h & 0xffffff) / static_cast<double>(0xffffff);
}

double Bruit::valeur(double x, double y) const {
  // floor, not truncation: -0.25 lies in cell -1 at offset 0.75.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = lisse(x - fx), ty = lisse(y - fy);
  const double a = hasard(ix, iy), b = hasard(ix + 1, iy);
  const double c = hasard(ix, iy + 1), d = hasard(ix + 1, iy + 1);
  const double haut = a + (b - a) * tx, bas = c + (d - c) * tx;
  return haut + (bas - haut) * ty;
}

double Bruit::fractal(double x, double y, int octaves) const {
  double somme = 0, poids = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    somme += poids * valeur(x, y);
    total += poids;
    x = x * 2 + 17.31;
    y = y * 2 + 5.77;
    poids *= 0.5;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; octaves must be at least 1.
  return somme / total;
}

}  // namespace tarvine::assets
