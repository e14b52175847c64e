#pragma once
// Twips to pixels at the screen's logical resolution and the table's zoom:
// 1440 twips an inch, so 15 twips a pixel at 96 dpi and zoom 1. Every place,
// size, font and stroke of every window goes through it; Qt multiplies by
// the device pixel ratio afterwards.

#include <QFont>
#include <QRect>
#include <cmath>

#include "engine/dimensions.h"
#include "ui/polices.h"

namespace tarvine {

// The zooms the player can choose, in steps.
constexpr double ZOOM_MIN = 1.0;
constexpr double ZOOM_MAX = 4.0;
constexpr double ZOOM_PAS = 0.25;

class Echelle {
 public:
  explicit Echelle(double ppp = 96, double zoom = 1)
      : tpp_(1440.0 / (ppp > 0 ? ppp : 96)), zoom_(zoombon(zoom)) {}
  // From the primary screen's logical dpi.
  static Echelle ecran(double zoom = 1);
  // The scale the windows are made at now; the table sets it.
  static const Echelle& courante();
  static void metcourante(const Echelle& e);
  // A zoom within the steps: rounded to a step and kept between the bounds
  // (zoom 1 for what is not a number).
  static double zoombon(double zoom);

  double zoom() const { return zoom_; }
  double ppp() const { return 1440.0 / tpp_; }
  // Twips in a pixel on screen, at the zoom.
  double twipsparpixel() const { return tpp_ / zoom_; }
  int px(double twips) const { return static_cast<int>(std::lround(twips * zoom_ / tpp_)); }
  // A length given in pixels at zoom 1 (a margin, a stroke, an offset).
  int pixels(double p) const { return static_cast<int>(std::lround(p * zoom_)); }
  double reel(double p) const { return p * zoom_; }
  QPoint point(int x, int y) const { return QPoint(pixels(x), pixels(y)); }
  // A font of the game at this zoom.
  QFont police(double points, bool gras = false, bool italique = false,
               Famille f = Famille::sans) const {
    return tarvine::police(points * zoom_, gras, italique, f);
  }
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
  double zoom_;
};

}  // namespace tarvine
