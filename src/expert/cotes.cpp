#include "expert/cotes.h"

#include <algorithm>
#include <cmath>

#include "expert/cartes_bits.h"
#include "expert/mondes.h"

namespace tarvine::expert {

namespace {

// The traits, by index.
enum : int {
  CONSTANTE,
  PRIOR,  // the log-odds of the prior: the opponent's unseen slots over the unseen cards
  ETAPE,  // tricks done, over 11
  RANG,   // 8 of them: seven .. ace
  ATOUT = RANG + 8,
  ATOUT_BRISQUE,  // a trump ten or ace
  // The opponent answered and did not take the trick, where the card would
  // have: a ten or an ace led, a smaller card led, the same cut by a trump,
  // a trump led.
  LAISSE_BRISQUE,
  LAISSE_PETITE,
  LAISSE_COUPE_BRISQUE,
  LAISSE_COUPE_PETITE,
  LAISSE_ATOUT,
  // It answered, did not take, and threw a costlier card than this one
  // (which would not have taken either): a ten or an ace, another card.
  JETTE_BRISQUE,
  JETTE_CHERE,
  // It took with a trump where this card of the led suit would have taken.
  COUPE_INUTILE,
  // It took with a costlier card than this one, which would have taken too.
  PRISE_CHERE,
  // It led a card of this card's suit: lower than it, higher, among plain
  // suits then in trumps.
  MENE_DESSOUS,
  MENE_DESSUS,
  MENE_DESSOUS_ATOUT,
  MENE_DESSUS_ATOUT,
  // This card's suit was led to it and it answered with another plain suit.
  AUTRE_COULEUR,
  // It played the other card of this queen's or king's mariage without
  // announcing it, in a plain suit, in trumps.
  MARIAGE_TU,
  MARIAGE_TU_ATOUT,
  // The trump seven while the turned-up card lies on the table: it would
  // have taken that card at its last turn.
  SEPT_GARDE,
  FIN
};
static_assert(FIN == NB_INDICES);

// The chance that a card of the opponent's hand now was already there at
// trick t (1 the first): it drew one card after each trick while the stock
// lasted, each replacing one of five.
double fraicheur(const Vue& v, int t) {
  const int tirages = std::max(0, std::min(v.nbplis, 11) - (t - 1));
  return std::max(0, 5 - tirages) / 5.0;
}

bool brisque(int k) { return points(k) >= 10; }

}  // namespace

// Fitted on the Expert's deals against itself (scripts/cotes-ajuste).
const double COTES[NB_INDICES] = {
    -0.1092, 1.0041, 0.0089, -0.0957, -0.2708, -0.2392, -0.2133, 0.2973,  0.4033,  -0.2043,
    0.3227,  0.5027, 0.0750, -1.5416, -0.5119, -1.2157, 0.1030,  -0.0591, -0.3571, -0.7783,
    -1.8100, 0.0575, 0.0377, -0.1546, 0.9721,  0.2462,  0.0522,  -3.1667, -3.0236, -2.6121};

Indices indices(const Vue& v, const Inconnues& in, int k) {
  Indices x{};
  const int n = nombre(in.cartes);
  const double prior = n > 0 ? static_cast<double>(in.dansmainadverse) / n : 0;
  const double p = std::clamp(prior, 0.01, 0.99);
  x[CONSTANTE] = 1;
  x[PRIOR] = std::log(p / (1 - p));
  x[ETAPE] = v.nbplis / 11.0;
  x[RANG + rang(k) - 1] = 1;
  const int atout = indexcouleur(v.talon.couleur);
  const int s = couleur(k);
  const bool enatout = s == atout;
  x[ATOUT] = enatout;
  x[ATOUT_BRISQUE] = enatout && brisque(k);

  // Each trick's two cards, the opponent's and the side's, the current
  // trick's lead apart.
  std::array<int8_t, 17> adverse = cartesparpli(v.pliadverse, v.nbplis);
  const std::array<int8_t, 17> propre = cartesparpli(v.plipropre, v.nbplis);
  if (!v.mene && v.nbplis + 1 <= 16)
    adverse[static_cast<size_t>(v.nbplis + 1)] = static_cast<int8_t>(v.tableadverse);
  const int dernier = std::min(v.mene ? v.nbplis : v.nbplis + 1, 16);
  for (int t = 1; t <= dernier; ++t) {
    const int a = adverse[static_cast<size_t>(t)];
    if (a < 0) continue;
    const double f = fraicheur(v, t);
    if (f <= 0) continue;
    const bool amene = t == v.nbplis + 1 || ((v.menesadverses >> (t - 1)) & 1u);
    if (amene) {
      if (couleur(a) == s) {
        const bool dessous = k > a;
        x[(enatout ? (dessous ? MENE_DESSOUS_ATOUT : MENE_DESSUS_ATOUT)
                   : (dessous ? MENE_DESSOUS : MENE_DESSUS))] += f;
      }
    } else {
      const int l = propre[static_cast<size_t>(t)];
      if (l < 0) continue;
      const bool prend = gagnantpli(0, l, a, atout) == 1;
      const bool prendrait = gagnantpli(0, l, k, atout) == 1;
      const bool atoutmene = couleur(l) == atout;
      if (!prend) {
        if (prendrait) {
          if (atoutmene)
            x[LAISSE_ATOUT] += f;
          else if (enatout)
            x[brisque(l) ? LAISSE_COUPE_BRISQUE : LAISSE_COUPE_PETITE] += f;
          else
            x[brisque(l) ? LAISSE_BRISQUE : LAISSE_PETITE] += f;
        } else if (!enatout && points(a) > points(k)) {
          x[brisque(a) ? JETTE_BRISQUE : JETTE_CHERE] += f;
        }
        if (s == couleur(l) && !atoutmene && couleur(a) != s && couleur(a) != atout)
          x[AUTRE_COULEUR] += f;
      } else if (prendrait) {
        if (couleur(a) == atout && !atoutmene && s == couleur(l))
          x[COUPE_INUTILE] += f;
        else if (points(k) < points(a))
          x[PRISE_CHERE] += f;
      }
    }
    // A queen or a king put down in a suit not announced: it did not hold
    // the other one then (every combination of the suit holds both).
    const int r = rang(a);
    const int adv = 1 - v.camp;
    if ((r == 5 || r == 6) && couleur(a) == s && rang(k) == (r == 5 ? 6 : 5) &&
        !(v.annonces[static_cast<size_t>(adv)] & (1u << s)))
      x[enatout ? MARIAGE_TU_ATOUT : MARIAGE_TU] += f;
  }
  // The trump seven kept: at its turn now (it leads this trick) or at the
  // last trick, before the draw that followed.
  if (rang(k) == 1 && enatout && !v.septechange && talonsurtable(v.indexpioche) &&
      code(v.talon) != k && (!v.mene || v.nbplis > 0))
    x[SEPT_GARDE] = !v.mene ? 1.0 : fraicheur(v, v.nbplis);
  return x;
}

std::array<double, 32> rapports(const Vue& v, const Inconnues& in, int force, const double* poids) {
  std::array<double, 32> r;
  r.fill(1.0);
  const int n = nombre(in.cartes);
  if (in.dansmainadverse <= 0 || in.dansmainadverse >= n || force <= 0) return r;
  const double* w = poids ? poids : COTES;
  const double echelle = force / 100.0;
  for (uint32_t m = in.cartes; m; m &= m - 1) {
    const int k = premier(m);
    const Indices x = indices(v, in, k);
    double z = 0;
    for (int i = 0; i < NB_INDICES; ++i) z += w[i] * x[static_cast<size_t>(i)];
    const double e = std::clamp(echelle * (z - x[PRIOR]), -3.0, 3.0);
    r[static_cast<size_t>(k)] = std::exp(e);
  }
  return r;
}

Position tiremondecote(const Vue& v, const Inconnues& in, const std::array<double, 32>& cotes,
                       HasardRapide& h) {
  std::array<int, 32> cartes;
  int n = 0;
  for (uint32_t m = in.cartes; m; m &= m - 1) cartes[static_cast<size_t>(n++)] = premier(m);
  const int k = in.dansmainadverse;
  // somme[i][j]: the sum over the sets of j cards among cartes[i..n) of the
  // product of their odds; each card is then taken with the chance that
  // keeps every set as likely as its product.
  double somme[33][6] = {};
  somme[n][0] = 1;
  for (int i = n - 1; i >= 0; --i)
    for (int j = 0; j <= k; ++j)
      somme[i][j] =
          somme[i + 1][j] +
          (j > 0 ? cotes[static_cast<size_t>(cartes[static_cast<size_t>(i)])] * somme[i + 1][j - 1]
                 : 0);
  uint32_t adverses = 0;
  std::array<int, 32> reste;
  int nr = 0;
  int j = k;
  for (int i = 0; i < n; ++i) {
    const int c = cartes[static_cast<size_t>(i)];
    if (j > 0 && h.tirage() * somme[i][j] < cotes[static_cast<size_t>(c)] * somme[i + 1][j - 1]) {
      adverses |= bit(c);
      --j;
    } else {
      reste[static_cast<size_t>(nr++)] = c;
    }
  }
  for (int i = nr - 1; i > 0; --i) {
    const int t = std::min(i, static_cast<int>(h.tirage() * (i + 1)));
    std::swap(reste[static_cast<size_t>(i)], reste[static_cast<size_t>(t)]);
  }
  // The rest of the world as a uniform draw lays it: the side's hand, the
  // turned-up card last in the stock, the trick on the table.
  Position p = tiremonde(v, in, h);
  p.main[static_cast<size_t>(1 - v.camp)] = v.connuesadverses | adverses;
  for (int i = 0; i < nr; ++i)
    p.pioche[static_cast<size_t>(i)] = static_cast<uint8_t>(reste[static_cast<size_t>(i)]);
  return p;
}

double poidscote(const Vue& v, const Inconnues& in, const Position& p,
                 const std::array<double, 32>& cotes) {
  double w = 1;
  for (uint32_t m = p.main[static_cast<size_t>(1 - v.camp)] & in.cartes; m; m &= m - 1)
    w *= cotes[static_cast<size_t>(premier(m))];
  return w;
}

}  // namespace tarvine::expert
