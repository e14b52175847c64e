#pragma once
// The computer's announced cards, fanned like a hand, with the points in the
// caption. Built afresh for every announcement and discarded on close.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <string>
#include <vector>

#include "engine/interfaces.h"
#include "ui/echelle.h"

namespace tarvine {

class CacheImages;
class ImageCarte;

class F_annonceordi : public QDialog {
  Q_OBJECT
 public:
  // The pictures lie at these lefts, in twips.
  static constexpr std::array<double, 5> GAUCHES = {0, 480, 960, 1440, 2040};
  // Tall enough for the whole card.
  static constexpr double HAUTEUR = HAUTEUR_CARTE;

  // cartes: the card of each shown place; fichiers: their picture files.
  F_annonceordi(const Echelle& echelle, CacheImages& cache, const std::string& titre, int largeur,
                const std::vector<CarteAnnoncee>& cartes, const std::vector<std::string>& fichiers,
                QWidget* parent);

  std::array<ImageCarte*, 5> carteann{};

 private:
  // Its own copies: the table's cache may be read again, at another pixel
  // ratio, while the window is up.
  std::array<QPixmap, 5> images_;

 protected:
  // Enter closes it, as Escape does: it has no button.
  void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace tarvine
