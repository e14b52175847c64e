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
  // One 64-bit output per exchange: its high and its low 32 bits draw the two rows.
  void melange(uint8_t* lignes, int n, int echanges) override;
  // Reseeds from the seconds since midnight, unless frozen (tarvine-sim).
  void reseme() override;
  void fige(bool oui) { fige_ = oui; }

 private:
  uint64_t suivant();
  uint64_t s_[4]{};
  bool fige_ = false;
};

}  // namespace tarvine
