#pragma once
// A position of a deal set up by hand for the computer player's tests.

#include <string>
#include <vector>

#include "engine/donne.h"
#include "support/faux.h"

namespace tarvine::test {

struct Position : Table {
  // The computer's and the player's hands ("" for an empty slot), the
  // turned-up card, the stock's index and the cards marked seen.
  Position(const std::vector<std::string>& ordi, const std::vector<std::string>& joueur,
           const std::string& retournee, int indexpioche,
           const std::vector<std::string>& vues = {}) {
    paquetarrange(jeu, {});
    for (int i = 0; i < 5; ++i) {
      static_cast<Carte&>(jeu.mainordi[i]) =
          i < static_cast<int>(ordi.size()) ? C(ordi[i]) : Carte{};
      jeu.mainjoueur[i] = i < static_cast<int>(joueur.size()) ? C(joueur[i]) : Carte{};
    }
    jeu.talon = C(retournee);
    jeu.indexpioche = static_cast<int16_t>(indexpioche);
    for (const auto& v : vues) marquevue(jeu, C(v));
    jeu.donneencours = -1;
    jeu.ordicommence = -1;
    jeu.niveau = 3;
  }
  // The player has led that card.
  Position& mene(const std::string& carte) {
    jeu.ordicommence = 0;
    jeu.plijoueur = C(carte);
    marquevue(jeu, jeu.plijoueur);
    return *this;
  }
  const CarteOrdi& slot(int i) const { return jeu.mainordi[i]; }
};

}  // namespace tarvine::test
