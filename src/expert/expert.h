#pragma once
// The Expert: perfect-information Monte Carlo over a side's view. It deals
// the cards it cannot see many times in ways that fit what it knows, solves
// each such world with alpha-beta, and plays the card that does best on
// average; once the stock is used up both hands are known and the rest of
// the deal is solved exactly.

#include <cstdint>
#include <vector>

#include "expert/vue.h"

namespace tarvine::expert {

struct Reseau;
struct Etapes;

// Why the Expert chose its card, for the hint's caption.
enum class Raison {
  Aucune,
  Seule,        // the only card allowed
  PrendDix,     // takes the ten
  PrendAs,      // takes the ace
  Coupe,        // trumps to take the trick
  Prend,        // takes the trick
  GardeAtout,   // keeps its trumps
  Defausse,     // throws away a small card
  Maitresse,    // plays a master card
  Atout,        // leads trumps
  Annonce,      // announces with this card
  EntamePetit,  // leads low
  Forte,        // leads a ten or an ace that is not the master of its suit
};
constexpr int NB_RAISONS = 13;

struct Reglages {
  // Sampled worlds per decision while the stock lasts. A trick searched in
  // each is cheap, and 150 won more deals than 40 on mirrored pairs.
  int mondes = 150;
  // Tricks searched while the stock lasts, then the evaluation. In a sampled
  // world both sides know which cards they will draw, and plan around them
  // the deeper they search; with the evaluation fitted on played deals, two
  // tricks won slightly more deals than one on mirrored pairs (a few points
  // in a hundred, within the noise of 300 pairs), three cost too much time.
  int plis = 2;
  int tiragesfinaux = 2;  // with this many draws left or fewer, search to the end
  int mondesfinaux = 40;  // sampled worlds then, each searched to the end (the costly ones)
  // When no more worlds than this fit the view, every one is searched
  // instead of a sample (0: always a sample).
  int mondesexacts = 0;
  int gain = 50;   // what a deal won is worth beyond its points, searched to the end
  int enjeu = 0;   // the same while the stock lasts, on the estimated lead (0: none)
  int ecart = 40;  // the lead, in points, that makes the deal about won
  // While the stock lasts the chance to win the deal is read from an
  // estimate: what the deal holds beyond the search is uncertain by about
  // this many points (a standard deviation) at its first trick, less as the
  // stock empties. Fitted on the review of played deals (0: the sign of the
  // estimate alone, which reads a lead of one point as a deal won).
  int incertitude = 40;
  // The chance (%) that the opponent plays a card of a mariage it holds
  // without announcing it: worlds where it did are weighed so (100: all alike).
  int oubli = 100;
  // The chance (%) that the opponent keeps the trump seven a turn without
  // taking the turned-up card with it: a reasonable player takes it at once,
  // so a world where it held the seven at its last turn is weighed so.
  int septgarde = 100;
  // The card the opponent led, read as a reasonable player's: a world is
  // weighed by exp(-(what its best lead was worth more) / lecture), each
  // lead searched one trick from the opponent's side (points; 0: not read).
  int lecture = 0;
  // The weights of the evaluation the search stops on while the stock lasts
  // (nullptr: those fitted on the Expert's deals against itself, etapesajustees()).
  const double* poids = nullptr;

  // The search's own settings.
  // Draws weighed alike where the search goes on past a draw while the
  // stock lasts, instead of the world's order that no side can know (0: the
  // world's): two pairs of the stock's face-down cards for the next draw won
  // 1.5 % more of the decided deals against the first Expert (6 000 pairs),
  // four no more than two, for twice the time. With it two tricks searched
  // won 2 % more than one (plis=1, stopping at the draw); three tricks
  // without it lost 1 % and 2 points a deal.
  int hasard = 2;
  int hasardfinal = 0;  // the same where the end of the deal is searched
  // The same at the draw before the evaluation: two more won 1.1 points a
  // deal [0.2, 2.0] and 0.6 % [-0.3, 1.5] of the decided deals over hasard
  // alone (6 000 pairs), for twice its time.
  int hasardfeuille = 2;

  // Where the opponent's unseen cards are, read from its play (expert/cotes.h):
  // 0 not read; 1 worlds drawn by the odds, which won 1.6 % [0.7, 2.6] more
  // of the decided deals against the first Expert and 3.3 points a deal
  // (6 000 pairs), 1.4 % [0.2, 2.6] and 3.0 points on 4 000 fresh ones; 2
  // worlds drawn alike and weighed by the odds, 1.0 % [-0.1, 2.1] (4 000).
  int cotes = 1;
  int force = 100;  // the share (%) of the model's log-odds taken: 60 lost 1.4 %, 150 no more

  // The opponent's past plays read as a reasonable player's (modele_adverse.h).
  // Worlds drawn for each one searched, resampled by how well they explain
  // them (1: the worlds searched weighed by it instead; 0: not read). Both
  // 5 and 1 won a point or so a deal more on mirrored pairs where tuned,
  // less on fresh seeds, and no more deals.
  // The model's weights below were fitted on the Expert's deals against
  // itself, by the likelihood of the true hand over worlds drawn by the odds.
  int candidats = 0;
  int temperature = 7;     // points
  int plancher = 80;       // % of its choices spread evenly
  int coutatout = 4;       // points, a trump spent to answer
  int coutatoutmene = 48;  // points, a trump led
  int risque = 155;        // % of the points of a card it leads, risked
  int mariage = 10;        // points, a mariage that may still come given up
  int histoires = 4;       // hands at the past tricks drawn per world
  int courant = 1;         // the card it led to the current trick read too (0: not)

  // The candidate worlds read by a model of the Expert's own play instead (jeu_adverse.h).
  // With force=75 it reads a fifth more of the true hand than the odds alone, and won
  // 0.2 % [-0.7, 1.0] more of the decided deals over 8 000 pairs: off.
  int jeu = 0;           // 1: that model (with candidats > 1), 0: the one above
  int plancherjeu = 75;  // % of its choices spread evenly
  int histoiresjeu = 8;  // hands at the past tricks drawn per world (0: the current lead alone)
  int plancherlu = 10;   // the same share for the card it led to the current trick

  // The evaluation while the stock lasts weighed by a network (expert/reseau.h):
  // fitted on the traits alone, 1.2 points a deal more, no more deals, 1.5 times the time
  // (beside the first weights of the traits, which it adds to, not those in use now).
  int reseau = 0;                       // 1: the network instead of the traits' sum
  const Reseau* poidsreseau = nullptr;  // its weights (nullptr: those fitted, reseauajuste())
  // Other weights by the stages of the stock (expert/etapes.h; nullptr: those fitted,
  // etapesajustees(), which won 0.9 % [0.2, 1.5] more of the decided deals against the
  // first Expert and 1.5 points a deal than the first weights, 12 000 pairs; three
  // stages with weights of their own won no more than one, 4 000 pairs).
  const Etapes* etapes = nullptr;

  // The worlds searched in batches until the best card is clear (sequentiel.h).
  // lot=50 with the rest as here picks the card 1500 worlds prefer about as
  // often as 250 worlds do, for the time of 150, but won no more deals on
  // mirrored pairs: what more worlds tell the search is not what wins.
  int lot = 0;            // worlds a batch (0: mondes and mondesfinaux, all searched)
  int plafond = 300;      // at most this many while the stock lasts
  int plafondfinal = 40;  // and near the end
  int ecarts = 30;        // tenths of a standard error the best card must lead each other by
  int indifference = 20;  // tenths of a point: a card no worse than that is as good
  // Still close at the cap: the two best cards searched again over the first
  // profondmondes worlds with this many draws weighed (0: not).
  int profond = 0;
  int profondmondes = 60;
};

struct Decision {
  int slot = -1;  // the slot of the hand to play, -1 when the view fits no world
  Raison raison = Raison::Aucune;
  long noeuds = 0;
};

// The card to play. graine seeds the sampled worlds.
Decision decide(const Vue& v, uint64_t graine, const Reglages& r = Reglages{});

// What each card the side may play is worth from its view: its points to
// the end of the deal as the Expert weighs them (a deal won searched to the
// end counts `gain` more), its chance to win the deal, and why it would be
// played. The best first; the card preferred is the one decide plays, for
// the same seed. Empty when the view fits no world.
struct Jugement {
  Carte carte;
  double points = 0;
  double chance = 0;
  Raison raison = Raison::Aucune;
};
std::vector<Jugement> juge(const Vue& v, uint64_t graine, const Reglages& r = Reglages{});

// Why the side would play the card of slot, as the hint says it.
Raison raisonpour(const Vue& v, int slot);

// The announcements the side makes as it plays the card of slot: the quinte
// when its five cards are tens and aces, and the best mariage, tierce or
// quarteron that holds that card, each as the slots to show. A combination
// is kept until one of its cards is played: a mariage may still become a
// tierce, and nothing is lost by waiting.
std::vector<std::vector<int>> annoncesavec(const Vue& v, int slot);

// A seed for a decision: the game's seed mixed with the position, so that
// asking twice about the same position gives the same answer.
uint64_t grainepour(const Vue& v, uint64_t graine);

}  // namespace tarvine::expert
