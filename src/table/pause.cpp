/*
 * Holds its caller for a given time in a nested event loop, while a filter on the application
 * swallows mouse, touch and keyboard input. Timers and painting go on, so other code can run
 * before the call returns.
 */
#include "table/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

namespace tarvine {

namespace {

// A count, not a flag: a pause started by a timer during another must not end the first one's
// state.
int profondeur = 0;

class FiltreSaisie : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::ContextMenu:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

bool pauseencours() { return profondeur > 0; }

void pausebloquante(double secondes) {
  if (secondes <= 0) return;
  const qint64 duree = static_cast<qint64>(secondes * 1000);
  FiltreSaisie filtre;
  QCoreApplication::instance()->installEventFilter(&filtre);
  ++profondeur;
  QElapsedTimer horloge;  // monotonic
  horloge.start();
  QEventLoop boucle;
  QTimer minuterie;
  minuterie.setSingleShot(true);
  minuterie.setTimerType(Qt::PreciseTimer);
  QObject::connect(&minuterie, &QTimer::timeout, &boucle, &QEventLoop::quit);
  // Should the loop wake early, say at 1499 ms of 1500, it is run again for the 1 ms left.
  while (horloge.elapsed() < duree) {
    minuterie.start(static_cast<int>(duree - horloge.elapsed()));
    boucle.exec();
  }
  --profondeur;
  QCoreApplication::instance()->removeEventFilter(&filtre);
}

}  // namespace tarvine
