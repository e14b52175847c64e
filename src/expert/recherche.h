#pragma once
// Alpha-beta over one world, with a transposition table: to the end of the
// deal when asked, otherwise a given number of tricks ended by an evaluation.
// Values are camp 1's points minus camp 0's, in quarter points, from the
// position on.

#include <array>
#include <cstdint>
#include <vector>

#include "expert/position.h"

namespace tarvine::expert {

struct Reseau;
struct Etapes;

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
  // The value of playing k at p, its points included, with `plis` tricks
  // searched counting the one k is played to; the draw a trick ends on is
  // weighed over `hasard` draws when the search goes on past it.
  int apres(const Position& p, int k, int plis, int depart = 0);
  long noeuds = 0;
  int bonus = BONUS_GAIN;         // what a deal won adds, searched to the end
  const double* poids = nullptr;  // the weights of the evaluation (nullptr: its own)
  // Draws weighed alike at a draw the search goes on past, before the end
  // is searched (0: the world's own order of the stock).
  int hasard = 0;
  int hasardfinal = 0;    // the same where the end of the deal is searched
  int hasardfeuille = 0;  // the same at the draw before the evaluation

  // The evaluation by a network (expert/reseau.h) instead of evaluation().
  const Reseau* reseau = nullptr;
  // Or by the stages of the stock (expert/etapes.h).
  const Etapes* etapes = nullptr;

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
  // k played at p, its points included, then searched on within [alpha, beta]:
  // past the draw its trick ends on, that draw weighed as tiragespour says.
  int coup(const Position& p, int k, int plis, int cumul, int alpha, int beta);
  int auhasard(const Position& p, int k, int nombre, int plis, int cumul, int alpha, int beta);
  // The same where the evaluation follows the trick (expert/feuilles.cpp),
  // joue the trick played at p in the world's order.
  int auhasardfeuille(const Position& p, const Position& joue, int nombre, uint64_t graine,
                      int alpha, int beta);
  int feuille(const Position& q);
  // Where the search stops while the stock lasts: the evaluation in use.
  int evalue(const Position& p) const;
  // The draws weighed at the end of a trick searched with `plis` tricks.
  int tiragespour(int plis) const {
    return plis > 16 ? hasardfinal : plis > 1 ? hasard : plis == 1 ? hasardfeuille : 0;
  }
  std::vector<Entree> table_;
  uint16_t generation_ = 1;
};

// What a position with an empty table is made of, for its evaluation: each
// side's traits, camp 1's minus camp 0's, then the same scaled by the share
// of the draws still to come (0 to 1). A side's traits: its plain cards by
// rank (how many), its trumps by rank, the combinations it holds (tens of
// points, doubled in trumps), four or three tens and aces while cards are
// to draw (a quinte in the making), the combinations the stock may complete
// (tens of points), its master plain cards (no higher card of the suit
// left but its own); then who leads (+1 camp 1, -1 camp 0). A trump seven
// held while the turned-up card lies on the table counts as that card.
constexpr int NB_TRAITS = 22;
using Traits = std::array<double, 2 * NB_TRAITS>;
Traits traits(const Position& p);

// The worth of the hands when the search stops before the end, in quarter
// points, camp 1 minus camp 0: the traits weighed by poids (nullptr: by the
// stages of the stock, etapesajustees()), what each side may expect to make
// from there on.
int evaluation(const Position& p, const double* poids = nullptr);
// The first weights of the traits, which the network adds to (evaluation()
// weighs by etapesajustees() unless given weights).
const Traits& poidsevaluation();

}  // namespace tarvine::expert
