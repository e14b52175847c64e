#pragma once
// What the tests of the options dialog and the score sheet share: a settings
// file made to measure and a look at every text of a window (and, from
// support/modal.h, acting on a modal window once it is up).

#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "support/modal.h"

class QWidget;

namespace tarvine::test {

// The bytes of a tarvine.icf holding these values in records 1..21, each
// under a name of its own.
std::string fichierreglages(const std::array<int16_t, 21>& valeurs);

// The value of a record of tarvine.icf in the working directory.
int16_t valeur(int numero);

// Every control of the window, shown or not, whose text is wider or taller
// than the control: "name: text".
QStringList textescoupes(QWidget* fenetre);

}  // namespace tarvine::test
