#pragma once
// Where the game's windows open: centred on the table.

class QWidget;

namespace tarvine {

// Moves a top-level window so that its frame is centred on the frame of
// another (its size with the title bar once it has been shown, its own size
// before). Does nothing without the other window.
void centresur(QWidget& fenetre, const QWidget* autre);

}  // namespace tarvine
