#pragma once
// The score sheet: the match in progress above, the lifetime statistics
// below, under a title in a rounded frame. It shows the game's sheet
// (jeu.feuille) and is hidden, not destroyed, by its OK button.

#include <QDialog>
#include <functional>

#include "engine/jeu.h"
#include "ui/echelle.h"

class QLabel;
class QPushButton;

namespace tarvine {

class F_Score : public QDialog {
  Q_OBJECT
 public:
  F_Score(Jeu &jeu, const Echelle &echelle, QWidget *parent = nullptr);

  // Fills the sheet from the game's, centres it on its parent and shows it
  // modally until OK hides it.
  void ouvre();

  // Captions in the current language.
  void mettextes();
  // The title and the thirteen numbers of the game's sheet.
  void remplit();

  QLabel *SC_titre;
  QLabel *SC_scorevous, *SC_scorelui;
  QLabel *SC_nbpartiesvous, *SC_nbpartieslui, *SC_nbparties;
  QLabel *SC_nbmanchesvous, *SC_nbmancheslui, *SC_nbmanches;
  QLabel *partiesmoi, *partieslui, *manchesmoi, *mancheslui;
  QLabel *matchmoi, *matchlui, *meilleurscoremoi, *meilleurscorelui;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
  QLabel *Label16, *Label17, *Label18, *Label19, *Label20;
  QPushButton *Command1;
  // Side by side above OK: the player's history, and the review of the deal
  // just ended (greyed while there is none: revoir->setEnabled).
  QPushButton *historique, *revoir;
  std::function<void()> ouvrehistorique, ouvrerevue;

 protected:
  void paintEvent(QPaintEvent *) override;

 private:
  // The title's font, made smaller for a text too long for its line.
  void ajustetitre();
  // Each number's name for a screen reader: its row, its column, itself.
  void nommecases();

  Jeu &jeu_;
  Echelle echelle_;
};

}  // namespace tarvine
