#pragma once
// A deal in progress with hands set by hand, for the announcement and
// exchange tests, and a journal that keeps the events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/carte.h"
#include "locale/langue.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine::test {

struct JournalAnnonces : Journal {
  struct Annonce {
    int camp;
    std::string type;
    std::vector<std::string> cartes;
    int points;
  };
  explicit JournalAnnonces(const Jeu& j) : jeu(j) {}
  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override {
    std::vector<std::string> noms;
    for (const Carte& c : cartes) noms.push_back(nomcarte(c));
    annonces.push_back({camp, type, noms, points});
  }
  void echange(int camp, const Carte& sept, const Carte& talon) override {
    echanges.push_back(std::to_string(camp) + " " + nomcarte(sept) + " " + nomcarte(talon));
  }
  // The deal points as the deal ends (the next deal may start right after).
  void fin() override { fins.push_back({jeu.pointsjoueur, jeu.pointsordi}); }
  const Jeu& jeu;
  std::vector<Annonce> annonces;
  std::vector<std::string> echanges;
  std::vector<std::pair<int, int>> fins;
};

// Hearts are trumps (the three of hearts is turned up), the stock has cards
// left, the player is to lead.
class TableAnnonces : public ::testing::Test {
 protected:
  TableAnnonces() {
    chargelangue(jeu, FRANCAIS);
    paquetarrange(jeu, {});
    jeu.journal = &journal;
    jeu.donneencours = -1;
    jeu.tourjoueur = -1;
    jeu.indexpioche = 11;
    jeu.talon = C("3H");
    // The labels of the announcements and of the seven pause are hidden at rest.
    for (int e : {E_annonc1, E_annonc2, E_auseptmessage, E_ausepttiming})
      jeu.table.libelles[e].visible = false;
  }

  void mainjoueur(const std::vector<std::string>& cartes) {
    for (int i = 0; i < 5; ++i) jeu.mainjoueur[i] = C(i < (int)cartes.size() ? cartes[i] : "");
  }
  void mainordi(const std::vector<std::string>& cartes) {
    for (int i = 0; i < 5; ++i) {
      jeu.mainordi[i] = CarteOrdi{};
      static_cast<Carte&>(jeu.mainordi[i]) = C(i < (int)cartes.size() ? cartes[i] : "");
    }
  }
  std::vector<std::string> nomsmainordi() const {
    std::vector<std::string> v;
    for (const auto& c : jeu.mainordi) v.push_back(nomcarte(c));
    return v;
  }
  std::vector<std::string> textes() const {
    std::vector<std::string> v;
    for (const auto& b : t.ihm.boites) v.push_back(b.texte);
    return v;
  }

  Table t;
  Jeu& jeu = t.jeu;
  JournalAnnonces journal{t.jeu};
};

}  // namespace tarvine::test
