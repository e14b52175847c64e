#pragma once
// "Revoir la donne": a deal played again trick by trick on a small table,
// both hands face up, with the Expert's verdict on each card the player
// played, judged from what the player could see then. The deal shows at
// once; the verdicts fill in from a worker thread, which closing the window
// stops.

#include <QDialog>
#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "engine/jeu.h"
#include "review/etapes.h"
#include "review/revue.h"
#include "ui/echelle.h"
#include "windows/fenetre_revue.h"

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tarvine {

class F_Revue;

// The small table: the computer's hand above, the player's below, the trick
// between them, the stock and the turned-up card beside it. It draws itself
// at the largest size its place allows.
class PlateauRevue : public QWidget {
 public:
  PlateauRevue(const F_Revue& revue, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const F_Revue& revue_;
};

class F_Revue : public QDialog, public FenetreRevue {
  Q_OBJECT
 public:
  F_Revue(Jeu& jeu, const Echelle& echelle, ImagesCartes images, Deroulement d,
          QWidget* parent = nullptr);
  // Stops the worker and waits for it: at most the judgement under way.
  ~F_Revue() override;

  QDialog* dialogue() override { return this; }
  void ouvre() override;
  void mettextes() override;

  // The trick shown (0 the first) and moving to one, kept within the deal.
  int courante() const { return courante_; }
  void montre(int etape);
  const std::vector<EtapeRevue>& etapes() const { return etapes_; }
  // The replay's verdict: Refus::Aucun when the whole deal replays.
  const Verdict& verdictrejeu() const { return rejeu_; }
  // Whether the deal can be played again from its record as the history
  // keeps it (its text read back and replayed): the two replay buttons.
  const Verdict& verdictrejouer() const { return rejouable_; }
  // The verdict of the player's card of a trick, once judged.
  const std::optional<DecisionRevue>& decision(int etape) const;
  // Every card judged, or the review refused or stopped.
  bool finie() const { return finie_; }
  // The sums so far: cards judged, mistakes, points given up; how many cards in all (-1 unknown).
  int jugees() const { return jugees_; }
  int erreurs() const { return erreurs_; }
  int perdus() const { return perdus_; }
  int adecider() const { return adecider_; }
  // The worker is still at work.
  bool travaille() const { return travaille_; }

  const Jeu& jeu() const { return jeu_; }
  const Echelle& echelle() const { return echelle_; }
  const QPixmap* image(const std::string& fichier) const {
    return images_ ? images_(fichier) : nullptr;
  }

  QLabel* resume;            // decisions reviewed, mistakes, points given up
  QProgressBar* avancement;  // the judging, while it goes on
  PlateauRevue* plateau;     // the small table
  QLabel* commentaire;       // the trick: who leads, who takes it, what was announced
  QLabel* verdict;           // the Expert's verdict on the player's card
  QListWidget* decisions;    // one line a trick, the verdicts in short
  QPushButton *Debut, *Precedent, *Suivant, *Fin;
  QPushButton *Rejouer, *Echanger, *Fermer;

 protected:
  void done(int r) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QSize tailleouverture() const;
  void lance();
  // From the worker: the decisions are known (how many), then one is judged.
  void connues(Verdict v, int n);
  void jugee(const DecisionRevue& d);
  void metresume();
  void metrejouer();
  void metetape();
  void metligne(int etape);
  QString nomcarte(const Carte& c) const;
  QString textefait(const Evenement& e) const;
  QString texteverdict(int etape) const;
  QString textecommentaire(int etape) const;
  QString descriptionplateau(int etape) const;

  Jeu& jeu_;
  Echelle echelle_;
  ImagesCartes images_;
  const Deroulement deroulement_;
  std::vector<EtapeRevue> etapes_;
  Verdict rejeu_;
  Verdict rejouable_;
  std::vector<std::optional<DecisionRevue>> juges_;  // by trick
  int courante_ = 0;
  int jugees_ = 0, erreurs_ = 0, perdus_ = 0, adecider_ = -1;
  Verdict revue_;  // the review's own verdict, once the decisions are known
  bool finie_ = false;
  std::optional<bool> rejouer_;  // a replay asked for: with the hands swapped or not

  std::atomic<bool> arret_{false};
  std::atomic<bool> travaille_{false};
  std::thread travail_;
};

}  // namespace tarvine
