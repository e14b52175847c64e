#pragma once
// What one side may know of the deal: its own hand, the cards played, the
// card on the table, the turned-up card and the stock's size, the
// announcements made and the opponent's cards it has been shown. The Expert
// decides from this alone; it is a plain value, so it can be handed to a
// worker thread.

#include <array>
#include <cstdint>

#include "engine/carte.h"

namespace tarvine {
struct Jeu;
}

namespace tarvine::expert {

struct Vue {
  int camp = 1;                  // the side deciding: 0 the player, 1 the computer
  std::array<Carte, 5> main{};   // its hand, slot by slot
  uint32_t joues = 0;            // cards in the tricks already collected
  int tableadverse = -1;         // the opponent's card led in this trick (code), or -1
  bool mene = true;              // this side leads the current trick
  uint32_t connuesadverses = 0;  // cards known to be in the opponent's hand
  int indexpioche = 11;
  Carte talon;                        // the turned-up card: its suit is trumps
  Carte retournee;                    // the card turned up at the deal
  std::array<int, 2> points{};        // deal points, by camp
  std::array<uint8_t, 2> annonces{};  // keys announced, by camp: bits 0..3 suits, 4 quinte
  int nbplis = 0;                     // tricks completed
  // For each card the opponent played this deal, the trick it was played
  // in, counted from 1 (0 for the others).
  std::array<int8_t, 32> pliadverse{};
  // The same for the cards this side played, and the tricks the opponent
  // led (bit t for trick t + 1): with them each past trick can be read again.
  std::array<int8_t, 32> plipropre{};
  uint16_t menesadverses = 0;
  bool septechange = false;  // no exchange of the trump seven any more
  bool ausept = false;       // the "Au Sept !" option (limits the player's exchange)
  bool optcinquante = false;
  bool operator==(const Vue&) const = default;
};

// The view of side camp (0 the player, 1 the computer) of the game as it stands.
Vue vuede(const Jeu& jeu, int camp);

// From pliadverse or plipropre, the card put down at each trick 1 .. jusqua
// (index 0 unused; -1 where none was).
std::array<int8_t, 17> cartesparpli(const std::array<int8_t, 32>& pli, int jusqua);

// Cards still face down in the stock, the turned-up card apart.
inline int cartesfacebas(int indexpioche) { return indexpioche <= 31 ? 32 - indexpioche : 0; }
// The turned-up card still lies on the table.
inline bool talonsurtable(int indexpioche) { return indexpioche <= 31; }

// The cards the view cannot place, and how many of them the opponent holds;
// false when the view contradicts itself (no world fits it).
struct Inconnues {
  uint32_t cartes = 0;
  int dansmainadverse = 0;  // how many of them are in the opponent's hand
  int mainadverse = 0;      // the opponent's whole hand size
};
bool inconnues(const Vue& v, Inconnues& r);

}  // namespace tarvine::expert
