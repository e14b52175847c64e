// The whole "tarvine-sim valeurs" command on any input, as a hand-written
// position file would give it.

#include <cstdint>
#include <sstream>
#include <string>

#include "commandes.h"
#include "sortie_valeurs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const int code = tarvine::sim::valeurs(in, out, err);
  tarvine::fuzz::verifiesortie(code, out.str(), err.str());
  return 0;
}
