/*
 * Picks a help document's title and file name by modeaide, copying both strings out of textes.
 */
#include "engine/aide.h"

namespace tarvine {

DocumentAide documentaide(const Textes& textes, int16_t modeaide) {
  if (modeaide != AIDE_REGLES)
    return {textes.textesaide[AIDE_TITREGUIDE], textes.textesaide[AIDE_FICHIERGUIDE]};
  return {textes.textesaide[AIDE_TITREREGLES], textes.textesaide[AIDE_FICHIERREGLES]};
}

}  // namespace tarvine
