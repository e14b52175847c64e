#pragma once
// The help window's two documents: the rules and the guide to playing, each
// in the current language.

#include <cstdint>
#include <string>

#include "locale/textes.h"

namespace tarvine {

// What the help window shows: modeaide 0 the rules, anything else the guide.
constexpr int16_t AIDE_REGLES = 0;
constexpr int16_t AIDE_COMMENTJOUER = -1;

struct DocumentAide {
  std::string titre;    // the window's caption and its moving title
  std::string fichier;  // relative to the game directory
};

DocumentAide documentaide(const Textes& textes, int16_t modeaide);

}  // namespace tarvine
