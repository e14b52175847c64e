// Whole deals of tarvine-sim with announcements, exchanges and the seven
// pause: the scripted player and the computer use every path of this
// subsystem, and no card may ever be in two places.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "announcements/sept.h"
#include "partie_sim.h"
#include "support/controle_donne.h"
#include "table_annonces.h"

namespace tarvine::test {
namespace {

TEST(PartieAnnonces, SimulatedDealsUseEveryAnnouncementAndKeepThePackWhole) {
  DossierTemporaire dossier;  // the end of a deal writes the statistics file
  sim::OptionsPlay o;
  o.seed = 11;
  o.deals = 200;
  o.announce = true;
  o.exchange = true;
  o.trace = true;
  o.dir = ".";
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  Jeu& j = partie.jeu();
  int pauses = 0, defauts = 0;
  bool pause = false;
  partie.apreschaque = [&] {
    // The options file is read at every deal: the seven pause and the quinte
    // variant are switched on again before each step.
    j.optionausept = -1;
    j.attentesept = 1;
    j.optcinquante = 1;
    if (pauseseptencours(j) && !pause) ++pauses;
    pause = pauseseptencours(j);
    if (j.donneencours == -1 && !cartemalplacee(j).empty()) ++defauts;
  };
  ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  EXPECT_EQ(defauts, 0);
  EXPECT_GT(pauses, 0);

  std::map<std::string, int> vus;
  std::istringstream lignes(sortie.str());
  for (std::string l; std::getline(lignes, l);) {
    for (const char* camp : {"joueur", "ordi"}) {
      const std::string debut = std::string("\"camp\":\"") + camp + "\"";
      if (l.find("\"ev\":\"echange\"") != std::string::npos && l.find(debut) != std::string::npos)
        ++vus[std::string(camp) + " echange"];
      for (const char* type : {"mariage", "tierce", "quarteron", "quinte"})
        if (l.find("\"ev\":\"annonce\"") != std::string::npos &&
            l.find(debut) != std::string::npos &&
            l.find(std::string("\"type\":\"") + type + "\"") != std::string::npos)
          ++vus[std::string(camp) + " " + type];
    }
  }
  for (const char* quoi : {"joueur echange", "ordi echange", "joueur mariage", "ordi mariage",
                           "joueur tierce", "ordi tierce", "ordi quarteron", "ordi quinte"})
    EXPECT_GT(vus[quoi], 0) << quoi;
}

}  // namespace
}  // namespace tarvine::test
