#pragma once
// The about window: the game's name, its version and its licence, in the
// current language. Modal, made for each look.

#include <QDialog>

#include "engine/jeu.h"

class QLabel;
class QPushButton;

namespace tarvine {

// The game's version, as the build knows it ("1.84").
const char* versiontarvine();

class F_apropos : public QDialog {
  Q_OBJECT
 public:
  F_apropos(const Jeu& jeu, QWidget* parent = nullptr);

  // Centred on the parent; returns when OK is pressed.
  void ouvre();

  QLabel* nom;
  QLabel* version;
  QLabel* licence;
  QPushButton* OK;
};

}  // namespace tarvine
