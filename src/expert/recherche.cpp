#include "expert/recherche.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "expert/cartes_bits.h"
#include "expert/etapes.h"
#include "expert/reseau.h"
#include "expert/tirage.h"
#include "expert/traits_entiers.h"

namespace tarvine::expert {

namespace {

constexpr int TAILLE = 1 << 16;
constexpr int INFINI = 30000;

uint64_t melange(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

uint64_t cle(const Position& p) {
  const uint64_t a = p.main[0] | (static_cast<uint64_t>(p.main[1]) << 32);
  const uint64_t talon = p.np ? p.pioche[p.np - 1] : 63;
  const uint64_t b = static_cast<uint64_t>(p.ip) | (static_cast<uint64_t>(p.table & 63) << 8) |
                     (static_cast<uint64_t>(p.meneur) << 16) |
                     (static_cast<uint64_t>(p.annonces[0]) << 24) |
                     (static_cast<uint64_t>(p.annonces[1]) << 32) | (talon << 40) |
                     (static_cast<uint64_t>(p.nbplis) << 48);
  return melange(a) ^ melange(b + 0x9e3779b97f4a7c15ULL);
}

// The weights of the traits (see traits()), in points: fitted by least
// squares on the points each side went on to make from the positions where
// a side led while the stock lasted, in 4 000 deals of this Expert against
// the first one (scripts/poids-evaluation). The first half weighs the
// traits, the second the same traits scaled by the share of draws to come.
// The network (reseau.h) adds to their sum; evaluation() weighs the traits
// fitted again on the Expert's deals against itself (etapes_poids.cpp).
// clang-format off
constexpr Traits POIDS = {
    -7.33, -6.05, -8.50, -8.74, -10.16, -10.76, -9.43, -4.77,  // plain cards, seven to ace
     0.00,  2.79,  3.73,  3.50,   4.86,   7.40, 17.69, 25.75,  // trumps, seven to ace
    10.57, -8.86, -4.69,  4.56,   6.89,  -2.01,  // held, quinte of 4 / 3, to draw, masters, lead
     2.70, -0.30,  3.39,  3.61,   2.05,   5.61,  8.19, 12.31,  // the same, scaled
     0.00, -7.16, -8.40, -2.77,  -3.62,  -2.68, -4.82, -8.11,
    -2.00, 18.75, -0.31, -1.27,  -9.58,   2.02};
// clang-format on

}  // namespace

Traits traits(const Position& p) {
  const TraitsEntiers t = traitsentiers(p);
  Traits x{};
  const double part = t.tirages / 11.0;
  for (size_t i = 0; i < NB_TRAITS; ++i) {
    x[i] = t.d[i];
    x[NB_TRAITS + i] = x[i] * part;
  }
  return x;
}

constexpr Centiemes POIDS_CENTIEMES = centiemes(POIDS);

int evaluation(const Position& p, const double* poids) {
  if (!poids) return evaluationetapes(p, etapesajustees());
  if (poids == POIDS.data() && POIDS_CENTIEMES.exacts)
    return evaluationcentiemes(p, POIDS_CENTIEMES);
  const TraitsEntiers t = traitsentiers(p);
  const double part = t.tirages / 11.0;
  double v = 0;
  for (size_t i = 0; i < NB_TRAITS; ++i) v += poids[i] * t.d[i];
  for (size_t i = 0; i < NB_TRAITS; ++i) v += poids[NB_TRAITS + i] * (t.d[i] * part);
  return static_cast<int>(arrondi(v * ECHELLE));
}

const Traits& poidsevaluation() { return POIDS; }

Recherche::Recherche() : table_(TAILLE) {}

void Recherche::nouveaumonde() {
  if (++generation_ == 0) {
    std::fill(table_.begin(), table_.end(), Entree{});
    generation_ = 1;
  }
}

int Recherche::valeur(const Position& p, int plis, int alpha, int beta, int depart) {
  return ab(p, plis, alpha, beta, depart);
}

int Recherche::apres(const Position& p, int k, int plis, int depart) {
  return coup(p, k, plis, depart, -INFINI, INFINI);
}

int Recherche::coup(const Position& p, int k, int plis, int cumul, int alpha, int beta) {
  Position q = p;
  const int g = joue(q, k) * ECHELLE;
  const int finpli = q.table < 0 ? 1 : 0;
  const int n = !finpli || p.piocheepuisee() ? 0 : tiragespour(plis);
  if (n > 0 && plis <= 1)
    return g + auhasardfeuille(p, q, n, cle(p) ^ static_cast<uint64_t>(k), alpha - g, beta - g);
  if (n > 0) return g + auhasard(p, k, n, plis - 1, cumul + g, alpha - g, beta - g);
  return g + ab(q, plis - finpli, alpha - g, beta - g, cumul + g);
}

// The trick ended by k at p, then each draw alike, searched `plis` more,
// within [alpha, beta] as ab: below alpha or above beta the value is only
// a bound, and the draws are searched again whole when their bounds do not
// settle on which side of the window their mean lies.
int Recherche::auhasard(const Position& p, int k, int nombre, int plis, int cumul, int alpha,
                        int beta) {
  std::array<Position, MAX_TIRAGES> variantes;
  const int n = tirages(p, nombre, cle(p) ^ static_cast<uint64_t>(k), variantes);
  if (n == 0) {
    Position q = p;
    joue(q, k);
    return ab(q, plis, alpha, beta, cumul);
  }
  std::array<int, MAX_TIRAGES> v{};
  long somme = 0;
  bool dessous = false, dessus = false;  // some value only a bound
  for (int i = 0; i < n; ++i) {
    Position q = variantes[static_cast<size_t>(i)];
    joue(q, k);
    v[static_cast<size_t>(i)] = ab(q, plis, alpha, beta, cumul);
    if (v[static_cast<size_t>(i)] >= beta) dessus = true;
    if (v[static_cast<size_t>(i)] <= alpha) dessous = true;
    somme += v[static_cast<size_t>(i)];
  }
  if (int m; moyennetirages(somme, n, dessous, dessus, alpha, beta, m)) return m;
  somme = 0;
  for (int i = 0; i < n; ++i) {
    int& x = v[static_cast<size_t>(i)];
    if (x >= beta || x <= alpha) {
      Position q = variantes[static_cast<size_t>(i)];
      joue(q, k);
      x = ab(q, plis, -INFINI, INFINI, cumul);
    }
    somme += x;
  }
  return static_cast<int>(std::lround(static_cast<double>(somme) / n));
}

int Recherche::evalue(const Position& p) const {
  return reseau   ? evaluationreseau(p, *reseau)
         : etapes ? evaluationetapes(p, *etapes)
                  : evaluation(p, poids);
}

int Recherche::ab(Position p, int plis, int alpha, int beta, int cumul) {
  ++noeuds;
  // Searched to the end: the count of tricks left never reaches 0 before.
  const bool fin = plis > 16;
  if (p.table < 0) {
    if (p.nbplis >= 16 || (p.main[0] | p.main[1]) == 0)
      return !fin ? 0 : cumul > 0 ? bonus : cumul < 0 ? -bonus : 0;
    if (plis <= 0) return evalue(p);
  }
  const int camp = p.ajouer();
  const int avant = avantdejouer(p) * ECHELLE;
  const int gainavant = camp == 1 ? avant : -avant;
  // Values below are of what follows the announcements.
  alpha -= gainavant;
  beta -= gainavant;
  cumul += gainavant;

  // Searched to the end, what follows depends on who leads the deal's points.
  const uint64_t k = cle(p) ^ (fin ? melange(static_cast<uint64_t>(cumul + 100000)) : 0);
  Entree& e = table_[k & (TAILLE - 1)];
  int coupmemo = -1;
  // Once the stock is used up a position is the same in every world: what
  // another world found of it holds.
  if ((e.generation == generation_ || p.piocheepuisee()) && e.cle == k) {
    coupmemo = e.coup;
    if (e.plis >= plis) {
      if (e.borne == 0) return e.valeur + gainavant;
      if (e.borne == 1 && e.valeur >= beta) return e.valeur + gainavant;
      if (e.borne == 2 && e.valeur <= alpha) return e.valeur + gainavant;
    }
  }

  const uint32_t legaux = coupslegaux(p);
  std::array<int, 10> coups;
  std::array<int, 10> cout{};
  int n = 0;
  for (uint32_t m = legaux; m; m &= m - 1) {
    const int c = premier(m);
    int prix = points(c) * 4 + (couleur(c) == p.atout ? 40 + rang(c) : rang(c));
    if (p.table >= 0) {
      // Taking the trick first, with the cheapest card that does.
      if (gagnantpli(p.meneur, p.table, c, p.atout) == camp) prix -= 200;
    }
    if (c == coupmemo) prix = -1000;
    coups[n] = c;
    cout[n] = prix;
    ++n;
  }
  // Insertion sort by price.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && cout[j] < cout[j - 1]; --j) {
      std::swap(cout[j], cout[j - 1]);
      std::swap(coups[j], coups[j - 1]);
    }

  const bool max = camp == 1;
  const int alpha0 = alpha, beta0 = beta;
  int meilleur = max ? -INFINI : INFINI;
  int meilleurcoup = -1;
  for (int i = 0; i < n; ++i) {
    const int v = coup(p, coups[i], plis, cumul, alpha, beta);
    if (max) {
      if (v > meilleur) meilleur = v, meilleurcoup = coups[i];
      alpha = std::max(alpha, v);
    } else {
      if (v < meilleur) meilleur = v, meilleurcoup = coups[i];
      beta = std::min(beta, v);
    }
    if (alpha >= beta) break;
  }
  e.cle = k;
  e.generation = generation_;
  e.valeur = static_cast<int16_t>(meilleur);
  e.plis = static_cast<int8_t>(std::min(plis, 127));
  e.coup = static_cast<int8_t>(meilleurcoup);
  e.borne = meilleur <= alpha0 ? 2 : meilleur >= beta0 ? 1 : 0;
  return meilleur + gainavant;
}

}  // namespace tarvine::expert
