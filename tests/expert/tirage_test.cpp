// The draws the search weighs alike: the stock's face-down cards in other
// orders, nothing else of the world changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>
#include <utility>

#include "expert/cartes_bits.h"
#include "expert/position.h"
#include "expert/recherche.h"
#include "expert/reseau.h"
#include "expert/tirage.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::Position;

// The stock from the fourth card on: `faces` face-down cards then the
// turned-up one (code 31).
Position avecpioche(int faces) {
  Position p;
  p.ip = 3;
  p.np = static_cast<uint8_t>(p.ip + faces + 1);
  for (int i = 0; i < p.np; ++i) p.pioche[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 10);
  p.pioche[p.np - 1] = 31;
  p.main = {0x3e0u, 0x7c00u};
  return p;
}

TEST(ExpertTirages, EachPairOfFaceDownCardsOnceTheOthersInTheirOrder) {
  // Faces, draws asked: how many come back (0: the next draw is not in doubt).
  const std::pair<int, int> cas[][2] = {{{0, 6}, {0, 0}}, {{1, 6}, {1, 0}}, {{2, 6}, {2, 2}},
                                        {{3, 6}, {3, 6}}, {{3, 4}, {3, 4}}, {{9, 8}, {9, 8}}};
  for (const auto& c : cas) {
    const int faces = c[0].first, n = c[0].second;
    const Position p = avecpioche(faces);
    std::array<Position, expert::MAX_TIRAGES> v;
    const int k = expert::tirages(p, n, 12345, v);
    ASSERT_EQ(k, c[1].second) << faces << " face down, " << n << " asked";
    std::set<std::pair<int, int>> paires;
    for (int i = 0; i < k; ++i) {
      const Position& q = v[static_cast<size_t>(i)];
      EXPECT_EQ(q.main, p.main);
      EXPECT_EQ(q.ip, p.ip);
      EXPECT_EQ(q.np, p.np);
      EXPECT_EQ(q.pioche[q.np - 1], 31) << "the turned-up card stays last";
      // The same cards, the two drawn first, the others in the world's order.
      std::vector<int> avant(p.pioche.begin() + p.ip, p.pioche.begin() + p.np);
      std::vector<int> apres(q.pioche.begin() + q.ip, q.pioche.begin() + q.np);
      EXPECT_TRUE(std::is_permutation(avant.begin(), avant.end(), apres.begin()));
      EXPECT_TRUE(std::is_sorted(apres.begin() + 2, apres.end()));
      paires.insert({apres[0], apres[1]});
    }
    EXPECT_EQ(static_cast<int>(paires.size()), k) << "each pair once";
  }
}

// With every draw weighed alike, the value of the card that ends a trick
// does not depend on the order the world gave the stock: two draws left,
// three cards face down in each of their six orders, hearts trumps.
TEST(ExpertTirages, TheNextDrawWeighedAlikeForgetsTheStocksOrder) {
  Position p;
  p.atout = 1;
  p.meneur = 0;
  p.table = 5;  // camp 0 led the king of clubs
  p.main = {bit(1) | bit(2) | bit(16) | bit(17), bit(15) | bit(14) | bit(10) | bit(24) | bit(25)};
  std::array<int, 3> ordre = {6, 21, 31};  // face down: ten of clubs, king of spades, an ace
  const int k = 15;                        // camp 1 takes with the ace of trumps
  std::set<int> avec, sans;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 3; ++j) p.pioche[static_cast<size_t>(j)] = static_cast<uint8_t>(ordre[j]);
    p.pioche[3] = 8;  // the seven of trumps turned up
    p.ip = 0;
    p.np = 4;
    expert::Recherche r;
    sans.insert(r.apres(p, k, 2));
    r.nouveaumonde();
    r.hasard = 6;
    avec.insert(r.apres(p, k, 2));
    std::next_permutation(ordre.begin(), ordre.end());
  }
  EXPECT_EQ(avec.size(), 1u);
  EXPECT_GT(sans.size(), 1u) << "the world's own order tells the draw";
}

// Where the evaluation follows the trick, every draw weighed alike makes the
// mean of the evaluations after each (its points first), with the traits'
// sum and with the network, on random deals with three cards face down.
TEST(ExpertTirages, TheLastDrawBeforeTheEvaluationIsTheMeanOfEach) {
  std::mt19937 alea(9);
  for (int essai = 0; essai < 300; ++essai) {
    std::array<int, 32> jeu{};
    std::iota(jeu.begin(), jeu.end(), 0);
    std::shuffle(jeu.begin(), jeu.end(), alea);
    Position p;
    size_t i = 0;
    for (int camp = 0; camp < 2; ++camp)
      for (int c = 0; c < 5; ++c) p.main[static_cast<size_t>(camp)] |= bit(jeu[i++]);
    p.meneur = static_cast<int8_t>(alea() % 2);
    p.table = static_cast<int8_t>(jeu[i++]);
    p.ip = static_cast<uint8_t>(2 * (alea() % 8));
    p.np = static_cast<uint8_t>(p.ip + 4);
    for (int c = p.ip; c < p.np; ++c)
      p.pioche[static_cast<size_t>(c)] = static_cast<uint8_t>(jeu[i++]);
    p.atout = static_cast<uint8_t>(expert::couleur(p.pioche[p.np - 1]));
    p.nbplis = static_cast<uint8_t>(p.ip / 2 + 4);
    p.annonces = {static_cast<uint8_t>(alea() % 32 & alea() % 32), 0};
    const int k = expert::premier(p.main[static_cast<size_t>(1 - p.meneur)]);
    for (const expert::Reseau* reseau :
         {static_cast<const expert::Reseau*>(nullptr), &expert::reseauajuste()}) {
      std::array<Position, expert::MAX_TIRAGES> v;
      const int n = expert::tirages(p, 6, 0, v);
      ASSERT_EQ(n, 6);
      long somme = 0;
      int points = 0;
      for (int d = 0; d < n; ++d) {
        points = expert::joue(v[static_cast<size_t>(d)], k) * expert::ECHELLE;
        const Position& q = v[static_cast<size_t>(d)];
        somme += reseau ? expert::evaluationreseau(q, *reseau) : expert::evaluation(q);
      }
      expert::Recherche r;
      r.hasardfeuille = 6;
      r.reseau = reseau;
      EXPECT_EQ(r.apres(p, k, 1), points + std::lround(static_cast<double>(somme) / n))
          << "deal " << essai << (reseau ? ", the network" : "");
    }
  }
}

}  // namespace
}  // namespace tarvine::test
