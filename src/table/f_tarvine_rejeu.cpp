// A recorded deal played again from the table: the entry point the windows
// call, and the Jeu menu's entries for the last deal of the run.
#include <QApplication>
#include <QDialog>

#include "engine/partie.h"
#include "review/rejeu.h"
#include "review/revue.h"
#include "table/f_tarvine.h"
#include "table/occupe.h"

namespace tarvine {

void F_Tarvine::rejoue(const Deroulement& d, bool echange) {
  // The record may belong to a window closed below: a copy, read back from
  // its text (its form and its pack checked) and played through once as it
  // was recorded before it is dealt.
  Deroulement copie;
  const Verdict v = verifiederoulement(textederoulement(d), copie);
  if (!v) {
    boitemessage(texterefus(jeu_.revue, v), style::OK | style::EXCLAMATION,
                 jeu_.messagesannonces[ANNONCE_TITREERREUR]);
    return;
  }
  const DonneRejouee r = donnerejouee(copie, echange);
  if (occupe_ == 0) {
    appelle([&] {
      if (abandonnematch(jeu_)) rejouedonne(jeu_, r);
    });
    return;
  }
  // From a window over the table, while the call into the game that opened
  // it waits: the player is asked now, the deal is dealt when that call
  // lets it (the end of a deal deals it instead of asking to go on).
  if (!abandonnematch(jeu_)) return;
  jeu_.rejeudemande = r;
  fermefenetres();
}

void F_Tarvine::rejouederniere(bool echange) {
  // As for a new match: refused while the computer thinks.
  const Deroulement* d = dernieredonne ? dernieredonne() : nullptr;
  if (occupe_ || !d) {
    bip();
    return;
  }
  rejoue(*d, echange);
}

void F_Tarvine::fermefenetres() {
  // The last opened first; the help window, which is not modal, stays.
  for (int n = 0; n < 16; ++n) {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == this) return;
    if (auto* d = qobject_cast<QDialog*>(w))
      d->reject();
    else
      w->close();
    if (w->isVisible()) return;
  }
}

}  // namespace tarvine
