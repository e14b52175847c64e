#pragma once
// The first run in a game directory: a settings file that gives a dressed
// table (standard skin and back, first tune, a 10 s seven pause) rather than
// an empty file that would leave the table bare.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// At start-up: removes what programs stopped in the middle of a write left
// beside the settings file, then writes the first settings file, in one
// write, when there is none.
// When premierlancementenavance was called for the same file, takes what
// it did instead.
void premierlancement(Jeu& jeu);

// The first settings file written on a thread of its own as soon as the
// program starts (main), when there is none: its writes wait for the disk
// (the file and its folder are synced, a few milliseconds each), and the
// window need not wait for them. Whatever it could not do (the lock held by
// another program, a file that cannot be written) premierlancement does as
// before, and tells the player.
void premierlancementenavance(const std::string& fichier);

}  // namespace tarvine
