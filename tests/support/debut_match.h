#pragma once
// Answering the opening of a match: the new-match dialog's "Commencer la
// partie" (after an optional choice of games and sets), then the box that
// says who leads.

#include <QMessageBox>
#include <QTest>
#include <functional>

#include "support/modal.h"
#include "table/f_debut2.h"

namespace tarvine::test {

inline void repondaudebut(Repondeur& r, std::function<void(F_Debut2&)> choix = {}) {
  r.ensuite([choix](QWidget* w) {
    auto* d = qobject_cast<F_Debut2*>(w);
    QVERIFY(d);
    if (choix) choix(*d);
    d->Command1->click();
  });
  r.boite(QMessageBox::Ok);  // who leads
}

}  // namespace tarvine::test
