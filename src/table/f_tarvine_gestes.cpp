// The player's mouse gestures on the hand: dragging a card onto the trick
// place or the turned-up card, clicks and double clicks.
#include <QApplication>

#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/pause.h"
#include "table/tapis.h"

namespace tarvine {

namespace {
int16_t numerobouton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return BOUTON_GAUCHE;
    case Qt::RightButton:
      return BOUTON_DROIT;
    default:
      return 0;
  }
}
}  // namespace

Cible F_Tarvine::cible(QPoint global) const {
  const QPoint p = tapis_->mapFromGlobal(global);
  const ImageCarte* pli = images[L_cartejoueur];
  if (!pli->isHidden() && pli->geometry().contains(p)) return Cible::Cartejoueur;
  const ImageCarte* talon = images[L_CAtout];
  if (!talon->isHidden() && talon->geometry().contains(p)) return Cible::CAtout;
  return Cible::Ailleurs;
}

void F_Tarvine::appui(int lieu, Qt::MouseButton bouton, QPoint global) {
  if (occupe_ || pauseencours()) return;
  if (bouton != Qt::LeftButton || !jeu_.table.mainglissable) return;
  // A left press starts a drag; the card follows the cursor once it moves.
  glisse_ = {lieu - L_Jeu0, global, images[lieu]->mapFromGlobal(global), false};
}

void F_Tarvine::deplacement(int lieu, QPoint global) {
  if (glisse_.slot != lieu - L_Jeu0) return;
  if (!glisse_.commence) {
    if ((global - glisse_.depart).manhattanLength() < QApplication::startDragDistance()) return;
    glisse_.commence = true;
    fantome_->metimage(images[lieu]->image());
    fantome_->raise();
    fantome_->show();
  }
  fantome_->move(tapis_->mapFromGlobal(global) - glisse_.prise);
}

void F_Tarvine::relache(int lieu, Qt::MouseButton bouton, QPoint global, bool clic) {
  const int slot = lieu - L_Jeu0;
  if (glisse_.slot >= 0 && bouton == Qt::LeftButton) {
    // The end of a drag: the left button never counts as a click then.
    const Glisse g = glisse_;
    glisse_ = {};
    dernierbouton_ = BOUTON_GAUCHE;
    fantome_->hide();
    if (g.commence && g.slot == slot) executegeste(gestedepot(cible(global)), slot);
    return;
  }
  if (occupe_ || pauseencours()) return;
  // Every button is recorded: one neither left nor right does nothing, and
  // leaves no stale button for the next click.
  dernierbouton_ = numerobouton(bouton);
  if (clic) executegeste(gesteclic(jeu_, dernierbouton_), slot);
}

void F_Tarvine::doubleclic(int lieu, Qt::MouseButton bouton, QPoint global) {
  if (occupe_ || pauseencours()) return;
  if (bouton == Qt::LeftButton && jeu_.table.mainglissable) {
    // With dragging on, a second left press is a new drag, not a double click.
    appui(lieu, bouton, global);
    return;
  }
  if (numerobouton(bouton) == 0) return;  // a middle or side button does nothing
  executegeste(gestedoubleclic(jeu_, dernierbouton_), lieu - L_Jeu0);
}

}  // namespace tarvine
