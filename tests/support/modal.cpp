#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace tarvine::test {

namespace {
// Closes a window an action left open.
void fermesiouverte(QWidget* w) {
  if (!w->isVisible()) return;
  if (auto* d = qobject_cast<QDialog*>(w))
    d->done(QDialog::Rejected);
  else
    w->hide();
}
}  // namespace

Repondeur::Repondeur(int intervalle) {
  minuterie_.setInterval(intervalle);
  connect(&minuterie_, &QTimer::timeout, this, &Repondeur::regarde);
  minuterie_.start();
}

void Repondeur::ensuite(std::function<void(QWidget*)> action, bool ferme) {
  actions_.push_back({std::move(action), ferme});
}

void Repondeur::boite(QMessageBox::StandardButton bouton) {
  ensuite([bouton](QWidget* w) {
    auto* b = qobject_cast<QMessageBox*>(w);
    if (!b) return;
    if (QAbstractButton* bb = b->button(bouton)) bb->click();
  });
}

// A window shown again is a new window to answer.
bool Repondeur::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::Hide) objet->setProperty("vu", false);
  return false;
}

// The answer is given from a zero timer, so that the watching timer is free
// to fire again in the event loop of any window the answer opens.
void Repondeur::regarde() {
  QWidget* w = QApplication::activeModalWidget();
  if (enattente_ || !w || !w->isVisible()) return;
  const bool vu = w->property("vu").toBool();
  if (vu && !insiste) return;
  if (!vu) {
    w->setProperty("vu", true);
    w->installEventFilter(this);
    if (auto* b = qobject_cast<QMessageBox*>(w)) {
      QStringList boutons;
      for (QAbstractButton* bb : b->buttons()) boutons << bb->text();
      vues.push_back({b->text(), b->windowTitle(), b->icon(), b->pos(), boutons});
    }
  }
  Action action;
  if (!actions_.empty()) {
    action = std::move(actions_.front());
    actions_.pop_front();
  } else if (sinon) {
    action = {sinon, false};
  } else if (qobject_cast<QMessageBox*>(w)) {
    action = {[](QWidget* b) {
                if (QAbstractButton* d = static_cast<QMessageBox*>(b)->defaultButton()) d->click();
              },
              false};
  } else {
    return;
  }
  enattente_ = true;
  QTimer::singleShot(0, this, [this, p = QPointer<QWidget>(w), action] {
    enattente_ = false;
    if (!p) return;
    action.faire(p);
    if (action.ferme && p) fermesiouverte(p);
  });
}

void pendant(QWidget& fenetre, std::function<void()> action) {
  auto* minuterie = new QTimer(&fenetre);
  minuterie->setInterval(5);
  QObject::connect(minuterie, &QTimer::timeout, &fenetre, [minuterie, &fenetre, action] {
    if (!fenetre.isVisible()) return;
    minuterie->stop();
    minuterie->deleteLater();
    action();
    fermesiouverte(&fenetre);
  });
  minuterie->start();
}

bool active(QWidget* fenetre) {
  QWidget* w = fenetre->window();
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    QApplication::setActiveWindow(w);
  else
    w->activateWindow();
  // The window itself: Qt counts a window active while a child of it is
  // (the help window over the table), and the other way round.
  return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

}  // namespace tarvine::test
