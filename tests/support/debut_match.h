#pragma once
// Answering the opening of a match: the new-match dialog's "Commencer la
// partie" (after an optional choice of games and sets), then the box that
// says who leads. The computer may announce on its first turn: unless the
// test says otherwise, its window is closed and any other message box
// answered with its default button, so that the opening never waits.

#include <QAbstractButton>
#include <QDialog>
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
  if (!r.sinon)
    r.sinon = [](QWidget* w) {
      if (auto* b = qobject_cast<QMessageBox*>(w)) {
        if (QAbstractButton* d = b->defaultButton()) d->click();
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->accept();
      }
    };
}

}  // namespace tarvine::test
