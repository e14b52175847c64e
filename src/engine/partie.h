#pragma once
// Everything above the single deal: the start of the program, the start of a
// match, the end of a deal with its games, sets and match, the result shown to
// the player, and leaving a match.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// Results and levels of resultat; DONNESEULE: a deal played again on its
// own, which ends as a match does but counts in none.
enum Resultat : int { PERDU = 0, NUL = 1, GAGNE = 2 };
enum Niveau : int { PARTIE = 0, MANCHE = 1, MATCH = 2, DONNESEULE = 3 };

// The start of the program in the edition's language (0 French, 1 English):
// the texts, the main window's caption and width, the music unchecked, the
// start-up sound, then the first match.
void demarrage(Jeu& jeu, int16_t langue);

// Starts a match: the counters go back to 0, the settings are read again and
// the new-match dialog is shown. If the player quits from it, the program ends.
void initdebutpartie(Jeu& jeu);

// "Commencer la partie" of the new-match dialog: the chosen numbers of games
// and sets, a random first lead, and the first deal.
void commencerpartie(Jeu& jeu, const ChoixDebut& choix);

// The deal is over: who won it, and what follows. When the player goes on,
// the next deal (or a new match) has already started when this returns, so
// the caller leaves the deal's state alone afterwards.
void findonne(Jeu& jeu);
// Counts a game won by camp (0 the player, 1 the computer), and the set and
// the match it may win, with the lifetime statistics.
void gagnepartie(Jeu& jeu, int camp);
// Shows the result (PERDU, NUL, GAGNE) at its level (PARTIE, MANCHE, MATCH,
// DONNESEULE) and asks whether to go on; a deal to play again asked for
// while the score sheet was shown (Jeu::rejeudemande) starts instead.
void resultat(Jeu& jeu, int res, int niveau);
// The title of the result: "Vous avez gagné la partie !", "Match Nul !"...
std::string titreresultat(const Jeu& jeu, int res, int niveau);

// Asks whether to quit and ends the program on OK; false when the player cancels.
bool confirmequitter(Jeu& jeu);

// Leaving now would lose a match: a deal is being played, or the result
// shown does not end its match.
bool matchencours(const Jeu& jeu);
// When a match is under way, asks whether to give it up (the question of a
// new match): false when the player keeps it.
bool abandonnematch(Jeu& jeu);

// The menu entry "Nouveau Jeu": a new match, after a confirmation when a deal
// is being played.
void nouveaujeu(Jeu& jeu);

// Deals a recorded deal again on its own, outside any match (the player has
// already agreed to give up a match under way): its pack, its first lead
// (told as at any deal) and its level for this deal alone. Its end counts in
// no statistic, shows the deal alone on the score sheet, and asks, as the
// end of a match does, whether to play again.
void rejouedonne(Jeu& jeu, const DonneRejouee& r);

}  // namespace tarvine
