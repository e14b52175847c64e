// Playing from the keyboard. The keys move a focus over the five cards of
// the hand and turn into the same gestures as the mouse's:
//   Left, Right, Home, End, 1 to 5   choose a card of the hand
//   Enter, Space                     play it (as a drop on the trick place)
//   Up, Down                         raise or lower it for an announcement;
//                                    Up starts the selection
//   N                                "Annoncer..."
//   E                                offer the trump seven for the turned-up card
//   Escape                           end the "Au Sept !" pause
//   Tab                              the buttons; Enter or Space presses one
// The card with the focus is always framed; a mouse press on the table takes
// the focus from the hand, and the next key of the hand gives it back to
// the card it was on, framed, before any key plays or raises a card.
// None of them is a letter of the table's hidden word, nor any menu's key.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "announcements/annonces_joueur.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/pause.h"
#include "table/tapis.h"

namespace tarvine {

namespace {

bool visible(const ImageCarte* im) { return !im->isHidden(); }

}  // namespace

bool F_Tarvine::focusdanslamain() const {
  const QWidget* f = focusWidget();
  if (f == tapis_) return true;
  for (int i = 0; i < 5; ++i)
    if (f == images[lieujeu(i)]) return true;
  return false;
}

void F_Tarvine::choisitslot(int slot) {
  slotclavier_ = slot;
  // Only the keyboard's card is on the Tab road: Tab leaves the hand for the
  // buttons in one step.
  for (int i = 0; i < 5; ++i)
    images[lieujeu(i)]->setFocusPolicy(i == slot ? Qt::TabFocus : Qt::NoFocus);
  ImageCarte* im = images[lieujeu(slot)];
  if (visible(im) && !im->hasFocus()) im->setFocus(Qt::OtherFocusReason);
}

void F_Tarvine::gardefocus(bool danslamain) {
  if (!danslamain) return;
  // The keyboard's card is about to be played or the hand was drawn again:
  // the nearest card the table model shows takes the focus, or the table
  // until one comes back. (The focus goes straight there: a card hidden
  // with the focus would hand it to "Annoncer..." on the way.)
  for (int d = 0; d < 5; ++d)
    for (int slot : {slotclavier_ - d, slotclavier_ + d})
      if (slot >= 0 && slot < 5 && jeu_.table.images[lieujeu(slot)].visible &&
          visible(images[lieujeu(slot)])) {
        choisitslot(slot);
        return;
      }
  if (!tapis_->hasFocus()) tapis_->setFocus(Qt::OtherFocusReason);
}

void F_Tarvine::modeclavier(bool clavier) {
  if (!clavier && focusdanslamain()) {
    // The mouse: the frame goes until the next key of the hand.
    if (QWidget* f = focusWidget()) f->clearFocus();
  }
  modeclavier_ = clavier;
}

void F_Tarvine::ordretabulation() {
  // The hand, then the buttons from the most used.
  QWidget* ordre[] = {images[lieujeu(0)], images[lieujeu(1)],
                      images[lieujeu(2)], images[lieujeu(3)],
                      images[lieujeu(4)], Command3,
                      annulesept,         Command4,
                      Command1,           Command2};
  for (size_t i = 1; i < std::size(ordre); ++i) setTabOrder(ordre[i - 1], ordre[i]);
  choisitslot(0);
  tapis_->setFocus(Qt::OtherFocusReason);
}

bool F_Tarvine::clavierdanslamain(const QKeyEvent& k) {
  int slot = slotclavier_;
  // A key that acts on the keyboard's card first brings the focus, and the
  // frame, back to it when the card is not framed.
  ImageCarte* choisie = images[lieujeu(slot)];
  if (!(visible(choisie) && focusWidget() == choisie)) {
    switch (k.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Space:
      case Qt::Key_Up:
      case Qt::Key_Down:
        gardefocus(true);
        return true;
      default:
        break;
    }
  }
  const auto cherche = [&](int depart, int pas) {
    for (int i = depart; i >= 0 && i < 5; i += pas)
      if (visible(images[lieujeu(i)])) return i;
    return -1;
  };
  switch (k.key()) {
    case Qt::Key_Left:
      slot = cherche(slot - 1, -1);
      break;
    case Qt::Key_Right:
      slot = cherche(slot + 1, 1);
      break;
    case Qt::Key_Home:
      slot = cherche(0, 1);
      break;
    case Qt::Key_End:
      slot = cherche(4, -1);
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (visible(images[lieujeu(slot)])) executegeste(Geste::Jouer, slot);
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Up raises a card into the announcement, starting the selection if
      // need be; Down lowers it back.
      const bool haut = k.key() == Qt::Key_Up;
      if (!visible(images[lieujeu(slot)])) return true;
      if (jeu_.modeannonce == 0) {
        if (haut && Command3->isVisible() && Command3->isEnabled())
          appelle([this, slot] {
            annoncejoueur(jeu_, true);
            basculeselection(jeu_, slot);
          });
        return true;
      }
      const bool levee = jeu_.selectionannonce[slot] == -1;
      if (levee != haut) executegeste(Geste::Basculer, slot);
      return true;
    }
    default:
      return false;
  }
  if (slot >= 0) choisitslot(slot);
  return true;
}

bool F_Tarvine::clavier(const QKeyEvent& k) {
  // The keypad's digits and Enter count as the others; any other modifier
  // leaves the key to the menus and shortcuts.
  if (k.modifiers() & ~Qt::KeypadModifier) return false;
  if (occupe_ || pauseencours()) return false;
  const int touche = k.key();
  if (touche >= Qt::Key_1 && touche <= Qt::Key_5) {
    const int slot = touche - Qt::Key_1;
    if (visible(images[lieujeu(slot)])) choisitslot(slot);
    return true;
  }
  switch (touche) {
    case Qt::Key_N:
      if (Command3->isVisible() && Command3->isEnabled()) Command3->click();
      return true;
    case Qt::Key_E: {
      // The trump seven wherever it is in the hand; without it, the
      // keyboard's card, which the exchange turns down as a drop would.
      int slot = slotclavier_;
      for (int i = 0; i < 5; ++i)
        if (jeu_.mainjoueur[i] == Carte{1, jeu_.atout()}) slot = i;
      executegeste(Geste::Echanger, slot);
      return true;
    }
    case Qt::Key_Escape:
      if (annulesept->isVisible()) annulesept->click();
      return true;
    default:
      break;
  }
  QWidget* focus = focusWidget();
  if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && focus && !focusdanslamain()) {
    // Enter presses the table's button that has the focus, as Space does.
    if (auto* b = qobject_cast<QPushButton*>(focus); b && b->isVisible()) {
      b->click();
      return true;
    }
  }
  // With no control focused (after a mouse press) the keys go to the hand.
  return (!focus || focusdanslamain()) && clavierdanslamain(k);
}

}  // namespace tarvine
