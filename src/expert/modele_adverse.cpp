#include "expert/modele_adverse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "expert/cartes_bits.h"
#include "expert/historique_adverse.h"
#include "expert/mondes.h"

namespace tarvine::expert {

namespace {

constexpr int DERNIER_TIRAGE = 11;  // the last trick a draw follows

// What card c is worth to the opponent holding `main` at trick t of the
// history, in that trick alone.
double valeur(const Historique& hi, const ModeleAdverse& m, uint32_t main, int c, int t, int atout,
              uint8_t faites) {
  int cle;
  double v = annonceavec(main, c, atout, faites, cle);
  // A queen or king put down unannounced while its match may still come:
  // a mariage given up.
  const int s = couleur(c), r = rang(c);
  if ((r == 5 || r == 6) && cle < 0 && !(faites & (1u << s))) {
    const int autre = s * 8 + (r == 5 ? 6 : 5) - 1;
    if (!(hi.avant[static_cast<size_t>(t)] & bit(autre))) v -= m.mariage;
  }
  if (hi.mene[static_cast<size_t>(t)]) {
    return v - m.brisque * points(c) - (s == atout ? m.atoutmene : 0);
  }
  if (s == atout) v -= m.atout;
  const int menee = hi.autre[static_cast<size_t>(t)];
  const int pts = points(menee) + points(c);
  return v + (gagnantpli(0, menee, c, atout) == 1 ? pts : -pts);
}

// The chance a reasonable player holding `main` plays its card at trick t.
double chance(const Historique& hi, const ModeleAdverse& m, uint32_t main, int t, int atout) {
  const int jouee = hi.sienne[static_cast<size_t>(t)];
  const uint8_t faites = faitesavant(hi, t);
  int cle;
  // A card of a combination it held, played without announcing it: the
  // model never does that.
  const int s = couleur(jouee);
  const bool annoncee = hi.annonce[static_cast<size_t>(s)] == t;
  const bool combinaison = annonceavec(main, jouee, atout, faites, cle) > 0 && cle != 4;
  // Or announcing one it did not hold: that hand cannot have been its own.
  const bool oubli = annoncee != combinaison;
  std::array<double, 8> x{};
  int n = 0, i = -1;
  double haut = -1e9;
  for (uint32_t r = main; r; r &= r - 1) {
    const int c = premier(r);
    if (c == jouee) i = n;
    x[static_cast<size_t>(n)] = valeur(hi, m, main, c, t, atout, faites) / m.temperature;
    haut = std::max(haut, x[static_cast<size_t>(n)]);
    ++n;
  }
  if (i < 0 || n == 0) return 1.0;
  double somme = 0;
  for (int k = 0; k < n; ++k) somme += std::exp(x[static_cast<size_t>(k)] - haut);
  const double p = std::exp(x[static_cast<size_t>(i)] - haut) / somme;
  return m.plancher / n + (1 - m.plancher) * (oubli ? 0.0 : p);
}

}  // namespace

ModeleAdverse modelede(const Reglages& r) {
  ModeleAdverse m;
  m.temperature = std::max(1, r.temperature);
  m.plancher = std::clamp(r.plancher, 0, 100) / 100.0;
  m.atout = r.coutatout;
  m.brisque = r.risque / 100.0;
  m.atoutmene = r.coutatoutmene;
  m.mariage = r.mariage;
  m.histoires = std::max(1, r.histoires);
  m.courant = r.courant != 0;
  return m;
}

double explication(const Vue& v, const Position& p, const ModeleAdverse& m, HasardRapide& h) {
  const Historique hi = historique(v);
  const int adv = 1 - v.camp;
  // Its hand before the current trick.
  const uint32_t maintenant = p.main[adv] | (v.mene ? 0u : bit(v.tableadverse));
  // The card it led to the current trick, from the hand the world gives it.
  double menee = 1.0;
  if (m.courant && !v.mene && v.nbplis < 16) {
    Historique ici = hi;
    const int t = v.nbplis + 1;
    ici.sienne[static_cast<size_t>(t)] = static_cast<int8_t>(v.tableadverse);
    ici.mene[static_cast<size_t>(t)] = true;
    menee = chance(ici, m, maintenant, t, p.atout);
  }
  if (hi.nbplis == 0) return menee;
  double somme = 0;
  const int n = std::max(1, m.histoires);
  for (int e = 0; e < n; ++e) {
    uint32_t main = maintenant;
    double l = 1.0;
    for (int t = hi.nbplis; t >= 1; --t) {
      // The card it drew after trick t, one of those it held after it.
      if (t <= DERNIER_TIRAGE && nombre(main) > 0) {
        int j = std::min(nombre(main) - 1, static_cast<int>(h.tirage() * nombre(main)));
        uint32_t r = main;
        while (j-- > 0) r &= r - 1;
        main &= ~bit(premier(r));
      }
      const int jouee = hi.sienne[static_cast<size_t>(t)];
      if (jouee < 0) break;
      main |= bit(jouee);
      if (hi.autre[static_cast<size_t>(t)] < 0 && !hi.mene[static_cast<size_t>(t)]) continue;
      l *= chance(hi, m, main, t, p.atout);
    }
    somme += l;
  }
  return menee * somme / n;
}

std::vector<MondePese> reechantillonne(int garder, int candidats, HasardRapide& h,
                                       const std::function<Position()>& tire,
                                       const std::function<double(const Position&)>& explique) {
  const int n = garder * std::max(1, candidats);
  std::vector<MondePese> tires;
  tires.reserve(static_cast<size_t>(n));
  double total = 0;
  for (int i = 0; i < n; ++i) {
    MondePese w{tire(), 0};
    w.poids = explique(w.monde);
    total += w.poids;
    tires.push_back(w);
  }
  // Nothing it did explained: read nothing, rather than search no world.
  if (total <= 0) {
    tires.resize(static_cast<size_t>(garder));
    for (MondePese& w : tires) w.poids = 1;
    return tires;
  }
  // Systematic resampling: garder evenly spaced marks over the weights.
  std::vector<MondePese> r;
  const double pas = total / garder;
  double marque = h.tirage() * pas, cumul = 0;
  for (const MondePese& w : tires) {
    cumul += w.poids;
    int fois = 0;
    while (marque < cumul && static_cast<int>(r.size()) + fois < garder) {
      ++fois;
      marque += pas;
    }
    if (fois > 0) r.push_back({w.monde, static_cast<double>(fois)});
  }
  return r;
}

std::vector<MondePese> mondeslus(const Vue& v, int garder, int candidats, const ModeleAdverse& m,
                                 HasardRapide& h, const std::function<Position()>& tire) {
  return reechantillonne(garder, candidats, h, tire,
                         [&](const Position& p) { return explication(v, p, m, h); });
}

}  // namespace tarvine::expert
