#pragma once
// Qt's platform: the one the game asks for, and what becomes of the game when
// the display breaks down under it.

#include <functional>

namespace tarvine {

// Before the application is made. Qt's Wayland platform asked for by the
// environment (QT_QPA_PLATFORM=wayland) falls back to X11 when there is no
// compositor to reach and an X display is there (XWayland, an X session):
// Qt tries the platforms of a list in turn.
void platesformes();

// Qt ends the program on a fatal error: no display it can open, a
// compositor gone while the game runs. Then `fin` runs first (the deals
// handed to the history written), and the program ends with status 1 and
// Qt's message rather than an abort.
void finsurfatale(std::function<void()> fin);

}  // namespace tarvine
