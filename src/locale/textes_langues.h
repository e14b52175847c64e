#pragma once
// The texts of each language, used by chargelangue.

#include <string>

#include "locale/textes.h"

namespace tarvine {

void textesfrancais(Textes& t);
void textesanglais(Textes& t);
// The history's texts in the language (0 French, 1 English).
void texteshistorique(TextesHistorique& h, int16_t langue);
// The review's texts in the language.
void textesrevue(TextesRevue& r, int16_t langue);

// Entries "<mot>1" to "<mot>5", the last one followed by <perso>.
void remplislistemusique(TextesNiveaux& n, const std::string& mot, const std::string& perso);

}  // namespace tarvine
