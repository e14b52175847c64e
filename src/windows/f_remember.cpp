/*
 * Opens a small frameless modal dialog when the keys typed in one window spell a hidden word.
 * GuetteSouvenir listens through an event filter on the whole application, turns each accepted key
 * press into one character and feeds it to the matcher from engine/remember.h. When the matcher
 * answers true, it creates the F_remember if there is none, counts the opening and runs it
 * modally.
 */
#include "windows/f_remember.h"
#include "ui/centrage.h"
#include "ui/echelle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvine {

F_remember::F_remember(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("F_remember");
  setModal(true);
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setText(
      QString::fromUtf8("<p align=center><b><i>La Tarvine</i></b></p>"
                        "<p align=center>À celles et ceux qui nous ont appris la tarvine,<br>"
                        "un soir d'hiver, au coin d'une table de cuisine,<br>"
                        "et qui comptaient les points sur un bout de papier.</p>"));
  Label1->setTextFormat(Qt::RichText);
  Label1->setWordWrap(true);
  Label1->setFixedWidth(Echelle::courante().pixels(320));
  Command1 = new QPushButton("Je me souviens", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(20, 16, 20, 14);
  l->setSpacing(12);
  l->addWidget(Label1);
  l->addWidget(Command1, 0, Qt::AlignHCenter);
  // The layout holds the dialog at its size hint, so the player cannot resize it.
  l->setSizeConstraint(QLayout::SetFixedSize);
}

void F_remember::paintEvent(QPaintEvent* e) {
  // Without a frame, a thin border keeps the window apart from the table.
  QDialog::paintEvent(e);
  QPainter p(this);
  p.setPen(palette().color(QPalette::Mid));
  // A one-pixel pen draws on the far edge of the rectangle, hence the trim: a window 300 wide gets
  // its border on columns 0 to 299.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void F_remember::ouvre() {
  adjustSize();
  centresur(*this, parentWidget());
  Command1->setFocus();
  exec();
}

GuetteSouvenir::GuetteSouvenir(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
  // On the application, not on the window: a key press is delivered to the focused control, and
  // the window may not see it.
  qApp->installEventFilter(this);
}

GuetteSouvenir::~GuetteSouvenir() {
  // qApp is null if the application object has gone first.
  if (qApp) qApp->removeEventFilter(this);
}

bool GuetteSouvenir::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !objet->isWidgetType()) return false;
  // A key goes first to the control with the focus, then up to its parents:
  // count it once, where it starts, and only on our window.
  auto* w = static_cast<QWidget*>(objet);
  if (w->window() != fenetre_) return false;
  QWidget* premier = QApplication::focusWidget();
  if (!premier) premier = fenetre_;  // no control has the focus: the window has the keys
  if (w != premier) return false;
  const auto* k = static_cast<QKeyEvent*>(e);
  if (k->isAutoRepeat()) return false;
  // A modifier pressed alone is skipped, so Shift in the middle of the word does not disturb the
  // match.
  if (k->key() == Qt::Key_Shift || k->key() == Qt::Key_Control || k->key() == Qt::Key_Alt ||
      k->key() == Qt::Key_Meta || k->key() == Qt::Key_AltGr)
    return false;
  const bool commande = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString texte = k->text();
  // A shortcut, or a key without exactly one UTF-16 unit of text, is still passed on, as U+0000.
  const char32_t c = commande || texte.size() != 1 ? U'\0' : texte.at(0).unicode();
  if (!mot_.touche(c)) return false;
  if (!souvenir_) souvenir_ = new F_remember(fenetre_);
  ++ouvertures_;
  souvenir_->ouvre();
  return true;
}

}  // namespace tarvine
