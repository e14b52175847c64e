#pragma once
// The options dialog: the computer's level, the ways of playing a card, the
// timings, the music, the table skin and the card backs. It shows the game's
// model of the dialog (jeu.options and the three boxes the game reads) and
// hands every change to the game's reactions, then shows the model again.
// Created once, then only hidden and shown.

#include <QDialog>
#include <array>

#include "engine/jeu.h"
#include "ui/echelle.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace tarvine {

class F_Niveaux : public QDialog {
  Q_OBJECT
 public:
  F_Niveaux(Jeu &jeu, const Echelle &echelle, QWidget *parent = nullptr);

  // Opens the dialog modally, reloaded from the file, centred on its parent;
  // returns when OK or Annuler has hidden it.
  void ouvre();

  // Captions and list entries in the current language; the selections stay.
  void mettextes();
  // Every control takes the state of the game's model.
  void affiche();

  QGroupBox *Frame1, *Frame2, *Frame3, *Frame4;
  std::array<QRadioButton *, 4> Option1{};
  QCheckBox *triauto, *auseptoption, *optcinquante, *animcartes, *bdroit, *doubleclique;
  QSlider *tpssept, *Tempsattente;
  QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label10;
  QLabel *auseptattentelabel, *result;
  QComboBox *listemusique, *listefondjeu, *listefondcarte;
  QPushButton *Annuler, *OK;

 public slots:
  // Escape, like the Annuler button: everything goes back to the file.
  void reject() override;

 private:
  void relie();
  // Each list's name for a screen reader: its label and its choice.
  void nommelistes();
  // Runs one of the game's reactions and shows the model again.
  template <typename Reaction>
  void reagit(Reaction reaction);

  Jeu &jeu_;
  Echelle echelle_;
};

}  // namespace tarvine
