/*
 * Plays nothing and only tracks the mode.
 */
#include "sound/son_muet.h"

namespace tarvine {

void SonMuet::jouerson(const std::string&) {}

void SonMuet::lancemusique(const std::string&) { mode_ = ModeMusique::Arrete; }

void SonMuet::arretemusique() {
  // A stop before any lancemusique leaves the mode at NonOuvert.
  if (mode_ != ModeMusique::NonOuvert) mode_ = ModeMusique::Arrete;
}

}  // namespace tarvine
