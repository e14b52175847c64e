/*
 * Weighs the cards a side may play by dealing the unseen ones into full positions, running
 * alpha-beta on each legal card in each position and keeping the card with the highest total. A
 * view must first pass inconnues. Each world then goes through avantdejouer before its legal cards
 * are read or one is played. The legal cards come from the first world and serve for the others.
 * One generator, seeded from the view, feeds the draws in sequence, so changing the order of draws
 * changes the worlds.
 */
#include "expert/v1/expert.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/cartes_bits.h"
#include "expert/v1/position.h"
#include "expert/v1/recherche.h"

namespace tarvine::expert1 {

using namespace tarvine::expert;

namespace {

int slotde(const Vue& v, int k) {
  for (int i = 0; i < 5; ++i)
    if (!v.main[i].vide() && code(v.main[i]) == k) return i;
  return -1;
}

uint32_t mainde(const Vue& v) {
  uint32_t m = 0;
  for (const Carte& c : v.main) m |= bit(code(c));
  return m;
}

// One world: the unknown cards dealt at random between the opponent's hand
// and the stock.
Position tiremonde(const Vue& v, const Inconnues& in, HasardRapide& h) {
  std::array<int, 32> cartes;
  int n = 0;
  for (uint32_t m = in.cartes; m; m &= m - 1) cartes[n++] = premier(m);
  // Shuffles from the end, swapping each card with one at or below it. The min keeps j in range if
  // the product rounds up to i + 1.
  for (int i = n - 1; i > 0; --i) {
    const int j = std::min(i, static_cast<int>(h.tirage() * (i + 1)));
    std::swap(cartes[i], cartes[j]);
  }
  Position p;
  const int adv = 1 - v.camp;
  p.main[v.camp] = mainde(v);
  p.main[adv] = v.connuesadverses;
  int i = 0;
  // i carries on into the stock loop, so no card is dealt twice: with 9 unknown cards and 3 for
  // the opponent, 0 to 2 go to its hand and 3 to 8 to the stock.
  for (; i < in.dansmainadverse; ++i) p.main[adv] |= bit(cartes[i]);
  int np = 0;
  for (; i < n; ++i) p.pioche[np++] = static_cast<uint8_t>(cartes[i]);
  if (talonsurtable(v.indexpioche)) p.pioche[np++] = static_cast<uint8_t>(code(v.talon));
  p.np = static_cast<uint8_t>(np);
  p.ip = 0;
  p.atout = static_cast<uint8_t>(indexcouleur(v.talon.couleur));
  p.meneur = static_cast<int8_t>(v.mene ? v.camp : adv);
  p.table = static_cast<int8_t>(v.mene ? -1 : v.tableadverse);
  p.nbplis = static_cast<uint8_t>(v.nbplis);
  p.annonces = v.annonces;
  return p;
}

// Whether k is bound to take the trick against the exact hand `adverse`; a sampled hand would
// prove nothing.
bool sur(uint32_t adverse, int k, int atout, bool mene, int table) {
  const int s = couleur(k);
  const uint32_t dessus = masquecouleur(s) & ~((bit(k) << 1) - 1);
  if (adverse & dessus) return false;
  if (!mene) return gagnantpli(0, table, k, atout) == 1;
  if (s == atout) return true;
  // A plain lead holds if the opponent has the suit, where its cards are all lower by now, or has
  // no trump to cut with.
  return (adverse & masquecouleur(s)) || !(adverse & masquecouleur(atout));
}

// No higher card of k's suit is left to play, as far as the side can see:
// each one is in the tricks or in its own hand.
bool maitresse(const Vue& v, int k) {
  const uint32_t dessus = masquecouleur(couleur(k)) & ~((bit(k) << 1) - 1);
  return (dessus & ~(v.joues | mainde(v))) == 0;
}

// The first test that fits wins, so an announcement hides a taken ten, and a taken ten hides a
// cut. p must already have been through avantdejouer.
Raison raisonde(const Vue& v, const Position& p, int k, int nlegaux) {
  if (nlegaux == 1) return Raison::Seule;
  const int atout = p.atout;
  const uint32_t main = p.main[v.camp];
  int cle;
  if (annonceavec(main, k, atout, p.annonces[v.camp], cle) > 0) return Raison::Annonce;
  const bool tientatout = (main & masquecouleur(atout) & ~bit(k)) != 0;
  if (!v.mene) {
    const int t = v.tableadverse;
    if (gagnantpli(0, t, k, atout) == 1) {
      if (rang(t) == 7) return Raison::PrendDix;
      if (rang(t) == 8) return Raison::PrendAs;
      if (couleur(k) == atout && couleur(t) != atout) return Raison::Coupe;
      return Raison::Prend;
    }
    if (tientatout && couleur(k) != atout) return Raison::GardeAtout;
    return Raison::Defausse;
  }
  // Only with the stock used up is the opponent's hand in p known rather than drawn at random;
  // before that, maitresse judges from the view alone.
  if (p.piocheepuisee() && sur(p.main[1 - v.camp], k, atout, true, -1)) return Raison::Maitresse;
  if (couleur(k) == atout) return Raison::Atout;
  if (points(k) >= 10) return maitresse(v, k) ? Raison::Maitresse : Raison::Forte;
  if (tientatout) return Raison::GardeAtout;
  return Raison::EntamePetit;
}

}  // namespace

std::vector<std::vector<int>> annoncesavec(const Vue& v, int slot) {
  std::vector<std::vector<int>> r;
  if (slot < 0 || slot > 4 || v.main[slot].vide()) return r;
  const int k = code(v.main[slot]);
  int cle;
  const int atout = indexcouleur(v.talon.couleur);
  if (annonceavec(mainde(v), k, atout, v.annonces[v.camp], cle) == 0) return r;
  if (cle == 4 || cle >= 5) r.push_back({0, 1, 2, 3, 4});
  if (cle == 4) return r;
  // The combination of the card's suit: queen and king, then the jack, then the ace.
  const int s = couleur(k);
  std::vector<int> cartes;
  // Stops at the first card missing: queen, king and ace without the jack give the mariage's two
  // slots, not three.
  for (int rg : {5, 6, 4, 8}) {
    const int i = slotde(v, s * 8 + rg - 1);
    if (i < 0) break;
    cartes.push_back(i);
  }
  r.push_back(cartes);
  return r;
}

// The seed can be fixed: while cards remain to draw, the reason rests on the side's own hand and
// the table, and afterwards only one deal fits.
Raison raisonpour(const Vue& v, int slot) {
  Inconnues in;
  if (slot < 0 || slot > 4 || v.main[slot].vide() || !inconnues(v, in)) return Raison::Aucune;
  HasardRapide h(grainepour(v, 0));
  Position p = tiremonde(v, in, h);
  avantdejouer(p);
  return raisonde(v, p, code(v.main[slot]), nombre(coupslegaux(p)));
}

uint64_t grainepour(const Vue& v, uint64_t graine) {
  uint64_t h = graine ^ 0x243f6a8885a308d3ULL;
  auto ajoute = [&h](uint64_t x) { h ^= x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  ajoute(mainde(v));
  ajoute(v.joues);
  ajoute(static_cast<uint64_t>(v.tableadverse + 1));
  ajoute(static_cast<uint64_t>(v.indexpioche) << 8 | static_cast<uint64_t>(v.camp));
  ajoute(static_cast<uint64_t>(v.nbplis));
  return h;
}

namespace {

// The search over `mondes` worlds: modele first, then those tire() deals.
template <typename Tirage>
Decision cherche(const Vue& v, const Position& modele, int mondes, const Reglages& r, Tirage tire) {
  Decision d;
  // The moves at the root do not depend on the world: the side's own hand.
  Position racine = modele;
  avantdejouer(racine);
  const uint32_t legaux = coupslegaux(racine);
  const int nlegaux = nombre(legaux);
  if (nlegaux == 0) return d;
  std::array<int, 10> coups{};
  int n = 0;
  for (uint32_t m = legaux; m; m &= m - 1) coups[n++] = premier(m);

  auto choisit = [&](int k) {
    d.slot = slotde(v, k);
    // A card taken with the seven is not in the view's slots yet: the
    // seven's slot then holds it after the exchange.
    if (d.slot < 0) d.slot = slotde(v, modele.atout * 8);
    d.raison = raisonde(v, racine, k, nlegaux);
  };
  if (n == 1) {
    choisit(coups[0]);
    return d;
  }

  // Each draw takes two cards, one a side: 6 left make 3 draws, so a tiragesfinaux of 2 still
  // stops at r.plis, while 4 left are searched to the end.
  const int tirages = (racine.np - racine.ip) / 2;
  const int plis = racine.piocheepuisee() || tirages <= r.tiragesfinaux ? JUSQUALAFIN : r.plis;
  auto recherche = std::make_unique<Recherche>();
  // Totals compare like averages because the side's hand is the same in each world, so each card
  // gets as many values.
  std::array<long, 10> somme{};
  const int signe = v.camp == 1 ? 1 : -1;
  const int depart = (v.points[1] - v.points[0]) * ECHELLE;
  for (int w = 0; w < mondes; ++w) {
    Position p = w == 0 ? modele : tire();
    recherche->nouveaumonde();
    avantdejouer(p);
    for (int i = 0; i < n; ++i) {
      Position q = p;
      if (!(q.main[v.camp] & bit(coups[i]))) continue;
      const int g = joue(q, coups[i]) * ECHELLE;
      const int finpli = q.table < 0 ? 1 : 0;
      // The full window makes each value exact; a narrower one could return mere bounds, which
      // cannot be added up. signe turns camp 1's values to the deciding side's, so the largest sum
      // is best for either camp.
      somme[i] += signe * (g + recherche->valeur(q, plis - finpli, -30000, 30000, depart + g));
    }
  }
  d.noeuds = recherche->noeuds;
  int meilleur = 0;
  // The strict comparison leaves a tie to the card with the lowest code.
  for (int i = 1; i < n; ++i)
    if (somme[i] > somme[meilleur]) meilleur = i;
  choisit(coups[meilleur]);
  return d;
}

}  // namespace

Decision decide(const Vue& v, uint64_t graine, const Reglages& r) {
  Inconnues in;
  if (!inconnues(v, in)) return Decision{};

  HasardRapide h(grainepour(v, graine));
  // Once the stock is used up every card not seen is in the opponent's hand.
  const bool connu = !talonsurtable(v.indexpioche);
  const int mondes = connu ? 1 : std::max(1, r.mondes);
  // Counts as the first world: with 150 asked for, the lambda deals 149 more from the same
  // generator.
  const Position modele = tiremonde(v, in, h);
  return cherche(v, modele, mondes, r, [&] { return tiremonde(v, in, h); });
}

// Searches the given world alone; inconnues only checks the view here. monde must hold the view's
// own hand, since the chosen card is looked up in the view's slots.
Decision decidemonde(const Vue& v, const Position& monde, const Reglages& r) {
  Inconnues in;
  if (!inconnues(v, in)) return Decision{};
  return cherche(v, monde, 1, r, [&] { return monde; });
}

}  // namespace tarvine::expert1
