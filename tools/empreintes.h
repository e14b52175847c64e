#pragma once
// The list that tells the game which pictures of the game directory are the ones we made:
// for each picture that has a larger counterpart in a set of ECHELLES, its name and the MD5
// of its bytes. A picture the player replaced no longer matches, and the game draws the
// player's own file instead of our larger one.

#include <QString>

namespace tarvine::assets {

inline const char* const EMPREINTES = "empreintes.txt";

// Writes ECHELLES/empreintes.txt in `dossier`, once the pictures are written.
bool faireempreintes(const QString& dossier);

}  // namespace tarvine::assets
