#pragma once
// "Historique": the player's history of deals in charts (the share of deals
// won at each level over time, the points of both sides, the announcements)
// and the last deals in a sortable table, with the export of the whole
// history as CSV. The file is read once each time the window opens; the
// figures come already reduced, so a long history opens as fast as a short one.

#include <QDialog>
#include <functional>
#include <map>

#include "engine/jeu.h"
#include "history/lecture_historique.h"
#include "review/deroulement.h"
#include "ui/echelle.h"
#include "windows/fenetre_historique.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace tarvine {

class F_Historique : public QDialog, public FenetreHistorique {
  Q_OBJECT
 public:
  // chemin: the history file.
  F_Historique(Jeu& jeu, const Echelle& echelle, QString chemin, QWidget* parent = nullptr);

  QDialog* dialogue() override { return this; }
  // Reads the history, centres the window on its parent and shows it modally.
  void ouvre() override;
  // Reads the file again and redraws.
  void recharge();
  // Captions, titles, charts and table in the current language.
  void mettextes() override;

  // Where "Exporter…" writes; by default the player chooses in a file
  // dialog. An empty name: nothing is written.
  std::function<QString()> choisitfichier;

  QChartView *gagnees, *points, *annonces;
  QLabel *titredernieres, *message, *total;
  QTableWidget* dernieres;
  // Under the table: why the selected deal cannot be reviewed, if it cannot.
  QLabel* refus;
  QStackedWidget* pages;  // the charts and table, or the message alone
  QPushButton *revoir, *Exporter, *Fermer;

  const ResumeHistorique& resume() const { return resume_; }

  // Whether the deal of the selected row can be reviewed: its record read
  // and played again (once per opening of the window), Refus::Aucun if so.
  Verdict revisable();
  // Opens the review of the selected deal (Enter, a double click and the
  // button), or tells why it cannot.
  void revoitselection();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  struct DonneVerifiee {
    Verdict verdict;
    Deroulement deroulement;
  };
  const DonneVerifiee* verifiee();
  void suitselection();
  QSize tailleouverture() const;
  void dessine();
  void dessinegagnees();
  void dessinepoints();
  void dessineannonces();
  void remplittable();
  void exporte();
  QChart* nouveau(QChartView* vue, const std::string& titre) const;

  Jeu& jeu_;
  Echelle echelle_;
  QString chemin_;
  ResumeHistorique resume_;
  std::map<qint64, DonneVerifiee> verifiees_;  // by deal, since the file was read
};

}  // namespace tarvine
