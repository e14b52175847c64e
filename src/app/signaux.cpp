#include "app/signaux.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace tarvine {

namespace {

// The handler only writes a byte into this pipe; the event loop reads it.
int tube[2] = {-1, -1};

void recu(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = write(tube[1], &c, 1);
}

}  // namespace

void finsursignal(std::function<void()> fin) {
  if (pipe2(tube, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* avis = new QSocketNotifier(tube[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(avis, &QSocketNotifier::activated, avis, [avis, fin = std::move(fin)] {
    char c;
    while (read(tube[0], &c, 1) > 0) {
    }
    avis->setEnabled(false);  // once is enough
    fin();
  });
  struct sigaction sa {};
  sa.sa_handler = recu;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) sigaction(s, &sa, nullptr);
}

}  // namespace tarvine
