#pragma once
// What a screen reader makes of a widget when Qt's own reading is not the
// right one: a label that is an alert, a decoration it should pass over, a
// list named by its label. Each is to be called on a widget just made,
// before anything reads it: Qt keeps the first reading it makes.

class QWidget;

namespace tarvine {

// The widget reads as an alert (a message that comes up by itself); its
// name is its accessible name.
void lecteuralerte(QWidget* w);
// The widget is a piece of a drawing that its neighbour names (the second
// "o" of the infinity sign): the reader passes over it.
void lecteurcache(QWidget* w);
// A drop-down list read by its accessible name (its label and its choice)
// rather than by its choice alone, as Qt reads one on Linux; its value is
// its choice.
void lecteurliste(QWidget* liste);
// Tells the reader that an alert came up (a no-op without a reader).
void annoncealerte(QWidget* w);

}  // namespace tarvine
