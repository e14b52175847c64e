#pragma once
// A second evaluation for where the search stops while the stock lasts: a
// small network of one hidden layer (rectified) beside a linear part, added
// to the traits' sum by their first weights (poidsevaluation()), over what
// the leader of the next trick sees of a position: the traits of traits()
// taken from its side, then where each card is (its hand, the other's, the
// stock, the turned-up card; suits counted from trumps), the combinations
// each side announced and the draws left. Fitted on the points the leader
// went on to make in the Expert's deals against itself (bench/ajuste-reseau).

#include <array>
#include <cstdint>
#include <string>

#include "expert/position.h"

namespace tarvine::expert {

constexpr int NB_DENSES = 44;  // the traits, from the leader's side
constexpr int NB_ENTREES = NB_DENSES + 4 * 32 + 10 + 12;
constexpr int MAX_CACHEES = 32;
constexpr int MAX_ACTIVES = 32 + 10 + 1;  // the binary inputs set at most

// What the network reads of a position with an empty table.
struct Entrees {
  std::array<float, NB_DENSES> denses{};
  std::array<uint8_t, MAX_ACTIVES> actives{};  // indices of the binary inputs set
  int nactives = 0;
  int signe = 1;  // +1 when camp 1 leads, else -1
};
Entrees entrees(const Position& p);

struct Reseau {
  int cachees = 0;
  // Input i's weights to the hidden units, row by row.
  std::array<std::array<float, MAX_CACHEES>, NB_ENTREES> entree{};
  std::array<float, MAX_CACHEES> biais{};
  std::array<float, MAX_CACHEES> sortie{};
  std::array<float, NB_ENTREES> lineaire{};
  float constante = 0;
  bool cartescachees = true;  // false: the hidden units read no card (their weights all 0)
  bool cartes = true;         // false: nothing reads them (nor the announcements made)
};

// The leader's points to come as the network weighs them: the traits' sum,
// then what the network adds.
float sortiereseau(const Entrees& x, const Reseau& r);

// As evaluation(): quarter points, camp 1 minus camp 0.
int evaluationreseau(const Position& p, const Reseau& r);

// The weights fitted on the Expert's own deals.
const Reseau& reseauajuste();

// The weights as text (the number of hidden units, then every array in
// order), for trying a fit before it is compiled in.
bool lisreseau(const std::string& fichier, Reseau& r);
bool ecritreseau(const std::string& fichier, const Reseau& r);

// A position on one line of numbers (the stock as a set, the turned-up card
// apart) and back: what tarvine-sim duel writes with TARVINE_POSITIONS.
std::string ecritposition(const Position& p);
bool lisposition(const std::string& ligne, Position& p);

}  // namespace tarvine::expert
