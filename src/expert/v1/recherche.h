#pragma once
// Alpha-beta over one world, with a transposition table: to the end of the
// deal when asked, otherwise a given number of tricks ended by an evaluation.
// Values are camp 1's points minus camp 0's, in quarter points, from the
// position on.

#include <cstdint>
#include <vector>

#include "expert/v1/position.h"

namespace tarvine::expert1 {

constexpr int ECHELLE = 4;  // quarter points
constexpr int JUSQUALAFIN = 99;
constexpr int BONUS_GAIN = 50 * ECHELLE;

class Recherche {
 public:
  Recherche();
  // A new world: what the table holds belongs to another stock.
  void nouveaumonde();
  // The value of p with `plis` tricks still searched (counting the one on
  // the table), within [alpha, beta]. depart is camp 1's lead in the deal's
  // points at p (quarter points): searched to the end, a deal won is worth
  // BONUS_GAIN more than its points.
  int valeur(const Position& p, int plis, int alpha, int beta, int depart = 0);
  long noeuds = 0;

 private:
  struct Entree {
    uint64_t cle = 0;
    int16_t valeur = 0;
    int8_t plis = 0;
    uint8_t borne = 0;  // 0 exact, 1 lower, 2 upper
    int8_t coup = -1;
    uint16_t generation = 0;
  };
  int ab(Position p, int plis, int alpha, int beta, int cumul);
  std::vector<Entree> table_;
  uint16_t generation_ = 1;
};

// The heuristic worth of the hands when the search stops before the end, in
// quarter points, camp 1 minus camp 0.
int evaluation(const Position& p);

}  // namespace tarvine::expert1
