#pragma once
// A fast uniform generator (xoshiro256**) behind the Hasard door.

#include <cstdint>

#include "engine/interfaces.h"

namespace tarvine {

class HasardRapide : public Hasard {
 public:
  explicit HasardRapide(uint64_t graine = 0) { seme(graine); }
  void seme(uint64_t graine);
  double tirage() override;
  // Two uniforms of 32 bits from each 64-bit output.
  void tiragesentiers(uint8_t* r, int n, int m) override;
  // Reseeds from the seconds since midnight, unless frozen (tarvine-sim).
  void reseme() override;
  void fige(bool oui) { fige_ = oui; }

 private:
  uint64_t suivant();
  uint64_t s_[4]{};
  bool fige_ = false;
};

}  // namespace tarvine
