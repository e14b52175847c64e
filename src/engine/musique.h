#pragma once
// The background music as the game drives it: the menu entry M_Musique with
// its check mark, and Timer1, which starts a piece again once it has ended.
// The music player itself is behind the Son door.

#include "engine/jeu.h"

namespace tarvine {

// (Re)starts the music of the current choixmusique from its beginning:
// "musique1.mid" .. "musique4.mid", or the player's own "musique5.wav".
void lancemusique(Jeu& jeu);
// Stops the music and releases its file.
void arretemusique(Jeu& jeu);

// A click on M_Musique: toggles the check mark, then starts or stops the music.
void cliquemusique(Jeu& jeu);

// Timer1, every ten seconds: a piece that has played to its end starts again
// while the music is on. A player with nothing open (music off, or a file
// that could not be opened) or still playing is left alone.
void timer1(Jeu& jeu);

}  // namespace tarvine
