#pragma once
// Settings and lifetime statistics in memory, and the boxes of the options
// dialog that the game reads directly.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "settings/feuille_scores.h"
#include "settings/modele_options.h"

namespace tarvine {

// The configuration file's name in the game directory.
inline constexpr const char* FICHIER_ICF = "tarvine.icf";

struct Reglages {
  int16_t niveau = 1;
  int16_t attentepli = 2;
  int16_t attentesept = 10;
  int16_t optionausept = 0;
  int16_t modebdroit = 0;
  int16_t modedoubleclique = 0;
  int16_t choixmusique = 1;
  int16_t fondcarte = 1;
  int16_t habillage = 0;  // 0 until the options dialog's first OK stores one

  int16_t statpartiesjoueur = 0, statpartiesordi = 0;
  int16_t statmanchesjoueur = 0, statmanchesordi = 0;
  int16_t statmatchjoueur = 0, statmatchordi = 0;
  int16_t statscoremaxjoueur = 0, statscoremaxordi = 0;
  // The statistics records as this program last read or wrote them, by record
  // number: what it adds since is written over what the file holds then, so
  // another program sharing the file loses nothing.
  std::array<int16_t, 17> statsicf{};
  // Writes not made yet because another program held the file's lock: the records to store (number:
  // name, value) and whether the statistics are to be stored. They are made at the next write, at
  // the start of the next deal or when the program ends, and the game reads the file as if they
  // were made.
  std::map<int, std::pair<std::string, int16_t>> lignesenattente;
  bool statsenattente = false;

  // Boxes of the options dialog read by the game: 0 or 1.
  int16_t triauto = 0;
  int16_t animcartes = 0;
  int16_t optcinquante = 0;

  int16_t erreurhabillage = 0;

  // The rest of the options dialog, and the score sheet.
  ModeleOptions options;
  FeuilleScores feuille;

  // The configuration file, relative to the working directory. Empty: the
  // game runs without one and the settings stay as they are in memory (the
  // tests of the other parts of the game start that way).
  std::string fichiericf = FICHIER_ICF;
  // The names last read from each record of the file, by record number.
  std::array<std::string, 22> nomsicf{};
  // Whether the player has been told in this run that the file cannot be
  // written (once is enough).
  bool erreuricfsignalee = false;
  // Not 0: the level of this run whatever the file holds (tarvine-sim plays
  // at the level it is given in a game directory without changing its file).
  int16_t niveauimpose = 0;
  // Not 0: the level of the deal played again on its own, the recorded
  // deal's, while it is played; the file keeps the player's.
  int16_t niveaurejeu = 0;
};

}  // namespace tarvine
