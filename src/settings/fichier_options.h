#pragma once
// The settings and statistics of tarvine.icf: reading them into the game or
// into the options dialog, and writing them back.
//
// Records: 1 sorting, 2 right button, 3 trick waiting time, 4 level,
// 5 animation, 6 reserved (never touched), 7..12 statistics, 13 double-click,
// 14 music, 15..16 statistics, 17 skin, 18 card back, 19 "au sept" option,
// 20 "au sept" time, 21 quinte variant.

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/jeu.h"

namespace tarvine {

// Reads records 1..5, 13, 14, 17..21. When appliquer is true the values go to
// the game (the back and the skin are applied); otherwise they go to the
// options dialog's controls. The level, the ways of playing, the "au sept"
// option and the boxes the game reads follow the file in both modes.
void chargeoptions(Jeu& jeu, bool appliquer);

// Writes records 1..5, 13, 14, 17..21 from the options dialog, each under the
// name it was last read with.
void ecritoptions(Jeu& jeu);

// Reads records 7..12, 15, 16 into the eight statistics (what waits to be
// stored stays counted on top of them).
void lirestats(Jeu& jeu);
// Writes back what changed in the eight statistics since they were last read
// or written, under the names they were read with: the file is read again, a
// counter gets what was added here on top of what it holds now, a best score
// the higher of the two, and the others are written as the file holds them.
// The statistics in memory then hold what was written.
void ecritstats(Jeu& jeu);

// Every write takes the file's lock, waiting a moment for another program
// that holds it. When that program keeps it, the write waits in memory (the
// game reads the file as if it were made) and is made at the next write, at
// the next deal or by termineicf; never without the lock.
//
// The program ends: the writes still waiting are made, another program's
// lock waited for at most attente. False, and the player told, when they
// could not be made.
bool termineicf(Jeu& jeu, std::chrono::milliseconds attente);
// Writes 0 into the eight statistics records with their own names; the
// statistics in memory are not changed.
void razstats(Jeu& jeu);
// Writes a fresh file: records 1..5 and 7..20 with their names and first
// values, or the values given (record number, value) in place of those.
void creeicf(Jeu& jeu, std::initializer_list<std::pair<int, int16_t>> valeurs = {});
// The same fresh file without a game, for a thread of its own: written only
// when there is no file yet and its lock is free at once, after removing what
// stopped writes left beside it. True when it was written; the game then
// takes it as creeicf's with apresicfcree (nothing is waiting to be stored).
bool creeicfseul(const std::string& fichier,
                 std::initializer_list<std::pair<int, int16_t>> valeurs);
void apresicfcree(Jeu& jeu);

// Stores a level in record 4, keeping the record's name.
void ecritniveau(Jeu& jeu, int16_t niveau);

// Removes what programs that ended in the middle of a write left beside the
// file (see icf::nettoie).
void nettoieicf(const Jeu& jeu);

// A write that fails tells the player once in a run, with the file's name and
// the reason, and the game goes on.

// One more won game, set or match: a statistic stops at 32 767.
void incremente(int16_t& statistique);

}  // namespace tarvine
