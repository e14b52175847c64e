#pragma once
// A sound service that plays nothing: the programs stay silent until the
// real players are in place, and tests use it freely.

#include "engine/interfaces.h"

namespace tarvine {

class SonMuet : public Son {
 public:
  void jouerson(const std::string& fichier) override;
  void lancemusique(const std::string& fichier) override;
  void arretemusique() override;
  ModeMusique modemusique() const override { return mode_; }

 private:
  ModeMusique mode_ = ModeMusique::NonOuvert;
};

}  // namespace tarvine
