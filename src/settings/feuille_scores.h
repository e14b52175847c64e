#pragma once
// The score sheet F_Score as plain data: its title and the thirteen numbers it
// shows. Its fixed captions are in the texts (Textes::fenetrescore).

#include <cstdint>
#include <string>

namespace tarvine {

struct FeuilleScores {
  std::string SC_titre;

  // The match in progress.
  int16_t SC_scorevous = 0, SC_scorelui = 0;
  int16_t SC_nbpartiesvous = 0, SC_nbpartieslui = 0, SC_nbparties = 0;
  int16_t SC_nbmanchesvous = 0, SC_nbmancheslui = 0, SC_nbmanches = 0;

  // The lifetime statistics.
  int16_t partiesmoi = 0, partieslui = 0;
  int16_t manchesmoi = 0, mancheslui = 0;
  int16_t matchmoi = 0, matchlui = 0;
  int16_t meilleurscoremoi = 0, meilleurscorelui = 0;
};

}  // namespace tarvine
