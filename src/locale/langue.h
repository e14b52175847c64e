#pragma once
// Filling the texts for a language, and switching language with Ctrl+Alt+L.

#include <cstdint>

#include "locale/textes.h"

namespace tarvine {

struct Jeu;

constexpr int16_t FRANCAIS = 0;
constexpr int16_t ANGLAIS = 1;

// Fills every table, single text and window caption for a language (French 0,
// English 1) and makes it the current one. Any other value changes nothing.
void chargelangue(Textes& textes, int16_t langue);

// The same for the game, and the table's texts follow: the trump label shows
// the trump word alone until the next deal names the suit; the labels that
// carry the window's own captions (the announcement instructions, "Au Sept !")
// and the options dialog's words for the seven pause take the new language.
void chargelangue(Jeu& jeu, int16_t langue);

// True for the key that switches language: L with Ctrl and Alt held, whether
// or not Shift is.
constexpr int TOUCHE_L = 76;
bool touchelangue(int codetouche, bool ctrl, bool alt, bool shift);

// English after French, French after anything else.
void basculelangue(Textes& textes);
void basculelangue(Jeu& jeu);

}  // namespace tarvine
