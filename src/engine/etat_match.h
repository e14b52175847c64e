#pragma once
// Games, sets and match of the current run.

#include <cstdint>

namespace tarvine {

struct EtatMatch {
  int16_t nbparties = 1;
  int16_t nbmanches = 1;
  int16_t partiesjoueur = 0, partiesordi = 0;
  int16_t manchesjoueur = 0, manchesordi = 0;
  int32_t numeromatch = 0;  // matches begun in this run
};

}  // namespace tarvine
