#include "expert/vue.h"

#include <algorithm>

#include "announcements/annonces.h"
#include "engine/donne.h"
#include "engine/jeu.h"
#include "expert/cartes_bits.h"

namespace tarvine::expert {

namespace {

uint32_t pile(const std::array<Carte, 32>& p, int n) {
  uint32_t m = 0;
  for (int i = 0; i < n && i < 32; ++i) m |= bit(code(p[i]));
  return m;
}

uint8_t annoncesde(const Jeu& jeu, int camp) {
  uint8_t m = 0;
  const char cles[5] = {'C', 'H', 'P', 'T', 'Z'};
  for (int i = 0; i < 5; ++i)
    if (!annoncelibre(jeu, cles[i], camp)) m |= static_cast<uint8_t>(1u << i);
  return m;
}

}  // namespace

Vue vuede(const Jeu& jeu, int camp) {
  Vue v;
  v.camp = camp == 0 ? 0 : 1;
  for (int i = 0; i < 5; ++i)
    v.main[i] = v.camp == 0 ? jeu.mainjoueur[i] : static_cast<const Carte&>(jeu.mainordi[i]);
  v.joues = pile(jeu.plisjoueur, jeu.nbcartesjoueur) | pile(jeu.plisordi, jeu.nbcartesordi);
  v.indexpioche = jeu.indexpioche;
  v.talon = jeu.talon;
  v.retournee = Carte{jeu.paquet[10].rang, jeu.paquet[10].couleur};
  v.points = {jeu.pointsjoueur, jeu.pointsordi};
  v.annonces = {annoncesde(jeu, 0), annoncesde(jeu, 1)};
  v.nbplis = jeu.nbplis;
  for (int k = 0; k < 32; ++k) {
    const bool ordi = (jeu.jouesordi >> k) & 1u;
    auto& pli = ordi == (v.camp == 0) ? v.pliadverse : v.plipropre;
    pli[static_cast<size_t>(k)] = jeu.plicarte[static_cast<size_t>(k)];
  }
  const uint16_t faits = static_cast<uint16_t>((1u << std::clamp<int>(jeu.nbplis, 0, 16)) - 1);
  v.menesadverses = static_cast<uint16_t>((v.camp == 0 ? jeu.menesordi : ~jeu.menesordi) & faits);
  v.septechange = jeu.septechange != 0;
  v.ausept = jeu.optionausept != 0;
  v.optcinquante = jeu.optcinquante == 1;

  // The trick on the table: the leader's card is there when the other side
  // is to play.
  const bool ordimene = jeu.ordicommence != 0;
  v.mene = (v.camp == 1) == ordimene;
  if (!v.mene) v.tableadverse = code(ordimene ? jeu.pliordi : jeu.plijoueur);

  uint32_t mienne = 0;
  for (const Carte& c : v.main) mienne |= bit(code(c));
  uint32_t connues = 0;
  // Seen cards neither collected, on the table nor in this hand: the
  // opponent showed them (an announcement, a refused card).
  for (int k = 0; k < 32; ++k)
    if (estvue(jeu, carte(k))) connues |= bit(k);
  // The player saw the cards the computer announced.
  if (v.camp == 0) connues |= jeu.montreesordi;
  // The card turned up at the deal, once off the table, is in the hand of
  // whoever took it (by the exchange or by the last draw).
  const int retournee = code(v.retournee);
  const bool surtable = talonsurtable(v.indexpioche) && code(v.talon) == retournee;
  if (!surtable) connues |= bit(retournee);
  connues &= ~(v.joues | mienne | bit(v.tableadverse));
  if (talonsurtable(v.indexpioche)) connues &= ~bit(code(v.talon));
  v.connuesadverses = connues;
  return v;
}

std::array<int8_t, 17> cartesparpli(const std::array<int8_t, 32>& pli, int jusqua) {
  std::array<int8_t, 17> r;
  r.fill(-1);
  for (int k = 0; k < 32; ++k) {
    const int t = pli[static_cast<size_t>(k)];
    if (t >= 1 && t <= jusqua && t <= 16) r[static_cast<size_t>(t)] = static_cast<int8_t>(k);
  }
  return r;
}

bool inconnues(const Vue& v, Inconnues& r) {
  uint32_t mienne = 0;
  int n = 0;
  for (const Carte& c : v.main) {
    if (c.vide()) continue;
    const int k = code(c);
    if (k < 0 || (mienne & bit(k))) return false;
    mienne |= bit(k);
    ++n;
  }
  const int atout = indexcouleur(v.talon.couleur);
  if (atout < 0 || v.indexpioche < 11 || v.indexpioche > 34) return false;
  const bool talon = talonsurtable(v.indexpioche);
  const uint32_t t = talon ? bit(code(v.talon)) : 0u;
  if (talon && code(v.talon) < 0) return false;
  const uint32_t table = bit(v.tableadverse);
  if (!v.mene && v.tableadverse < 0) return false;
  // No card in two places.
  const uint32_t places[5] = {mienne, v.joues, table, t, v.connuesadverses};
  uint32_t vu = 0;
  int total = 0;
  for (uint32_t m : places) {
    if (vu & m) return false;
    vu |= m;
    total += nombre(m);
  }
  const int facebas = cartesfacebas(v.indexpioche);
  const int adverse = 32 - nombre(v.joues) - n - nombre(table) - facebas - (talon ? 1 : 0);
  // Both hands hold as many cards, less the one the opponent has put down.
  if (adverse != n - (v.mene ? 0 : 1) || adverse < 0 || adverse > 5) return false;
  if (nombre(v.connuesadverses) > adverse) return false;
  if (n == 0) return false;
  r.cartes = ~vu;
  r.mainadverse = adverse;
  r.dansmainadverse = adverse - nombre(v.connuesadverses);
  if (nombre(r.cartes) != facebas + r.dansmainadverse) return false;
  (void)total;
  return true;
}

}  // namespace tarvine::expert
