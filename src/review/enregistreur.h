#pragma once
// Writes a deal down whole as it is played: fed with the game's events by
// the history's observer (JournalBilan) and by the replay, which compares.

#include "engine/jeu.h"
#include "review/deroulement.h"

namespace tarvine {

class Enregistreur {
 public:
  // The pack is shuffled: the pack, the first lead and the options now.
  void debut(const Jeu& jeu);
  void ajoute(const Evenement& e);
  void fin(const Jeu& jeu);
  bool encours() const { return encours_; }
  const Deroulement& deroulement() const { return d_; }

  // The events as the observer's calls give them.
  static Evenement pioche(int camp, const Carte& c, int slot, int ligne);
  static Evenement joue(int camp, const Carte& c, int slot, int pli);
  static Evenement refuse(int camp, const Carte& c, int slot);
  static Evenement pli(int num, int gagnant);
  static Evenement echange(int camp, const Carte& sept, const Carte& talon);
  static Evenement annonce(int camp, const char* type, const std::vector<Carte>& cartes,
                           int points);

 private:
  Deroulement d_;
  bool encours_ = false;
};

}  // namespace tarvine
