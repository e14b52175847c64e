// A deal kept whole, as a history file may hold it after any damage: read,
// played again, and, when accepted, written back to a text that replays too.

#include <cstdint>
#include <string>

#include "echec.h"
#include "review/deroulement.h"
#include "review/rejeu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte(reinterpret_cast<const char*>(data), size);
  tarvine::Deroulement d;
  const tarvine::Verdict v = tarvine::verifiederoulement(texte, d);
  if (!v) return 0;
  tarvine::Deroulement e;
  const std::string ecrit = tarvine::textederoulement(d);
  EXIGE(static_cast<bool>(tarvine::verifiederoulement(ecrit, e)),
        "a deal accepted is written back so that it replays");
  EXIGE(tarvine::textederoulement(e) == ecrit, "written twice, the same text");
  return 0;
}
