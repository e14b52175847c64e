#pragma once
// Where the game's windows open: centred on the table, where the desktop
// lets the game place its windows. A Wayland compositor places every window
// itself (a child of the table over the table) and tells no program where
// its windows are.

class QWidget;

namespace tarvine {

// Whether the game may place its windows on the screen and learn where they
// are: yes on X11 (and Qt's offscreen platform), no on Wayland.
bool placelibre();

// Moves a top-level window so that its frame is centred on the frame of
// another (its size with the title bar once it has been shown, its own size
// before). Does nothing without the other window, or where the desktop
// places the windows itself.
void centresur(QWidget& fenetre, const QWidget* autre);

// The same, then moved back whole onto the other window's screen when that
// leaves part of it off the screen (a window larger than the table).
void centresurecran(QWidget& fenetre, const QWidget* autre);

}  // namespace tarvine
