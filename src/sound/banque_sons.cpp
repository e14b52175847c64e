/*
 * Tries fixed soundfont paths in order of preference until one is a regular file.
 */
#include "sound/banque_sons.h"

#include <filesystem>
#include <system_error>

namespace tarvine {

std::string banquesons() {
  static const char* const candidates[] = {
      "/usr/share/sounds/sf2/TimGM6mb.sf2",
      "/usr/share/sounds/sf2/default-GM.sf2",
      "/usr/share/sounds/sf2/FluidR3_GM.sf2",
  };
  for (const char* chemin : candidates) {
    // Passing ec makes a failed lookup count as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(chemin, ec)) return chemin;
  }
  return {};
}

}  // namespace tarvine
