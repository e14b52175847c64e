#pragma once
// The hint: what the Expert would do in the player's place, and why. It
// advises the whole action the Expert's side takes in its turn: offer the
// trump seven for the turned-up card as soon as it may, announce what the
// card completes, then play the card.

#include <string>
#include <vector>

#include "engine/jeu.h"
#include "expert/expert.h"

namespace tarvine {

// The player is to put a card on the table (leading, or answering the
// computer's card), so a hint makes sense.
bool conseilpossible(const Jeu& jeu);

// The player may offer the trump seven for the turned-up card now: it is in
// the hand, the turned-up card lies on the table, and the "Au Sept !" option
// does not forbid it (once the computer has led the eleventh trick, the
// pause was the last chance).
bool echangepossible(const Jeu& jeu);

// The view the hint decides from: the player's, after the exchange when the
// player may make it now.
expert::Vue vueconseil(const Jeu& jeu);

// The whole action, the cards named by what they are (not by slot): the hand
// may be sorted again before the hint is shown.
struct Conseil {
  bool echange = false;                      // first the trump seven for the turned-up card
  std::vector<std::vector<Carte>> annonces;  // then these combinations, in this order
  Carte carte;                               // then this card (none after a tarvine)
  expert::Raison raison = expert::Raison::Aucune;
  uint64_t moment = 0;  // the deal and the trick it was given for
  bool operator==(const Conseil&) const = default;
};

// The action for the Expert's decision d, taken from v (the view of
// vueconseil); echange tells that v is the view after the exchange. A
// tarvine in hand is announced at once, as the Expert's side does.
Conseil conseilde(const Jeu& jeu, const expert::Vue& v, const expert::Decision& d, bool echange);

// During the "Au Sept !" pause the player may only exchange: the hint is
// that step alone while the trump seven is in the hand (echange false
// otherwise).
Conseil conseilsept(const Jeu& jeu);

// The steps the player has taken meanwhile (the exchange, an announcement)
// drop out of the action; false when the action no longer fits the game (the
// card is played, the trick is over).
bool suitconseil(const Jeu& jeu, Conseil& c);

// The caption, in the current language: "Conseil : " then the card and why,
// or the steps in order ("échangez le sept d'atout, annoncez le mariage de
// Coeur, puis jouez le Roi de Coeur"). The screen reader reads the same.
std::string texteconseil(const Jeu& jeu, const Conseil& c);
// The caption for a reason alone.
std::string texteconseil(const Jeu& jeu, expert::Raison raison);

}  // namespace tarvine
