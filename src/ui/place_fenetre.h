#pragma once
// The table's zoom and place on the screen, remembered from one game to the
// next in a small INI file of their own in the game directory (the settings
// file of the game never learns of them).

#include <QPoint>
#include <QString>
#include <optional>

namespace tarvine {

// The file's name, in the game directory.
inline constexpr const char* FICHIER_FENETRE = "tarvine-fenetre.ini";

struct PlaceFenetre {
  double zoom = 1;
  std::optional<QPoint> coin;  // the window's top-left corner, when known
  // The zoom the file holds, when it is a step, whether it fits or not: it is
  // written back unless the player chose another.
  std::optional<double> zoomlu;
};

// What the file says. A missing file, a zoom that is not a number, not a
// step or out of range, gives the first start's zoom; the zoom is never more
// than the most that fits on the screen.
PlaceFenetre lisplace(const QString& fichier, double premier, double maximum);
// Writes them; a file that cannot be written is left alone.
void ecrisplace(const QString& fichier, const PlaceFenetre& place);

}  // namespace tarvine
