/*
 * Reads 12 bytes, failing on a shorter file, and compares both tags without checking the size
 * between them.
 */
#include "sound/lecture_wav.h"

#include <fstream>

namespace tarvine {

bool estwave(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  char d[12] = {};
  if (!f.read(d, sizeof d)) return false;
  const std::string entete(d, sizeof d);
  return entete.compare(0, 4, "RIFF") == 0 && entete.compare(8, 4, "WAVE") == 0;
}

}  // namespace tarvine
