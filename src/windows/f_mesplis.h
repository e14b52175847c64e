#pragma once
// Every card the player has won in the deal, in the order won: two rows of
// overlapping cards, one column a trick. Built for each look and discarded
// when closed with the window's close box.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "engine/jeu.h"
#include "ui/echelle.h"
#include "windows/f_mesplis_cartes.h"

class QLabel;

namespace tarvine {

class F_mesplis : public QDialog {
  Q_OBJECT
 public:
  F_mesplis(const Jeu& jeu, const Echelle& echelle, ImagesPlis images, QWidget* parent = nullptr);

  // Shows these cards, places beyond them hidden, sized so that the last
  // column fits, centred on the parent; returns when the player closes it.
  void ouvre(const std::vector<std::string>& fichiers);
  // The same, without waiting (the caller runs exec itself).
  void prepare(const std::vector<std::string>& fichiers);

  std::array<QLabel*, 32> Plis{};
  // The file each place shows ("" for a hidden place).
  std::array<std::string, 32> fichiers{};

 private:
  const Textes& textes_;
  Echelle echelle_;
  ImagesPlis images_;
};

}  // namespace tarvine
