#include "table/reflexion.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

namespace tarvine {

void reflexion(const std::function<void()>& travail) {
  QEventLoop boucle;
  // The end is told to the loop through its own thread's queue, so it is
  // heard even when the work ends before the loop starts.
  std::thread ouvrier([&] {
    travail();
    QMetaObject::invokeMethod(
        &boucle, [&boucle] { boucle.quit(); }, Qt::QueuedConnection);
  });
  boucle.exec();
  ouvrier.join();
}

}  // namespace tarvine
