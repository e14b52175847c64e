#pragma once
// The game's fonts: each named face where it exists, else a font of the same
// width, so that texts fill their places as they should.

#include <QFont>

namespace tarvine {

enum class Famille {
  sans,       // Arial, else a font of its width, DejaVu Sans Condensed last
  sanslarge,  // the same, DejaVu Sans last: the help window's title
  serif,      // Times New Roman, else a font of its width: the score sheet's title
  symboles,   // DejaVu Sans: the suits' signs drawn on the help window
  carte,      // DejaVu Sans, else a plain sans-serif: a card drawn plain
};

// A font of the family with no size set.
QFont famille(Famille f);
QFont police(double points, bool gras = false, bool italique = false, Famille f = Famille::sans);

}  // namespace tarvine
