#include "voyant.h"

#include "expert/cartes_bits.h"
#include "expert/vue.h"

namespace tarvine::sim {

expert1::Position mondevrai(const Jeu& jeu, int camp) {
  using namespace expert;
  const Vue v = vuede(jeu, camp);
  expert1::Position p;
  const int adv = 1 - v.camp;
  for (int i = 0; i < 5; ++i) {
    p.main[0] |= bit(code(jeu.mainjoueur[i]));
    p.main[1] |= bit(code(jeu.mainordi[i]));
  }
  // The card led is on the table, no longer in the hand.
  if (!v.mene) p.main[adv] &= ~bit(v.tableadverse);
  // Rows indexpioche..31 are drawn in order, then the turned-up card.
  int np = 0;
  if (talonsurtable(v.indexpioche)) {
    for (int i = v.indexpioche; i <= 31; ++i)
      p.pioche[np++] = static_cast<uint8_t>(code(Carte{jeu.paquet[i].rang, jeu.paquet[i].couleur}));
    p.pioche[np++] = static_cast<uint8_t>(code(v.talon));
  }
  p.np = static_cast<uint8_t>(np);
  p.ip = 0;
  p.atout = static_cast<uint8_t>(indexcouleur(v.talon.couleur));
  p.meneur = static_cast<int8_t>(v.mene ? v.camp : adv);
  p.table = static_cast<int8_t>(v.mene ? -1 : v.tableadverse);
  p.nbplis = static_cast<uint8_t>(v.nbplis);
  p.annonces = v.annonces;
  return p;
}

}  // namespace tarvine::sim
