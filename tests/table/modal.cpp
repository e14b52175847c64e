/*
 * Polls every 10 ms for the active modal window, handles each window object once, records message
 * boxes, then runs the oldest queued action or, with none queued, clicks a message box's default
 * button.
 */
#include "modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

namespace tarvine::test {

Repondeur::Repondeur() {
  minuterie_.setInterval(10);
  connect(&minuterie_, &QTimer::timeout, this, &Repondeur::regarde);
  minuterie_.start();
}

void Repondeur::ensuite(std::function<void(QWidget*)> action) {
  actions_.push_back(std::move(action));
}

// The next modal window of whatever kind uses this up; without that button it stays open.
void Repondeur::boite(QMessageBox::StandardButton bouton) {
  ensuite([this, bouton](QWidget* w) {
    auto* b = qobject_cast<QMessageBox*>(w);
    if (!b) return;
    if (QAbstractButton* bb = b->button(bouton)) bb->click();
  });
}

void Repondeur::regarde() {
  QWidget* w = QApplication::activeModalWidget();
  if (!w || !w->isVisible() || w->property("vu").toBool()) return;
  // The mark stays on the widget, so the same object shown again gets no answer.
  w->setProperty("vu", true);
  if (auto* b = qobject_cast<QMessageBox*>(w)) {
    QStringList boutons;
    for (QAbstractButton* bb : b->buttons()) boutons << bb->text();
    vues.push_back({b->text(), b->windowTitle(), b->icon(), b->pos(), boutons});
  }
  if (!actions_.empty()) {
    auto action = std::move(actions_.front());
    actions_.pop_front();
    // Runs after this tick returns, or not at all if the window is destroyed first.
    QTimer::singleShot(0, w, [action, w] { action(w); });
  } else if (auto* b = qobject_cast<QMessageBox*>(w)) {
    QTimer::singleShot(0, b, [b] {
      if (QAbstractButton* d = b->defaultButton()) d->click();
    });
  }
}

}  // namespace tarvine::test
