// The table's close button while a modal window is open over it: the request
// the window manager sends reaches the game, which Qt alone would drop. It
// takes an X server: the test starts one of its own (Xvfb) and runs itself
// again under it; without Xvfb it is skipped.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table/fermeture_bloquee.h"

#ifdef TARVINE_XCB
#include <xcb/xcb.h>
#endif

using namespace tarvine;

namespace {

#ifdef TARVINE_XCB
xcb_atom_t atome(xcb_connection_t* c, const char* nom) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(nom)), nom), nullptr);
  const xcb_atom_t a = r ? r->atom : 0;
  free(r);
  return a;
}

// What the window manager sends when the player presses a window's close button.
void boutonfermer(QWidget& fenetre) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = xcb_window_t(fenetre.winId());
  e.type = atome(c, "WM_PROTOCOLS");
  e.data.data32[0] = atome(c, "WM_DELETE_WINDOW");
  e.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
  xcb_flush(c);
}
#endif

class Fenetre : public QWidget {
 public:
  int fermetures = 0;

 protected:
  void closeEvent(QCloseEvent* e) override {
    ++fermetures;
    e->accept();
  }
};

}  // namespace

class FermetureBloqueeTest : public QObject {
  Q_OBJECT
 private slots:
  void boutonfermersousunemodale();
};

void FermetureBloqueeTest::boutonfermersousunemodale() {
#ifndef TARVINE_XCB
  QSKIP("built without X11");
#else
  Fenetre fenetre;
  fenetre.resize(300, 200);
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
  int demandes = 0;
  FermetureBloquee f(&fenetre, [&] { ++demandes; });

  // A modal window open: the request comes through, once.
  QDialog modale(&fenetre);
  bool vue = false;
  QTimer::singleShot(0, &modale, [&] {
    boutonfermer(fenetre);
    vue = QTest::qWaitFor([&] { return demandes > 0; }, 20000);
    modale.reject();
  });
  modale.exec();
  QVERIFY(vue);
  QCOMPARE(demandes, 1);
  QCOMPARE(fenetre.fermetures, 0);

  // No modal window: the window's own close event, as ever.
  boutonfermer(fenetre);
  QTRY_COMPARE_WITH_TIMEOUT(fenetre.fermetures, 1, 20000);
  QCOMPARE(demandes, 1);
#endif
}

int main(int argc, char** argv) {
#ifdef TARVINE_XCB
  if (!qEnvironmentVariableIsSet("TARVINE_SOUS_XVFB")) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
      std::puts("SKIP: no Xvfb to run the test under X11");
      return 0;
    }
    // Xvfb chooses a free display and writes its number into the pipe.
    int tube[2];
    if (pipe(tube) != 0) return 2;
    const pid_t serveur = fork();
    if (serveur == 0) {
      close(tube[0]);
      const std::string fd = std::to_string(tube[1]);
      const std::string chemin = xvfb.toStdString();
      execl(chemin.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
            "800x600x24", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(tube[1]);
    std::string numero;
    char c;
    while (read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tube[0]);
    int etat = 1;
    if (!numero.empty()) {
      setenv("DISPLAY", (":" + numero).c_str(), 1);
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      setenv("TARVINE_SOUS_XVFB", "1", 1);
      // Qt's X11 platform leaves one buffer of the D-Bus library it talks to
      // the desktop through: not the game's, and not for this test to report.
      const std::string asan = qEnvironmentVariable("ASAN_OPTIONS").toStdString();
      setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
      const pid_t test = fork();
      if (test == 0) {
        execv("/proc/self/exe", argv);
        _exit(127);
      }
      waitpid(test, &etat, 0);
    }
    kill(serveur, SIGTERM);
    waitpid(serveur, nullptr, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 1;
  }
#endif
  QApplication app(argc, argv);
  FermetureBloqueeTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "fermeture_bloquee_test.moc"
