#pragma once
// One world seen whole: both hands, the stock in drawing order, the trick on
// the table. The rules of play as the search applies them: the follow rule
// once the stock is used up, the winner of a trick, the draw, the last
// trick's 10, the announcements and the exchange of the trump seven.

#include <array>
#include <cstdint>

namespace tarvine::expert1 {

struct Position {
  std::array<uint32_t, 2> main{};     // by camp
  std::array<uint8_t, 22> pioche{};   // drawing order; the last one is the turned-up card
  uint8_t ip = 0, np = 0;             // next card to draw, cards in pioche
  uint8_t atout = 0;                  // suit index of trumps
  int8_t meneur = 0;                  // camp leading the current trick
  int8_t table = -1;                  // the leader's card on the table, or -1
  uint8_t nbplis = 0;                 // tricks completed
  std::array<uint8_t, 2> annonces{};  // keys announced, by camp

  int ajouer() const { return table < 0 ? meneur : 1 - meneur; }
  bool piocheepuisee() const { return ip >= np; }
};

// The cards the side to play may put down.
uint32_t coupslegaux(const Position& p);

// What counts a tarvine, which wins the deal at once.
constexpr int TARVINE = 150;

// What a side does at the start of its turn before choosing a card: the
// exchange of the trump seven while the turned-up card lies on the table,
// and a tarvine. Returns the points it wins that way.
int avantdejouer(Position& p);

// Plays card k for the side to play; returns the points won by camp 1 minus
// those of camp 0 (announcements, the trick, the last trick's 10).
int joue(Position& p, int k);

// The winner of a trick (camp), given the leader and both cards.
int gagnantpli(int meneur, int carteneur, int suivante, int atout);

// The points a side announces as it plays card k from hand m: the best
// mariage, tierce or quarteron holding k, and a quinte. Both sides announce
// so in the search (the computer must; for the player it loses nothing, and
// a mariage kept may still become a tierce). The key comes back in cle:
// 0..3 a suit, 4 the quinte, 5..8 the quinte and suit cle - 5, -1 none.
int annonceavec(uint32_t m, int k, int atout, uint8_t faites, int& cle);

}  // namespace tarvine::expert1
