#pragma once
// The checks of a deal while it is played, for the property test, the monkey
// and the endurance bench. Hung on Jeu::journal (or behind another journal),
// it follows the deal's events; verifie() is called between two steps:
// - every card is in exactly one place (hands, tricks, the table, the stock);
// - once the stock is used up, the follower's card obeys the rule: follow
//   suit and beat the led card if it can, trump when it holds none of the
//   led suit (checked on its own, not with the game's cartejouable);
// - each side's points are its tricks' card points, plus its announcements,
//   plus 10 for the last trick; a finished deal has 16 tricks and 130 card
//   points, except when a tarvine ends it, which leaves one point between
//   the sides.

#include <array>
#include <string>
#include <vector>

#include "engine/jeu.h"

namespace tarvine::test {

// The first card found in no place or in more than one, as "1C is in 2
// places"; "" when every card is in exactly one place. Only meaningful while
// a deal is being played.
std::string cartemalplacee(const Jeu& jeu);

// Whether the follower may play c on the led card, once the stock is used up.
bool suitlaregle(const Carte& c, const Carte& mene, char atout, const std::array<Carte, 5>& main);

class ControleDonne : public Journal {
 public:
  explicit ControleDonne(const Jeu& jeu) : jeu_(jeu) {}

  void donne() override;
  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override;
  void joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>& main, int pli) override;
  void pli(int num, int gagnant) override;
  void fin() override;

  // Between two steps: the cards, and the points unless a tarvine was announced.
  void verifie();

  // Put before every fault's text ("seed 3, ").
  std::string prefixe;
  static constexpr size_t FAUTES_MAX = 20;  // the first ones tell the story
  std::vector<std::string> fautes;          // the first FAUTES_MAX
  long nbfautes = 0;
  long donnes = 0;     // deals ended
  long plis = 0;       // tricks collected
  long controles = 0;  // steps checked in the middle of a deal
  long suivies = 0;    // cards followed once the stock was used up, checked

 private:
  void faute(const std::string& texte);
  std::string score() const;

  const Jeu& jeu_;
  long donne_ = 0;
  int plicourant_ = 0;
  Carte mene_;
  std::array<int, 2> annonces_{};
  bool tarvine_ = false;
  int dernier_ = -1;
};

}  // namespace tarvine::test
