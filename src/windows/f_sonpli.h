#pragma once
// The computer's last trick: its two cards side by side, with an OK button
// over their lower part. Made once, then only hidden and shown.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "engine/jeu.h"
#include "ui/echelle.h"
#include "windows/f_mesplis_cartes.h"

class QLabel;
class QPushButton;

namespace tarvine {

class F_sonpli : public QDialog {
  Q_OBJECT
 public:
  F_sonpli(const Jeu& jeu, const Echelle& echelle, ImagesPlis images, QWidget* parent = nullptr);

  // Shows the two cards (the last stored first), centred on the parent, and
  // returns when OK hides the window.
  void ouvre(const std::vector<std::string>& fichiers);
  void prepare(const std::vector<std::string>& fichiers);
  // Caption in the current language.
  void mettextes();

  std::array<QLabel*, 2> Plis{};
  std::array<std::string, 2> fichiers{};
  QPushButton* Command1;

 private:
  const Jeu& jeu_;
  ImagesPlis images_;
};

}  // namespace tarvine
