#pragma once
// Writes a deal down whole as it is played: fed with the game's events by
// the history's observer (JournalBilan) and by the replay, which compares.

#include "engine/jeu.h"
#include "review/deroulement.h"

namespace tarvine {

class Enregistreur {
 public:
  // The pack is shuffled: the pack, the first lead and the options now.
  void debut(const Jeu& jeu);
  void ajoute(const Evenement& e);
  void fin(const Jeu& jeu);
  bool encours() const { return encours_; }
  const Deroulement& deroulement() const { return d_; }

  // The events as the observer's calls give them.
  static Evenement pioche(int camp, const Carte& c, int slot, int ligne);
  static Evenement joue(int camp, const Carte& c, int slot, int pli);
  static Evenement refuse(int camp, const Carte& c, int slot);
  static Evenement pli(int num, int gagnant);
  static Evenement echange(int camp, const Carte& sept, const Carte& talon);
  static Evenement annonce(int camp, const char* type, const std::vector<Carte>& cartes,
                           int points);

 private:
  Deroulement d_;
  bool encours_ = false;
};

// An observer that writes down every deal of a run, whole (the tests, the
// benchmarks).
class JournalDeroulements : public Journal {
 public:
  explicit JournalDeroulements(const Jeu& jeu) : jeu_(jeu) {}
  void donne() override { e_.debut(jeu_); }
  void pioche(int camp, const Carte& c, int slot, int ligne) override {
    e_.ajoute(Enregistreur::pioche(camp, c, slot, ligne));
  }
  void joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>&, int pli) override {
    e_.ajoute(Enregistreur::joue(camp, c, slot, pli));
  }
  void refuse(int camp, const Carte& c, int slot) override {
    e_.ajoute(Enregistreur::refuse(camp, c, slot));
  }
  void pli(int num, int gagnant) override { e_.ajoute(Enregistreur::pli(num, gagnant)); }
  void echange(int camp, const Carte& sept, const Carte& talon) override {
    e_.ajoute(Enregistreur::echange(camp, sept, talon));
  }
  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override {
    e_.ajoute(Enregistreur::annonce(camp, type, cartes, points));
  }
  void fin() override {
    e_.fin(jeu_);
    deroulements.push_back(e_.deroulement());
  }
  std::vector<Deroulement> deroulements;

 private:
  const Jeu& jeu_;
  Enregistreur e_;
};

}  // namespace tarvine
