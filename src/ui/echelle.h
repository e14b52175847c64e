#pragma once
// Twips to pixels at the screen's logical resolution: 1440 twips an inch,
// so 15 twips a pixel at 96 dpi.

#include <QRect>
#include <cmath>

#include "engine/dimensions.h"

namespace tarvine {

class Echelle {
 public:
  explicit Echelle(double ppp = 96) : tpp_(1440.0 / (ppp > 0 ? ppp : 96)) {}
  // From the primary screen's logical dpi.
  static Echelle ecran();

  double twipsparpixel() const { return tpp_; }
  int px(double twips) const { return static_cast<int>(std::lround(twips / tpp_)); }
  // A rectangle whose edges are rounded, so that neighbours share them.
  QRect rect(double gauche, double haut, double largeur, double hauteur) const {
    const int g = px(gauche), h = px(haut);
    return QRect(g, h, px(gauche + largeur) - g, px(haut + hauteur) - h);
  }
  QRect carte(double gauche, double haut) const {
    return rect(gauche, haut, LARGEUR_CARTE, HAUTEUR_CARTE);
  }

 private:
  double tpp_;
};

}  // namespace tarvine
