/*
 * Slides a window as long as the word over the typed letters, so that AAMIS still completes it at
 * its S.
 */
#include "engine/remember.h"

namespace tarvine {

bool Souvenir::touche(char32_t c) {
  if (c >= U'a' && c <= U'z') c -= U'a' - U'A';
  if (c < U'A' || c > U'Z') {
    tape_.clear();
    return false;
  }
  tape_.push_back(static_cast<char>(c));
  if (tape_.size() > MOTSOUVENIR.size()) tape_.erase(0, tape_.size() - MOTSOUVENIR.size());
  if (tape_ != MOTSOUVENIR) return false;
  tape_.clear();
  return true;
}

}  // namespace tarvine
