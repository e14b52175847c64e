#pragma once
// What is kept of a finished deal in the player's history, and the door the
// history writer stands behind. The game fills the summary as the deal goes
// and hands it over once the result is known, before the score sheet shows it.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvine {

struct AnnonceBilan {
  int camp = 0;      // 0 the player, 1 the computer
  std::string type;  // "mariage", "tierce", "quarteron", "quinte" or "tarvine"
  int points = 0;
  bool operator==(const AnnonceBilan&) const = default;
};

struct BilanDonne {
  int64_t fin = 0;  // when the deal ended, seconds since 1970-01-01 UTC
  int16_t langue = 0;
  int16_t niveau = 0;
  int premier = 0;  // the side that led the first trick
  int pointsjoueur = 0, pointsordi = 0;
  int gagnant = -1;  // 0 the player, 1 the computer, -1 a draw
  std::vector<AnnonceBilan> annonces;
  int echangesept = -1;  // the side that exchanged the trump seven, -1 nobody
  int plis = 0;
  // The match: its number in this run, its settings, and its winner on the
  // deal that ends it (-1 while it goes on).
  int32_t match = 0;
  int nbparties = 1, nbmanches = 1;
  int gagnantmatch = -1;
  // The deal kept whole (review/deroulement.h), empty when it could not be;
  // and whether it was a recorded deal played again.
  std::string deroulement;
  bool rejeu = false;
  bool operator==(const BilanDonne&) const = default;
};

// What the writer has to tell the player, once.
enum class AlerteHistorique {
  Aucune,
  Inaccessible,  // cannot be opened or written: no history this session
  Ecartee,       // not a history file: renamed aside, a new one started
  TropRecente,   // written by a newer version of the game: left alone
};

class Historien {
 public:
  virtual ~Historien() = default;
  // Takes a finished deal; returns at once, the writing happens elsewhere.
  virtual void enregistre(const BilanDonne& bilan) = 0;
  // The trouble met since the last call, if any.
  virtual AlerteHistorique alerte() { return AlerteHistorique::Aucune; }
  // The name (without its folder, UTF-8) a file set aside got: the last one,
  // empty when none was.
  virtual std::string nomecarte() { return {}; }
  // Waits until every deal handed over is written (or given up), at most
  // delai; false when the delay ran out.
  virtual bool attendsvide(std::chrono::milliseconds delai) {
    (void)delai;
    return true;
  }
};

}  // namespace tarvine
