#pragma once
// Follows the deals as an observer of the game's events, fills the summary
// of each, and hands a finished deal to the history once its result is
// known, before the score sheet shows it: the history opened from that sheet
// has the deal. Trouble with the history is told once the sheet is closed.
// Any other observer is placed behind it and sees every event too.

#include <optional>

#include "engine/bilan_donne.h"
#include "engine/jeu.h"
#include "review/enregistreur.h"

namespace tarvine {

class JournalBilan : public Journal {
 public:
  JournalBilan(Jeu& jeu, Historien& historien, Journal* suivant = nullptr);
  // A finished deal not yet handed over is handed over now.
  ~JournalBilan() override;

  void donne() override;
  void pioche(int camp, const Carte& c, int slot, int ligne) override;
  void joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>& main, int pli) override;
  void refuse(int camp, const Carte& c, int slot) override;
  void pli(int num, int gagnant) override;
  void echange(int camp, const Carte& sept, const Carte& talon) override;
  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override;
  void fin() override;
  void resultatconnu(int res, int niveau) override;
  void resultatmontre(int res, int niveau) override;
  bool attendsvide(std::chrono::milliseconds delai) override;

  // The program is ending: hands over a finished deal not handed over yet,
  // waits at most delai for the writer, and tells the player a trouble not
  // told yet, or that deals could not be written in time. False in that case.
  bool termine(std::chrono::milliseconds delai);

  // The text of an alert in the current language; ecartee: the name the file
  // set aside got.
  static std::string textealerte(const Jeu& jeu, AlerteHistorique a,
                                 const std::string& ecartee = {});

  // The last deal played to its end in this run, kept whole; null before the first.
  const Deroulement* dernieredonne() const { return derniere_ ? &*derniere_ : nullptr; }

 private:
  void remet();

  Jeu& jeu_;
  Historien& historien_;
  Journal* suivant_;
  BilanDonne bilan_;
  Enregistreur enregistreur_;  // the deal kept whole
  std::optional<Deroulement> derniere_;
  bool encours_ = false;  // a deal is being followed
  bool finie_ = false;    // it is over, not handed over yet
  bool prevenu_ = false;  // the player was told of a trouble this session
};

}  // namespace tarvine
