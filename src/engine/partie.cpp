#include "engine/partie.h"

namespace tarvine {

// Stand-in until the match flow lands: the deal is simply over.
void findonne(Jeu& jeu) {
  if (jeu.journal) jeu.journal->fin();
  jeu.donneencours = 0;
}

}  // namespace tarvine
