#pragma once
// The review of a recorded deal: at each card the player played, the
// Expert's judgement from what the player could see then (its hand, the
// cards played, the turned-up card, the announcements): the card it
// prefers, the points the card played gives up against it, the chance of
// winning the deal each leaves. After the stock is used up both hands are
// known and the judgement is exact.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/carte.h"
#include "expert/expert.h"
#include "locale/textes.h"
#include "review/deroulement.h"

namespace tarvine {

// The seed of the review's sampled worlds: the same deal is judged alike.
constexpr uint64_t GRAINE_REVUE = 0x7265767565ULL;

// A card that gives up this many points or more is a mistake.
constexpr int SEUIL_ERREUR = 10;

struct DecisionRevue {
  int pli = 0;  // 1..16
  Carte jouee, preferee;
  int perdus = 0;  // points given up, 0 when the card played is as good
  double chancejouee = 0, chancepreferee = 0;
  expert::Raison raison = expert::Raison::Aucune;  // why the card preferred
  // A combination the card played broke without announcing it: 0..3 the
  // mariage, tierce, quarteron, quinte; -1 none. couleur: its suit (or VIDE).
  int nonannoncee = -1;
  char couleur = VIDE;
  bool datout = false;  // that suit is trumps
  bool erreur() const { return perdus >= SEUIL_ERREUR; }
};

struct Revue {
  Verdict verdict;
  std::vector<DecisionRevue> decisions;
  int erreurs = 0, perdus = 0;
};

// What the review finds out of the replay alone: the player's decisions,
// each with the view it was made from. Judged one by one afterwards.
struct DecisionAJuger {
  expert::Vue vue;
  Carte jouee;
  int pli = 0;
  int annoncees = 0;  // points the player announced in that turn, before the card
};

// Plays the deal again and gathers the decisions; Refus::Aucun when it replays.
Verdict decisionsde(const Deroulement& d, std::vector<DecisionAJuger>& r,
                    const std::function<bool()>& arret = {});
// Judges one decision.
DecisionRevue jugedecision(const DecisionAJuger& a, uint64_t graine = GRAINE_REVUE);
// The whole review; chaque is told of each decision as it is judged, arret
// polled between them (true: stop, the review is cut short).
Revue revoit(const Deroulement& d, const std::function<void(const DecisionRevue&)>& chaque = {},
             const std::function<bool()>& arret = {});

// Why the preferred card was better than the card played, from the view:
// the Expert's reason for it (pourpreferee) when it tells the two cards
// apart, else what does ("keep the trumps" says nothing against a card
// that kept them too); Raison::Aucune when nothing simple does.
expert::Raison raisonentre(const expert::Vue& v, const Carte& preferee, expert::Raison pourpreferee,
                           const Carte& jouee, expert::Raison pourjouee);

// The short reason of a mistake, in the texts' language; empty for a good card.
std::string raisonerreur(const TextesRevue& t, const std::array<std::string, 5>& couleurs,
                         const DecisionRevue& d);
// Why a deal cannot be reviewed, in the texts' language.
std::string texterefus(const TextesRevue& t, const Verdict& v);

}  // namespace tarvine
