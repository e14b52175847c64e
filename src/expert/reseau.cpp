/*
 * Evaluates a position with an empty table through the network, and turns weights and positions
 * into text and back. entrees() describes the position as the next leader sees it, sortiereseau()
 * weighs that, and evaluationreseau() brings the result back to camp 1 minus camp 0. A network
 * that reads no card skips entrees() and goes through sortiesanscartes() instead. remplit()
 * settles which route is taken, since it sets the flags from the weights it has read.
 */
#include "expert/reseau.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "expert/cartes_bits.h"
#include "expert/recherche.h"
#include "expert/reseau_rapide.h"
#include "expert/traits_entiers.h"

namespace tarvine::expert {

namespace {

// The binary inputs follow the 44 dense ones: cards from 44, announcements from 172, draws left
// from 182 to 193, so an index fits the uint8_t of Entrees::actives.
constexpr int CARTES = NB_DENSES;          // 4 x 32: leader's hand, other's, stock, turned up
constexpr int ANNONCES = CARTES + 4 * 32;  // 2 x 5: each side's suits announced, quinte
constexpr int TIRAGES = ANNONCES + 10;     // the draws left, 0 to 11

// The card with its suit counted from trumps.
int relative(int k, int atout) { return ((couleur(k) + 4 - atout) % 4) * 8 + k % 8; }

}  // namespace

Entrees entrees(const Position& p) {
  Entrees e;
  const int menant = p.meneur;
  e.signe = menant == 1 ? 1 : -1;
  const Traits t = traits(p);
  for (int i = 0; i < NB_DENSES; ++i)
    e.denses[static_cast<size_t>(i)] = static_cast<float>(e.signe * t[static_cast<size_t>(i)]);
  const auto active = [&e](int i) {
    e.actives[static_cast<size_t>(e.nactives++)] = static_cast<uint8_t>(i);
  };
  for (int cote = 0; cote < 2; ++cote)
    for (uint32_t m = p.main[static_cast<size_t>(cote == 0 ? menant : 1 - menant)]; m; m &= m - 1)
      active(CARTES + cote * 32 + relative(premier(m), p.atout));
  // The last card of pioche is the turned-up one and has its own block; the others share theirs
  // without their order.
  for (int i = p.ip; i < p.np; ++i)
    active(CARTES + (i == p.np - 1 ? 96 : 64) +
           relative(p.pioche[static_cast<size_t>(i)], p.atout));
  for (int cote = 0; cote < 2; ++cote) {
    const uint8_t faites = p.annonces[static_cast<size_t>(cote == 0 ? menant : 1 - menant)];
    for (int s = 0; s < 4; ++s)
      if (faites & (1u << s)) active(ANNONCES + cote * 5 + (s + 4 - p.atout) % 4);
    if (faites & 0x10) active(ANNONCES + cote * 5 + 4);
  }
  // Has to stay the last input added: sortie() takes the final entry for the draws left when it
  // skips the cards. A draw uses two cards, so 22 left give 11.
  active(TIRAGES + std::clamp((p.np - p.ip) / 2, 0, 11));
  return e;
}

namespace {

// The hidden units counted N at a time (the weights past r.cachees are 0),
// which the compiler turns into vector operations.
template <int N>
float sortie(const Entrees& x, const Reseau& r) {
  std::array<float, MAX_CACHEES> h = r.biais;
  float v = r.constante;
  const Traits& poids = poidsevaluation();
  for (int i = 0; i < NB_DENSES; ++i) {
    const float xi = x.denses[static_cast<size_t>(i)];
    const auto& w = r.entree[static_cast<size_t>(i)];
    for (int j = 0; j < N; ++j) h[static_cast<size_t>(j)] += xi * w[static_cast<size_t>(j)];
    v += xi *
         (r.lineaire[static_cast<size_t>(i)] + static_cast<float>(poids[static_cast<size_t>(i)]));
  }
  // The draws left come last.
  for (int a = r.cartes ? 0 : x.nactives - 1; a < x.nactives; ++a) {
    const size_t i = x.actives[static_cast<size_t>(a)];
    v += r.lineaire[i];
    // The linear weight just added counts either way; only the hidden units skip cards and
    // announcements, and they still take the draws left.
    if (!r.cartescachees && i < static_cast<size_t>(TIRAGES)) continue;
    const auto& w = r.entree[i];
    for (int j = 0; j < N; ++j) h[static_cast<size_t>(j)] += w[static_cast<size_t>(j)];
  }
  for (int j = 0; j < N; ++j)
    v += r.sortie[static_cast<size_t>(j)] * std::max(0.0f, h[static_cast<size_t>(j)]);
  return v;
}

}  // namespace

float sortiereseau(const Entrees& x, const Reseau& r) {
  if (r.cachees == 0) return sortie<0>(x, r);
  return r.cachees <= 16 ? sortie<16>(x, r) : sortie<MAX_CACHEES>(x, r);
}

int evaluationreseau(const Position& p, const Reseau& r) {
  if (!r.cartes) {
    const TraitsEntiers t = traitsentiers(p);
    const int signe = p.meneur == 1 ? 1 : -1;
    const float v = sortiesanscartes(t, signe, r);
    // Clamped to 500 points, the result stays within 2000 quarter points and fits the int16_t of
    // the search table. The sign leaves the leader's side: 12.3 points with camp 0 leading give
    // -49.
    return signe * static_cast<int>(std::lround(std::clamp(v, -500.0f, 500.0f) * ECHELLE));
  }
  const Entrees x = entrees(p);
  const float v = std::clamp(sortiereseau(x, r), -500.0f, 500.0f);
  return x.signe * static_cast<int>(std::lround(v * ECHELLE));
}

namespace {

// Takes the weights in the order ecritreseau() writes them; lis returns false when it has no more.
// A bad count leaves r as it was, while a later failure returns false with r reset and filled only
// up to there.
template <typename Lecture>
bool remplit(Reseau& r, Lecture lis) {
  float c = 0;
  if (!lis(c) || c < 0 || c > MAX_CACHEES) return false;
  r = Reseau{};
  r.cachees = static_cast<int>(c);
  const auto n = static_cast<size_t>(r.cachees);
  for (auto& ligne : r.entree)
    for (size_t j = 0; j < n; ++j)
      if (!lis(ligne[j])) return false;
  for (size_t j = 0; j < n; ++j)
    if (!lis(r.biais[j])) return false;
  for (size_t j = 0; j < n; ++j)
    if (!lis(r.sortie[j])) return false;
  for (float& w : r.lineaire)
    if (!lis(w)) return false;
  if (!lis(r.constante)) return false;
  // One weight other than 0 is enough for the cards and announcements to count as read. The draws
  // left are not tested, since sortiesanscartes() weighs them too.
  r.cartescachees = false;
  for (int i = CARTES; i < TIRAGES; ++i)
    for (size_t j = 0; j < n; ++j)
      if (r.entree[static_cast<size_t>(i)][j] != 0) r.cartescachees = true;
  r.cartes = r.cartescachees;
  for (int i = CARTES; i < TIRAGES; ++i)
    if (r.lineaire[static_cast<size_t>(i)] != 0) r.cartes = true;
  return true;
}

}  // namespace

bool lisreseau(const std::string& fichier, Reseau& r) {
  std::ifstream in(fichier);
  return remplit(r, [&in](float& x) { return static_cast<bool>(in >> x); });
}

bool ecritreseau(const std::string& fichier, const Reseau& r) {
  std::ofstream out(fichier);
  out.precision(7);
  out << r.cachees << "\n";
  const auto n = static_cast<size_t>(r.cachees);
  for (const auto& ligne : r.entree) {
    for (size_t j = 0; j < n; ++j) out << ligne[j] << (j + 1 < n ? " " : "");
    out << "\n";
  }
  for (size_t j = 0; j < n; ++j) out << r.biais[j] << " ";
  out << "\n";
  for (size_t j = 0; j < n; ++j) out << r.sortie[j] << " ";
  out << "\n";
  for (float w : r.lineaire) out << w << " ";
  out << "\n" << r.constante << "\n";
  return static_cast<bool>(out);
}

extern const float POIDS_RESEAU[];
extern const size_t NB_POIDS_RESEAU;

// Built once, on the first call. Weights the array does not reach stay at 0: with a single 0 there
// is no hidden unit and no linear weight, so sortiereseau() gives the traits' sum alone.
const Reseau& reseauajuste() {
  static const Reseau r = [] {
    Reseau x;
    size_t i = 0;
    remplit(x, [&i](float& v) {
      if (i >= NB_POIDS_RESEAU) return false;
      v = POIDS_RESEAU[i++];
      return true;
    });
    return x;
  }();
  return r;
}

// Cards already drawn are dropped and the stock loses its order; the turned-up card is -1 once the
// stock is empty. A card on the table is not written.
std::string ecritposition(const Position& p) {
  uint32_t pioche = 0;
  for (int i = p.ip; i + 1 < p.np; ++i) pioche |= bit(p.pioche[static_cast<size_t>(i)]);
  const int talon = p.ip < p.np ? p.pioche[static_cast<size_t>(p.np - 1)] : -1;
  std::ostringstream s;
  s << p.main[0] << " " << p.main[1] << " " << pioche << " " << talon << " "
    << static_cast<int>(p.atout) << " " << static_cast<int>(p.meneur) << " "
    << static_cast<int>(p.nbplis) << " " << static_cast<int>(p.annonces[0]) << " "
    << static_cast<int>(p.annonces[1]);
  return s.str();
}

bool lisposition(const std::string& ligne, Position& p) {
  std::istringstream s(ligne);
  uint32_t m0 = 0, m1 = 0, pioche = 0;
  int talon = 0, atout = 0, meneur = 0, nbplis = 0, a0 = 0, a1 = 0;
  if (!(s >> m0 >> m1 >> pioche >> talon >> atout >> meneur >> nbplis >> a0 >> a1)) return false;
  // p is untouched until these checks pass. Stock cards without a turned-up one are refused,
  // because the last card of pioche is read as that one.
  if (atout < 0 || atout > 3 || talon > 31 || (pioche && talon < 0)) return false;
  p = Position{};
  p.main = {m0, m1};
  // Stops at 21 cards so that the turned-up one, which must come last, is at most the 22nd.
  for (uint32_t m = pioche; m && p.np < 21; m &= m - 1)
    p.pioche[p.np++] = static_cast<uint8_t>(premier(m));
  if (talon >= 0) p.pioche[p.np++] = static_cast<uint8_t>(talon);
  p.atout = static_cast<uint8_t>(atout);
  p.meneur = static_cast<int8_t>(meneur & 1);
  p.nbplis = static_cast<uint8_t>(nbplis);
  p.annonces = {static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
  return true;
}

}  // namespace tarvine::expert
