/*
 * Scores how likely the opponent's plays are in a given world, by a softmax over traits of each
 * card it could have played. explicationjeu() walks the tricks backwards, rebuilding the hand held
 * at each one, and multiplies what choix() gives; choix() checks the announcement against that
 * hand and asks chancejeu(), which weighs the vectors filled by traitsjeu(). mondesjeu() uses the
 * result as the weight of each candidate world.
 */
#include "expert/jeu_adverse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "expert/cartes_bits.h"
#include "expert/historique_adverse.h"

namespace tarvine::expert {

namespace {

constexpr int DERNIER_TIRAGE = 11;  // the last trick a draw follows
constexpr int REPONSE = NB_TRAITS_JEU / 2;

// No higher card of c's suit is left to play beyond `vues`.
bool maitresse(uint32_t vues, int c) {
  // The mask taken away covers c and the cards below it: for rank 6 of suit 0, bit 5, it is 63,
  // which leaves bits 6 and 7 to be found in vues.
  const uint32_t dessus = masquecouleur(couleur(c)) & ~((bit(c) << 1) - 1);
  return (dessus & ~vues) == 0;
}

// The chance of the card played at trick t, the even share included; a card
// of a combination it held played unannounced, or an announcement without
// it, is left to the even share alone.
double choix(const Historique& pa, uint32_t main, int t, int jouee, int menee, bool annoncee,
             int atout, const double* poids, double plancher) {
  const uint8_t faites = faitesavant(pa, t);
  int cle;
  const bool combinaison = annonceavec(main, jouee, atout, faites, cle) > 0 && cle != 4;
  const double p =
      annoncee != combinaison
          ? 0.0
          : chancejeu(main, jouee, menee, pa.avant[static_cast<size_t>(t)], faites, atout, poids);
  return plancher / nombre(main) + (1 - plancher) * p;
}

}  // namespace

// Fitted on the Expert's deals against itself.
const double JEU[NB_TRAITS_JEU] = {-1.1831, -3.1240, 0.0233,  -0.5788, 0.4810,  -0.2413,
                                   0.2876,  -0.0683, -2.1746, 1.3961,  0.0000,  -0.6829,
                                   0.1964,  2.2701,  -2.7579, -2.2504, -3.1800, -2.1414,
                                   0.0423,  -0.1449, -1.3801, -1.0873, 0.5015,  -0.8083};

void traitsjeu(uint32_t main, int c, int menee, uint32_t avant, uint8_t faites, int atout,
               double* x) {
  // Both halves are cleared first: the half for the other role stays zero, so one weight vector
  // serves leading and answering.
  std::fill(x, x + NB_TRAITS_JEU, 0.0);
  const int s = couleur(c), r = rang(c);
  const uint32_t couleurmain = main & masquecouleur(s);
  const bool enatout = s == atout;
  int cle;
  const double annonce = annonceavec(main, c, atout, faites, cle) / 10.0;
  // A queen or king put down unannounced while its match may still come.
  bool mariage = false;
  if ((r == 5 || r == 6) && cle < 0 && !(faites & (1u << s)))
    mariage = !(avant & bit(s * 8 + (r == 5 ? 6 : 5) - 1));
  // Its own higher cards count as seen, but the led card is not in avant, so a card below it in
  // the same suit is no master.
  const bool maitre = maitresse(avant | main, c);
  const bool basse = (couleurmain & (bit(c) - 1)) == 0;
  const double pts = points(c) / 10.0;
  if (menee < 0) {
    x[0] = pts;
    x[1] = enatout;
    x[2] = enatout && points(c) >= 10;
    x[3] = maitre;
    x[4] = nombre(couleurmain) / 5.0;
    x[5] = nombre(couleurmain) == 1;
    x[6] = basse;
    x[7] = annonce;
    x[8] = mariage;
    x[9] = r / 8.0;
    x[10] = enatout && r == 1;
    x[11] = maitre * pts;
    return;
  }
  double* y = x + REPONSE;
  const bool prend = gagnantpli(0, menee, c, atout) == 1;
  y[0] = prend;
  y[1] = prend * (points(menee) + points(c)) / 10.0;
  y[2] = !prend * pts;
  y[3] = !prend * points(menee) / 10.0;
  y[4] = enatout;
  y[5] = enatout && points(c) >= 10;
  y[6] = s == couleur(menee);
  y[7] = annonce;
  y[8] = mariage;
  y[9] = maitre;
  y[10] = basse;
  y[11] = r / 8.0;
}

double chancejeu(uint32_t main, int jouee, int menee, uint32_t avant, uint8_t faites, int atout,
                 const double* poids) {
  // There is room for eight scores, so main must not exceed eight cards.
  std::array<double, 8> z{};
  int n = 0, i = -1;
  double haut = -1e9;
  std::array<double, NB_TRAITS_JEU> x;
  for (uint32_t m = main; m; m &= m - 1) {
    const int c = premier(m);
    if (c == jouee) i = n;
    traitsjeu(main, c, menee, avant, faites, atout, x.data());
    double v = 0;
    for (int k = 0; k < NB_TRAITS_JEU; ++k) v += poids[k] * x[static_cast<size_t>(k)];
    z[static_cast<size_t>(n)] = v;
    haut = std::max(haut, v);
    ++n;
  }
  if (i < 0) return 0.0;
  double somme = 0;
  // Subtracting the highest score keeps the exponents at or below zero and the sum at least 1:
  // scores 2 and 1 give terms 1 and 0.37, so chances of about 0.73 and 0.27.
  for (int k = 0; k < n; ++k) somme += std::exp(z[static_cast<size_t>(k)] - haut);
  return std::exp(z[static_cast<size_t>(i)] - haut) / somme;
}

double explicationjeu(const Vue& v, const Position& p, const double* poids, double plancher,
                      double plancherlu, int histoires, HasardRapide& h) {
  const Historique pa = historique(v);
  const int adv = 1 - v.camp;
  // The card on the table has left the world's hand, so it is put back to get the hand the
  // opponent chose from.
  const uint32_t maintenant = p.main[adv] | (v.mene ? 0u : bit(v.tableadverse));
  double menee = 1.0;
  if (!v.mene && v.nbplis < 16) {
    const int t = v.nbplis + 1;
    const int s = couleur(v.tableadverse);
    menee = choix(pa, maintenant, t, v.tableadverse, -1, pa.annonce[static_cast<size_t>(s)] == t,
                  p.atout, poids, plancherlu);
  }
  if (pa.nbplis == 0 || histoires <= 0) return menee;
  double somme = 0;
  const int n = histoires;
  for (int e = 0; e < n; ++e) {
    uint32_t main = maintenant;
    double l = 1.0;
    // Undoes the tricks from the latest: take out a drawn card, put back the played one, then
    // score the choice. Putting it back first could let the random pick remove the very card
    // played.
    for (int t = pa.nbplis; t >= 1; --t) {
      // The card it drew after trick t, one of those it held after it.
      if (t <= DERNIER_TIRAGE && nombre(main) > 0) {
        // With 3 cards and a draw of 0.7, j is 2: the two lowest cards are skipped and the third
        // is removed.
        int j = std::min(nombre(main) - 1, static_cast<int>(h.tirage() * nombre(main)));
        uint32_t r = main;
        while (j-- > 0) r &= r - 1;
        main &= ~bit(premier(r));
      }
      const size_t i = static_cast<size_t>(t);
      const int jouee = pa.sienne[i];
      if (jouee < 0) break;
      main |= bit(jouee);
      // Without the led card an answer cannot be scored, but its card stays in the hand for the
      // earlier tricks.
      if (pa.autre[i] < 0 && !pa.mene[i]) continue;
      const bool annoncee = pa.annonce[static_cast<size_t>(couleur(jouee))] == t;
      l *= choix(pa, main, t, jouee, pa.mene[i] ? -1 : pa.autre[i], annoncee, p.atout, poids,
                 plancher);
    }
    somme += l;
  }
  return menee * somme / n;
}

std::vector<MondePese> mondesjeu(const Vue& v, int garder, int candidats, double plancher,
                                 double plancherlu, int histoires, HasardRapide& h,
                                 const std::function<Position()>& tire) {
  return reechantillonne(garder, candidats, h, tire, [&](const Position& p) {
    return explicationjeu(v, p, JEU, plancher, plancherlu, histoires, h);
  });
}

}  // namespace tarvine::expert
