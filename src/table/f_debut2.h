#pragma once
// The new-match dialog: how many games make a set and how many sets a match.
// Borderless; it closes only through its three buttons.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

#include "engine/interfaces.h"
#include "locale/textes.h"
#include "ui/echelle.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tarvine {

class CacheImages;

class F_Debut2 : public QDialog {
  Q_OBJECT
 public:
  F_Debut2(const Echelle& echelle, CacheImages& cache, QWidget* parent = nullptr);

  void mettextes(const TextesDebut& textes);
  // The table's new zoom, while the dialog is up: placed and drawn again at
  // it, centred on the table again.
  void metechelle(const Echelle& echelle);
  // Its name for a screen reader: it has no title bar to show one.
  void metnom(const std::string& nom);
  // Colour of the frame shape, with the skin.
  void metcadre(QColor couleur);
  // What "Niveaux et Options" and "Quitter" do; quitter returns true when the
  // player confirmed (the program normally ends before it returns).
  std::function<void()> options;
  std::function<bool()> quitter;

  // Shows the dialog modally; the choice, or nothing when it was left by quitting.
  std::optional<ChoixDebut> demande();

  QPushButton* Command1;
  QPushButton* Command2;
  QPushButton* Command3;
  std::array<QRadioButton*, 3> O_nbparties{};
  std::array<QRadioButton*, 3> O_nbmanches{};

 public slots:
  void reject() override;  // Escape does not close it

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void place();
  void centre();
  Echelle echelle_;
  CacheImages& cache_;
  // The aces of the decoration, read at the size they are drawn (a quarter
  // of a card's pixels) for the device pixel ratio they were read at.
  std::array<QPixmap, 4> as_;
  QSize tailleas_;
  qreal dpras_ = 0;
  QColor cadre_{0x00, 0xC0, 0x00};
  QGroupBox* Frame1_;
  QGroupBox* Frame2_;
  bool sortie_ = false;
};

}  // namespace tarvine
