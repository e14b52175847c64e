#pragma once
// A whole run of the game without a window: the doors answered by a script.

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "commandes.h"
#include "engine/hasard_rapide.h"
#include "engine/jeu.h"

namespace tarvine::sim {

// The game's generator, never reseeded; it can be told the next number once.
class HasardSim : public HasardRapide {
 public:
  using HasardRapide::HasardRapide;
  double tirage() override;
  void imposeprochain(double r) { impose_ = r, imposeactif_ = true; }

 private:
  double impose_ = 0;
  bool imposeactif_ = false;
};

// Answers every box with its first button, except the question asked after
// a deal once enough deals are played: then it says no, and quits.
class IhmSim : public Ihm {
 public:
  int boitemessage(const std::string& texte, int style, const std::string& titre) override;
  bool chargeimage(int, const std::string&) override { return true; }
  bool montreimages() const override { return false; }
  void attendre(double) override {}
  void quitter() override { quitte = true; }
  std::optional<ChoixDebut> dialoguedebut() override { return choix; }

  bool encore = true;  // more deals wanted
  bool quitte = false;
  ChoixDebut choix;
  Jeu* jeu = nullptr;
  HasardSim* hasard = nullptr;
};

class SonSim : public Son {
 public:
  void jouerson(const std::string&) override {}
};

class JournalSim;
struct HistoriqueSim;

class PartieSim {
 public:
  PartieSim(const OptionsPlay& o, std::ostream& out);
  ~PartieSim();
  // Plays the deals; false if the game got stuck (a fault of the game).
  bool joue(std::ostream& err);

  Jeu& jeu() { return jeu_; }
  // For the checks: an observer that sees every event too, and a call after
  // every step of the run.
  Journal* espion = nullptr;
  std::function<void()> apreschaque;
  // Called once the pack is shuffled, before its first card is given: may
  // lay another pack in its place (tarvine-sim duel).
  std::function<void()> avantdonne;
  long gagneesjoueur = 0, gagneesordi = 0, nulles = 0;
  long pointsjoueur = 0, pointsordi = 0;
  long donnes = 0;
  // The time of each decision of the Expert, in milliseconds.
  std::vector<double> dureesexpert;

 private:
  friend class JournalSim;
  bool demarre();

  OptionsPlay o_;
  IhmSim ihm_;
  SonSim son_;
  HasardSim hasard_;
  HasardRapide hasardjoueur_;
  Jeu jeu_;
  std::unique_ptr<JournalSim> journal_;
  std::unique_ptr<HistoriqueSim> historique_;  // with --history
};

}  // namespace tarvine::sim
