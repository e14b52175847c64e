#pragma once
// Smooth pseudo-random noise for the procedural textures (skins, backs).
// Fully deterministic: the same seed gives the same picture on every machine.

#include <cstdint>

namespace tarvine::assets {

class Bruit {
 public:
  explicit Bruit(uint32_t graine) : graine_(graine) {}

  // Value noise in [0, 1], smooth, one lattice cell per unit.
  double valeur(double x, double y) const;
  // Sum of `octaves` layers of noise, each twice as fine and half as strong, in [0, 1].
  double fractal(double x, double y, int octaves) const;
  // Uncorrelated value in [0, 1] for an integer point (grain, speckles).
  double hasard(int x, int y) const;

 private:
  uint32_t graine_;
};

}  // namespace tarvine::assets
