#include "engine/aide.h"

namespace tarvine {

DocumentAide documentaide(const Textes& textes, int16_t modeaide) {
  if (modeaide != AIDE_REGLES) return {textes.textesaide[2], textes.textesaide[4]};
  return {textes.textesaide[1], textes.textesaide[3]};
}

}  // namespace tarvine
