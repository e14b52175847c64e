// The network evaluation: what it reads of a position, its weights on file,
// and the positions written for its fit.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>
#include <random>
#include <utility>

#include "expert/cartes_bits.h"
#include "expert/recherche.h"
#include "expert/reseau.h"
#include "support/positions_jouees.h"

namespace tarvine::test {
namespace {

using expert::bit;

std::vector<expert::Position> positions(int nombre) { return positionsjouees(nombre, 7); }

expert::Reseau auhasard(int cachees) {
  std::mt19937 alea(11);
  std::normal_distribution<float> n(0, 0.3f);
  expert::Reseau r;
  r.cachees = cachees;
  for (auto& ligne : r.entree)
    for (float& w : ligne) w = n(alea);
  for (float& w : r.biais) w = n(alea);
  for (float& w : r.sortie) w = 10 * n(alea);
  for (float& w : r.lineaire) w = n(alea);
  r.constante = 1.5f;
  return r;
}

expert::Position inverse(expert::Position p) {
  std::swap(p.main[0], p.main[1]);
  std::swap(p.annonces[0], p.annonces[1]);
  p.meneur = static_cast<int8_t>(1 - p.meneur);
  return p;
}

// Camp 1's value is camp 0's with the sign changed, whichever side leads;
// no network at all is the traits' weighted sum; the fitted weights and a
// network drawn at random agree with themselves so.
TEST(ExpertReseau, TheValueIsTheSameSeenFromEitherCamp) {
  const expert::Reseau vide{}, quelconque = auhasard(16);
  for (const expert::Position& p : positions(200)) {
    EXPECT_NEAR(expert::evaluationreseau(p, vide),
                expert::evaluation(p, expert::poidsevaluation().data()), 1);
    for (const expert::Reseau* r : {&quelconque, &expert::reseauajuste()}) {
      const int v = expert::evaluationreseau(p, *r);
      EXPECT_EQ(v, -expert::evaluationreseau(inverse(p), *r));
    }
  }
}

// What the network reads counts every card once, by where it is, with suits
// counted from trumps: the same deal with the suits turned weighs the same.
TEST(ExpertReseau, ItReadsEachCardOnceWithSuitsCountedFromTrumps) {
  const expert::Reseau r = auhasard(8);
  for (const expert::Position& p : positions(200)) {
    const expert::Entrees x = expert::entrees(p);
    const int cartes = std::popcount(p.main[0] | p.main[1]) + p.np;
    int lues = 0;
    for (int a = 0; a < x.nactives; ++a)
      lues += x.actives[static_cast<size_t>(a)] < expert::NB_DENSES + 128;
    EXPECT_EQ(lues, cartes);
    expert::Position q = p;
    const auto tourne = [](int k) { return (k + 8) % 32; };
    q.main = {0, 0};
    for (int camp = 0; camp < 2; ++camp)
      for (uint32_t m = p.main[static_cast<size_t>(camp)]; m; m &= m - 1)
        q.main[static_cast<size_t>(camp)] |= bit(tourne(expert::premier(m)));
    for (int i = 0; i < p.np; ++i)
      q.pioche[static_cast<size_t>(i)] =
          static_cast<uint8_t>(tourne(p.pioche[static_cast<size_t>(i)]));
    q.atout = static_cast<uint8_t>((p.atout + 1) % 4);
    for (int camp = 0; camp < 2; ++camp) {
      const uint8_t a = p.annonces[static_cast<size_t>(camp)];
      q.annonces[static_cast<size_t>(camp)] =
          static_cast<uint8_t>((a & 0x10) | ((a << 1) & 0xe) | ((a >> 3) & 1));
    }
    EXPECT_EQ(expert::evaluationreseau(q, r), expert::evaluationreseau(p, r));
  }
}

// A network that reads no card (as the one fitted) is weighed straight from
// the traits: the same values, to the last rounding, as the same weights
// read with every input.
TEST(ExpertReseau, ANetworkReadingNoCardWeighsAsOneReadWhole) {
  std::vector<expert::Reseau> reseaux = {expert::reseauajuste()};
  for (int cachees : {0, 5, 16, 32}) {
    expert::Reseau r = auhasard(cachees);
    for (int i = expert::NB_DENSES; i < expert::NB_DENSES + 4 * 32 + 10; ++i) {
      r.entree[static_cast<size_t>(i)] = {};
      r.lineaire[static_cast<size_t>(i)] = 0;
    }
    r.cartes = r.cartescachees = false;
    reseaux.push_back(r);
  }
  for (const expert::Reseau& r : reseaux) {
    ASSERT_FALSE(r.cartes);
    expert::Reseau entier = r;
    entier.cartes = true;
    for (const expert::Position& p : positions(2000))
      ASSERT_EQ(expert::evaluationreseau(p, r), expert::evaluationreseau(p, entier))
          << r.cachees << " hidden units";
  }
}

// A position written for the fit reads back with the same value, and so do
// weights written for TARVINE_RESEAU.
TEST(ExpertReseau, PositionsAndWeightsReadBackAsWritten) {
  const expert::Reseau r = auhasard(32);
  const std::string fichier =
      (std::filesystem::temp_directory_path() / "reseau_test_poids").string();
  ASSERT_TRUE(expert::ecritreseau(fichier, r));
  expert::Reseau relu;
  ASSERT_TRUE(expert::lisreseau(fichier, relu));
  std::filesystem::remove(fichier);
  EXPECT_EQ(relu.cachees, 32);
  for (const expert::Position& p : positions(200)) {
    expert::Position q;
    ASSERT_TRUE(expert::lisposition(expert::ecritposition(p), q));
    EXPECT_EQ(q.main, p.main);
    EXPECT_EQ(q.annonces, p.annonces);
    EXPECT_EQ(q.np - q.ip, p.np - p.ip);
    EXPECT_EQ(expert::evaluationreseau(q, r), expert::evaluationreseau(p, r));
    EXPECT_EQ(expert::evaluation(q), expert::evaluation(p));
    EXPECT_NEAR(expert::evaluationreseau(p, relu), expert::evaluationreseau(p, r), 1);
  }
  expert::Position q;
  EXPECT_FALSE(expert::lisposition("1 2 3", q));
}

}  // namespace
}  // namespace tarvine::test
