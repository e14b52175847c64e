// Whole seeded deals through tarvine-sim's driver, checked after every step:
// every card is accounted for, and the points add up.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "partie_sim.h"

namespace tarvine::test {
namespace {

struct Controle : Journal {
  const Jeu* jeu = nullptr;
  int annonces[2] = {0, 0};
  bool tarvine = false;
  int donnes = 0;
  std::vector<std::string> fautes;

  void donne() override { annonces[0] = annonces[1] = 0, tarvine = false; }
  void annonce(int camp, const char* type, const std::vector<Carte>&, int points) override {
    annonces[camp] += points;
    if (std::string(type) == "tarvine") tarvine = true;
  }
  void fin() override {
    ++donnes;
    if (tarvine) return;  // a tarvine decides the deal at once
    const int total = jeu->pointsjoueur + jeu->pointsordi - annonces[0] - annonces[1];
    if (jeu->nbplis != 16) fautes.push_back("deal ended after " + std::to_string(jeu->nbplis));
    if (total != 130) fautes.push_back("card points add up to " + std::to_string(total));
  }

  // Between two events every card is in exactly one place.
  void compte() {
    if (jeu->donneencours != -1) return;
    std::array<int, 32> vus{};
    auto ajoute = [&](const Carte& c) {
      if (!c.vide()) ++vus[indexcouleur(c.couleur) * 8 + c.rang - 1];
    };
    for (const auto& c : jeu->mainjoueur) ajoute(c);
    for (const auto& c : jeu->mainordi) ajoute(c);
    for (int i = 0; i < jeu->nbcartesjoueur; ++i) ajoute(jeu->plisjoueur[i]);
    for (int i = 0; i < jeu->nbcartesordi; ++i) ajoute(jeu->plisordi[i]);
    if (jeu->ordiajoue) ajoute(jeu->pliordi);
    if (jeu->indexpioche <= 31) {
      for (int i = jeu->indexpioche; i < 32; ++i)
        ajoute(Carte{jeu->paquet[i].rang, jeu->paquet[i].couleur});
      ajoute(jeu->talon);
    }
    for (int id = 0; id < 32; ++id)
      if (vus[id] != 1)
        fautes.push_back(nomcarte(Carte{static_cast<int16_t>(id % 8 + 1), COULEURS[id / 8]}) +
                         " is in " + std::to_string(vus[id]) + " places");
  }
};

TEST(Proprietes, EveryCardAccountedForAndPointsAddUp) {
  struct {
    uint64_t seed;
    bool premier;
    bool annonces;
    int level = 3;
    bool expert = false;
    long deals = 1000;
  } runs[] = {{1, false, false},
              {2, true, false},
              {3, false, true},
              {4, false, true, 4, false, 12},
              {5, false, false, 3, true, 12},
              {6, false, false, 4, true, 12}};
  for (const auto& r : runs) {
    sim::OptionsPlay o;
    o.seed = r.seed;
    o.deals = r.deals;
    o.premier = r.premier;
    o.announce = o.exchange = r.annonces;
    o.level = r.level;
    o.expert = r.expert;
    std::ostringstream sortie, erreurs;
    sim::PartieSim partie(o, sortie);
    Controle controle;
    controle.jeu = &partie.jeu();
    partie.espion = &controle;
    partie.apreschaque = [&] {
      if (controle.fautes.size() < 10) controle.compte();
    };
    ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
    EXPECT_EQ(controle.donnes, r.deals);
    EXPECT_TRUE(controle.fautes.empty()) << "seed " << r.seed << ": " << controle.fautes.front();
  }
}

}  // namespace
}  // namespace tarvine::test
