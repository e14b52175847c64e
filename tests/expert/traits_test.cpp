// The traits the evaluation weighs, read a suit at a time, against the same
// traits counted card by card, and their weighted sum in integers against
// the sum in doubles.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "expert/cartes_bits.h"
#include "expert/etapes.h"
#include "expert/recherche.h"
#include "expert/traits_entiers.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::couleur;
using expert::premier;

// The traits card by card, as recherche.h describes them.
expert::Traits parcarte(const expert::Position& p) {
  expert::Traits x{};
  uint32_t pioche = 0;
  for (int i = p.ip; i < p.np; ++i) pioche |= bit(p.pioche[static_cast<size_t>(i)]);
  const int sept = p.atout * 8;
  const int talon = p.piocheepuisee() ? sept : p.pioche[static_cast<size_t>(p.np - 1)];
  const int tirages = (p.np - p.ip) / 2;
  const uint32_t restantes = p.main[0] | p.main[1] | pioche | bit(p.table);
  for (int camp = 0; camp < 2; ++camp) {
    std::array<int, expert::NB_TRAITS> f{};
    const uint8_t faites = p.annonces[static_cast<size_t>(camp)];
    uint32_t main = p.main[static_cast<size_t>(camp)];
    if ((main & bit(sept)) && talon != sept) main = (main & ~bit(sept)) | bit(talon);
    int brisques = 0;
    for (uint32_t m = main; m; m &= m - 1) {
      const int k = premier(m);
      brisques += k % 8 >= 6;
      if (couleur(k) == p.atout) {
        f[static_cast<size_t>(8 + k % 8)] += 1;
        continue;
      }
      f[static_cast<size_t>(k % 8)] += 1;
      bool maitresse = true;
      for (int plus = k + 1; plus < (couleur(k) + 1) * 8; ++plus)
        if ((restantes & ~main) & bit(plus)) maitresse = false;
      f[20] += maitresse;
    }
    for (int s = 0; s < 4; ++s) {
      if (faites & (1u << s)) continue;
      const auto tient = [&](int r) { return (main & bit(s * 8 + r)) != 0; };
      const auto reste = [&](int r) { return (pioche & bit(s * 8 + r)) != 0; };
      const int fois = s == p.atout ? 2 : 1;
      if (tient(4) && tient(5)) f[16] += fois * (!tient(3) ? 2 : tient(7) ? 4 : 3);
      if (tient(4) != tient(5) && reste(tient(4) ? 5 : 4)) f[19] += 2 * fois;
      if (tient(4) && tient(5) && reste(3)) f[19] += fois;
    }
    if (!(faites & 0x10) && tirages > 0) {
      f[17] = brisques == 4;
      f[18] = brisques == 3 && tirages > 2;
    }
    for (size_t i = 0; i < f.size(); ++i) x[i] += camp == 1 ? f[i] : -f[i];
  }
  x[21] = p.meneur == 1 ? 1 : -1;
  for (size_t i = 0; i < expert::NB_TRAITS; ++i) x[expert::NB_TRAITS + i] = x[i] * (tirages / 11.0);
  return x;
}

// Positions of every kind: hands of 0 to 6 cards, a stock of any length
// drawn from anywhere, the trump seven held, combinations held, announced
// or to draw, a card on the table.
std::vector<expert::Position> positions(int nombre) {
  std::mt19937 alea(3);
  std::vector<expert::Position> v;
  for (int n = 0; n < nombre; ++n) {
    std::array<int, 32> jeu{};
    std::iota(jeu.begin(), jeu.end(), 0);
    std::shuffle(jeu.begin(), jeu.end(), alea);
    expert::Position p;
    p.atout = static_cast<uint8_t>(alea() % 4);
    // Suits rich in combinations and the trump seven come first.
    std::stable_partition(jeu.begin(), jeu.end(), [&](int k) {
      return alea() % 3 == 0 && (couleur(k) == static_cast<int>(alea() % 4) || k == p.atout * 8);
    });
    size_t i = 0;
    for (int camp = 0; camp < 2; ++camp)
      for (int k = static_cast<int>(alea() % 7); k > 0; --k)
        p.main[static_cast<size_t>(camp)] |= bit(jeu[i++]);
    std::shuffle(jeu.begin() + static_cast<long>(i), jeu.end(), alea);
    const int pioche = std::min(static_cast<int>(alea() % 22), 31 - static_cast<int>(i));
    for (int k = 0; k < pioche; ++k) p.pioche[p.np++] = static_cast<uint8_t>(jeu[i++]);
    p.ip = static_cast<uint8_t>(alea() % 2 ? 0 : alea() % (p.np + 1u));
    if (alea() % 5 == 0) p.table = static_cast<int8_t>(jeu[i]);
    p.meneur = static_cast<int8_t>(alea() % 2);
    p.annonces = {static_cast<uint8_t>(alea() % 32 & alea() % 32),
                  static_cast<uint8_t>(alea() % 32 & alea() % 32)};
    v.push_back(p);
  }
  return v;
}

// meneur: points to the side that leads, camp 1's view.
int somme(const expert::Position& p, const double* poids, double meneur = 0) {
  const expert::Traits x = parcarte(p);
  double s = 0;
  for (size_t i = 0; i < x.size(); ++i) s += poids[i] * x[i];
  s += (p.meneur == 1 ? 1 : -1) * meneur;
  return static_cast<int>(std::lround(s * expert::ECHELLE));
}

TEST(ExpertTraits, ReadASuitAtATimeTheyCountAsCardByCard) {
  std::mt19937 alea(5);
  std::uniform_real_distribution<double> u(-30, 30);
  expert::Traits quelconques;
  for (double& w : quelconques) w = u(alea);
  for (const expert::Position& p : positions(20000)) {
    ASSERT_EQ(expert::traits(p), parcarte(p));
    // The first weights, summed in integers; any others, in doubles; the
    // weights in use, with the leader's term by the draws left.
    ASSERT_EQ(expert::evaluation(p, expert::poidsevaluation().data()),
              somme(p, expert::poidsevaluation().data()));
    const expert::Etapes& e = expert::etapesajustees();
    ASSERT_EQ(e.nombre, 1);
    const auto tirages = static_cast<size_t>(std::clamp((p.np - p.ip) / 2, 0, 11));
    ASSERT_EQ(expert::evaluation(p), somme(p, e.poids[0].data(), e.meneur[tirages]));
    ASSERT_EQ(expert::evaluation(p, quelconques.data()), somme(p, quelconques.data()));
  }
}

TEST(ExpertTraits, OnlyWholeHundredthsAreSummedInIntegers) {
  EXPECT_TRUE(expert::centiemes(expert::poidsevaluation()).exacts);
  const struct {
    double poids;
    bool exacts;
  } cas[] = {{-7.33, true},  {25.75, true}, {0.1, true},
             {2.005, false}, {1e-5, false}, {400.0, false}};
  for (const auto& c : cas) {
    expert::Traits poids{};
    poids[5] = c.poids;
    const expert::Centiemes e = expert::centiemes(poids);
    EXPECT_EQ(e.exacts, c.exacts) << c.poids;
    if (e.exacts) {
      EXPECT_EQ(e.w[5], std::lround(c.poids * 100));
    }
  }
}

}  // namespace
}  // namespace tarvine::test
