#pragma once
// What the tests of the options dialog and the score sheet share: acting on a
// modal window once it is up, a settings file made to measure, and a look at
// every text of a window.

#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QWidget;

namespace tarvine::test {

// Runs the action as soon as the window is shown (by the exec that follows).
// The action should close it; if it does not, the window is closed after it
// so that a failing test cannot hang.
void pendant(QWidget& fenetre, std::function<void()> action);

// The bytes of a tarvine.icf holding these values in records 1..21, each
// under a name of its own.
std::string fichierreglages(const std::array<int16_t, 21>& valeurs);

// The value of a record of tarvine.icf in the working directory.
int16_t valeur(int numero);

// Every control of the window, shown or not, whose text is wider or taller
// than the control: "name: text".
QStringList textescoupes(QWidget* fenetre);

}  // namespace tarvine::test
