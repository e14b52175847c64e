#include "expert/recherche.h"

#include <algorithm>
#include <array>

#include "expert/cartes_bits.h"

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

// The worth of one card in a hand, in quarter points.
// A trump is worth more the higher it is: it takes tricks while the stock
// lasts and rules the last five.
int valeurcarte(int k, int atout) {
  const int r = rang(k);
  if (couleur(k) == atout) return 16 + 6 * r + 4 * points(k);
  switch (r) {
    case 8:
      return 40;  // an ace usually comes home
    case 7:
      return 20;  // a ten is often taken
    default:
      return 2 * points(k);
  }
}

// A quinte in the making: four or three tens and aces, cards still to draw.
constexpr int QUINTE_A_QUATRE = 40 * ECHELLE;
constexpr int QUINTE_A_TROIS = 12 * ECHELLE;
// A combination held is announced as soon as one of its cards is played:
// counted at this share (%) of its points, as the deal may end first or a
// card of it be kept back.
constexpr int ANNONCE_TENUE = 90;
// A combination the stock may still complete (the other half of a mariage,
// the jack of a mariage held): this share (%) of what the card drawn adds.
constexpr int ANNONCE_A_TIRER = 50;

// Announcements still to come from a hand: the combinations held, to be
// announced as one of their cards is played, and a quinte in the making
// while cards are still to be drawn.
int annoncesattendues(uint32_t m, int atout, uint8_t faites, int tirages) {
  int total = 0;
  for (int s = 0; s < 4; ++s) {
    if (faites & (1u << s)) continue;
    if (!(m & bit(s * 8 + 4)) || !(m & bit(s * 8 + 5))) continue;
    int c = 20;
    if (m & bit(s * 8 + 3)) c = (m & bit(s * 8 + 7)) ? 40 : 30;
    if (s == atout) c *= 2;
    total += c;
  }
  total = total * ECHELLE * ANNONCE_TENUE / 100;
  if (!(faites & 0x10) && tirages > 0) {
    uint32_t brisques = 0;
    for (int s = 0; s < 4; ++s) brisques |= bit(s * 8 + 6) | bit(s * 8 + 7);
    const int b = nombre(m & brisques);
    if (b == 4) total += QUINTE_A_QUATRE;
    if (b == 3 && tirages > 2) total += QUINTE_A_TROIS;
  }
  return total;
}

// Combinations a hand may still complete from the cards left in the stock,
// in suits it has not announced yet.
int annoncesatirer(uint32_t m, uint32_t pioche, int atout, uint8_t faites) {
  if (!pioche) return 0;
  int total = 0;
  for (int s = 0; s < 4; ++s) {
    if (faites & (1u << s)) continue;
    const uint32_t valet = bit(s * 8 + 3), dame = bit(s * 8 + 4), roi = bit(s * 8 + 5);
    const int fois = s == atout ? 2 : 1;
    const bool d = (m & dame) != 0, r = (m & roi) != 0;
    if (d != r && (pioche & (d ? roi : dame))) total += 20 * fois;  // the mariage
    if (d && r && (pioche & valet)) total += 10 * fois;             // the tierce over it
  }
  return total * ECHELLE * ANNONCE_A_TIRER / 100;
}

}  // namespace

int evaluation(const Position& p) {
  int v = 0;
  uint32_t pioche = 0;
  for (int i = p.ip; i < p.np; ++i) pioche |= bit(p.pioche[i]);
  // The trump seven held while the turned-up card lies on the table is worth
  // that card: its side exchanges it at its next turn.
  const int sept = p.atout * 8;
  const int talon = p.piocheepuisee() ? sept : p.pioche[p.np - 1];
  for (int camp = 0; camp < 2; ++camp) {
    int h = 0;
    uint32_t main = p.main[camp];
    if ((main & bit(sept)) && talon != sept) main = (main & ~bit(sept)) | bit(talon);
    for (uint32_t m = main; m; m &= m - 1) h += valeurcarte(premier(m), p.atout);
    h += annoncesattendues(p.main[camp], p.atout, p.annonces[camp], (p.np - p.ip) / 2);
    h += annoncesatirer(p.main[camp], pioche, p.atout, p.annonces[camp]);
    v += camp == 1 ? h : -h;
  }
  return v;
}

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

int Recherche::ab(Position p, int plis, int alpha, int beta, int cumul) {
  ++noeuds;
  // Searched to the end: the count of tricks left never reaches 0 before.
  const bool fin = plis > 16;
  if (p.table < 0) {
    if (p.nbplis >= 16 || (p.main[0] | p.main[1]) == 0)
      return !fin ? 0 : cumul > 0 ? bonus : cumul < 0 ? -bonus : 0;
    if (plis <= 0) return evaluation(p);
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
  if (e.generation == generation_ && e.cle == k) {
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
    Position q = p;
    const int g = joue(q, coups[i]) * ECHELLE;
    const int finpli = q.table < 0 ? 1 : 0;
    const int v = g + ab(q, plis - finpli, alpha - g, beta - g, cumul + g);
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
