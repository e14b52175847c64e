#pragma once
// An observer of the game's events. The game works without one; tarvine-sim
// and the tests hang one on Jeu::journal to follow a deal move by move.

#include <array>
#include <chrono>
#include <vector>

#include "engine/carte.h"

namespace tarvine {

class Journal {
 public:
  virtual ~Journal() = default;
  // The pack is shuffled (rows 0..31), before the first card is given.
  virtual void donne() {}
  // A card is given to a side (camp 0 the player, 1 the computer); row 32
  // stands for the turned-up card.
  virtual void pioche(int camp, const Carte& c, int slot, int ligne) {
    (void)camp, (void)c, (void)slot, (void)ligne;
  }
  // A card is put on the table; main is that side's hand just before.
  virtual void joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>& main, int pli) {
    (void)camp, (void)c, (void)slot, (void)main, (void)pli;
  }
  // The player offered a card that the rule refused.
  virtual void refuse(int camp, const Carte& c, int slot) { (void)camp, (void)c, (void)slot; }
  // A trick was collected (gagnant 0 the player, 1 the computer).
  virtual void pli(int num, int gagnant) { (void)num, (void)gagnant; }
  // The trump seven was exchanged for the turned-up card.
  virtual void echange(int camp, const Carte& sept, const Carte& talon) {
    (void)camp, (void)sept, (void)talon;
  }
  // A valid announcement: type is "mariage", "tierce", "quarteron", "quinte" or "tarvine".
  virtual void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) {
    (void)camp, (void)type, (void)cartes, (void)points;
  }
  // The deal is over (called as the deal's end begins, before any result is shown).
  virtual void fin() {}
  // The result of the deal is known, its score sheet about to be shown: res
  // and niveau as resultat takes them.
  virtual void resultatconnu(int res, int niveau) { (void)res, (void)niveau; }
  // The result of the deal was shown (the score sheet was closed), before the
  // question whether to go on.
  virtual void resultatmontre(int res, int niveau) { (void)res, (void)niveau; }

  // Waits until what this observer handed to another thread is done with,
  // at most delai; false when the delay ran out.
  virtual bool attendsvide(std::chrono::milliseconds delai) {
    (void)delai;
    return true;
  }
};

}  // namespace tarvine
