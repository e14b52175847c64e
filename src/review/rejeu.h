#pragma once
// A recorded deal played again through the game's own functions, on a game
// of its own without a window: the same pack and first lead, the player's
// recorded acts made again (the exchange, the announcements, each card),
// the computer made to play its recorded cards (its exchange and
// announcements follow their rules as always). Every event the game makes
// is compared with the record; the first difference makes the deal
// inconsistent.

#include <functional>
#include <memory>

#include "engine/jeu.h"
#include "review/deroulement.h"

namespace tarvine {

class Rejeu {
 public:
  explicit Rejeu(const Deroulement& d);
  ~Rejeu();
  Rejeu(const Rejeu&) = delete;
  Rejeu& operator=(const Rejeu&) = delete;

  // Called before each act of the player (e: the recorded event about to be
  // made again), and after each event of the record has been made again (i:
  // its index), with the game as it stands.
  std::function<void(const Jeu&, const Evenement& e)> avantacte;
  std::function<void(const Jeu&, size_t i)> apres;
  // Polled between steps: true stops the replay (Refus::Aucun is then not returned).
  std::function<bool()> arret;

  // Plays the whole deal again; Refus::Aucun when it went as recorded.
  Verdict joue();

  // True when the player may put a card on the table now.
  static bool joueurajouer(const Jeu& jeu);

 private:
  struct Interne;
  std::unique_ptr<Interne> i_;
};

// Reads the text and plays it again: whether it can be reviewed and played again.
Verdict verifiederoulement(const std::string& texte, Deroulement& d);

}  // namespace tarvine
