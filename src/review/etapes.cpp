/*
 * Replays a recorded deal and cuts it into tricks. A hook set on Rejeu runs after each event that
 * matches the record and fills the last EtapeRevue from the game as it then stands. A Pli event
 * closes the trick, and the event after it opens the next, so a draw made after a trick counts in
 * the following one.
 */
#include "review/etapes.h"

#include <string>

#include "engine/donne.h"
#include "review/rejeu.h"

namespace tarvine {

Verdict etapesde(const Deroulement& d, std::vector<EtapeRevue>& r) {
  r.clear();
  Rejeu rejeu(d);
  bool ouverte = false;        // a trick is being followed
  std::array<bool, 2> joue{};  // each side's card of that trick is down
  rejeu.apres = [&](const Jeu& jeu, size_t i) {
    const Evenement& e = d.evenements[i];
    if (!ouverte) {
      r.emplace_back();
      r.back().pli = static_cast<int>(r.size());
      r.back().premier = jeu.ordicommence != 0 ? 1 : 0;
      ouverte = true;
      joue = {};
    }
    EtapeRevue& x = r.back();
    const auto main = [&](int camp) {
      std::array<Carte, 5> m{};
      for (size_t k = 0; k < 5; ++k) m[k] = camp == 0 ? jeu.mainjoueur[k] : jeu.mainordi[k];
      return m;
    };
    switch (e.sorte) {
      case Evenement::Joue:
        if (e.camp == 0 || e.camp == 1) {
          const auto c = static_cast<size_t>(e.camp);
          // The leader set at opening is provisional: the first card actually put down decides it.
          if (!joue[0] && !joue[1]) x.premier = e.camp;
          x.mains[c] = main(e.camp);
          // The card is still in the hand when its play is told; kept so if not.
          if (e.slot >= 0 && e.slot < 5) x.mains[c][static_cast<size_t>(e.slot)] = e.carte;
          x.cartes[c] = e.carte;
          joue[c] = true;
        }
        break;
      case Evenement::Echange:
      case Evenement::Annonce:
        x.faits.push_back(e);
        break;
      case Evenement::Pli:
        x.gagnant = e.camp;
        ouverte = false;
        break;
      default:
        break;
    }
    // A side that has not played yet has its hand copied again at each event, so an exchange shows
    // in it; once its card is down, the hand stays frozen.
    for (int camp = 0; camp < 2; ++camp)
      if (!joue[static_cast<size_t>(camp)]) x.mains[static_cast<size_t>(camp)] = main(camp);
    x.talon = jeu.talon;
    x.talonpris = !jeu.table.images[L_CAtout].visible;
    x.pioche = std::stoi(textepioche(jeu.indexpioche));
    x.points = {jeu.pointsjoueur, jeu.pointsordi};
  };
  return rejeu.joue();
}

}  // namespace tarvine
