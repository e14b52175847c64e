#pragma once
// Pictures loaded once and kept by file name. Card pictures are decoded
// straight to the size of a card place on screen (times the device pixel
// ratio), so they stay sharp and cost little memory. When the game
// directory's own picture has too few pixels for that size, the smallest
// larger one we ship that has enough is read instead (ui/grandes_images.h).

#include <QPixmap>
#include <QSize>
#include <array>
#include <string>
#include <unordered_map>

#include "table/fond.h"
#include "ui/grandes_images.h"

namespace tarvine {

class CacheImages {
 public:
  CacheImages(QSize carte, qreal dpr) : carte_(carte), dpr_(dpr) {}

  // The picture of a file at card size; nullptr when it cannot be read.
  // Failures are not remembered: the file may be put back.
  const QPixmap* carte(const std::string& fichier);
  // The picture of a file at another size than a card place's (logical
  // pixels), read at that size and not kept: the new-match dialog's aces,
  // drawn at half a card. Null when it cannot be read.
  QPixmap carteataille(const std::string& fichier, QSize taille);
  // What a place showing this file draws: its picture, or, when it cannot be
  // read, a plain card drawn from its name (nullptr for an empty name or a
  // name that is no card).
  const QPixmap* image(const std::string& fichier);
  // Whether a file holds a readable picture, without decoding it.
  static bool lisible(const std::string& fichier);
  // A picture at its own size (a table skin), not cached; null on failure.
  // A picture twice as wide as one of the window's widths is the game's own,
  // made for dense screens, and is drawn at half its size.
  // agrandi: the skin larger still by this factor, to cover a window larger
  // than the table.
  QPixmap fond(const std::string& fichier, std::array<int, 2> largeurs, double agrandi = 1) const;
  // The skin under the table, as fond() at its own size; when an earlier
  // start kept its pixels at exactly the size drawn, they are left in the
  // entry and read from it as the table is painted.
  Fond fondtapis(const std::string& fichier, std::array<int, 2> largeurs) const;

  QSize taillecarte() const { return carte_; }
  // A new zoom and with it a new size of the card places: every card is
  // read again at it, and skins are read at their size times the zoom.
  void metzoom(QSize carte, double zoom);
  // Another device pixel ratio (the window has moved to a screen of another
  // density, or its screen's has changed): every card is read again at it.
  // The pictures handed out before are gone.
  void metdpr(qreal dpr);
  qreal dpr() const { return dpr_; }
  double zoom() const { return zoom_; }
  std::size_t taille() const { return cartes_.size(); }

 private:
  // Device pixels for one pixel of the table at zoom 1.
  double echelle() const { return zoom_ * dpr_; }
  // The picture of a file at `taille` (logical pixels), from the first of
  // its sources fine enough for `echelle` device pixels a pixel of the table.
  QPixmap lis(const std::string& fichier, QSize taille, double echelle) const;
  Fond litfond(const std::string& fichier, std::array<int, 2> largeurs, double agrandi,
               bool engarde) const;
  QSize carte_;
  qreal dpr_;
  double zoom_ = 1;
  std::unordered_map<std::string, QPixmap> cartes_;
  std::unordered_map<std::string, QPixmap> simples_;  // plain cards, by file
  mutable GrandesImages grandes_;
};

}  // namespace tarvine
