/*
 * Picks the window manager's close request out of the raw X11 events when another modal window
 * blocks the watched one, and passes it to the callback. The constructor looks up the two atoms
 * and installs the filter only when both are found; the destructor takes it out. Built without
 * TARVINE_XCB, the filter lets every event through.
 */
#include "table/fermeture_bloquee.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

#ifdef TARVINE_XCB
#include <xcb/xcb.h>
#endif

namespace tarvine {

namespace {

#ifdef TARVINE_XCB
uint32_t atome(xcb_connection_t* connexion, const char* nom) {
  // The 1 asks for an atom that exists already: an unknown name gives 0, as a failed reply does.
  const xcb_intern_atom_cookie_t c =
      xcb_intern_atom(connexion, 1, static_cast<uint16_t>(std::strlen(nom)), nom);
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(connexion, c, nullptr);
  const uint32_t a = r ? r->atom : 0;
  std::free(r);
  return a;
}
#endif

}  // namespace

FermetureBloquee::FermetureBloquee(QWidget* fenetre, std::function<void()> demande)
    : fenetre_(fenetre), demande_(std::move(demande)) {
#ifdef TARVINE_XCB
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  protocoles_ = atome(x11->connection(), "WM_PROTOCOLS");
  fermer_ = atome(x11->connection(), "WM_DELETE_WINDOW");
  if (protocoles_ != 0 && fermer_ != 0)
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

FermetureBloquee::~FermetureBloquee() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FermetureBloquee::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
#ifdef TARVINE_XCB
  if (type != "xcb_generic_event_t" || !fenetre_ || !message) return false;
  const auto* e = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client: 0xA1 is masked to 0x21, the client message.
  if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* m = static_cast<const xcb_client_message_event_t*>(message);
  if (m->format != 32 || m->type != protocoles_ || m->data.data32[0] != fermer_ ||
      m->window != static_cast<xcb_window_t>(fenetre_->winId()))
    return false;
  // Unblocked, the window's own close event does the work.
  QWidget* modale = QApplication::activeModalWidget();
  if (!modale || modale == fenetre_) return false;
  // Run from the event loop, not inside the filter, and dropped if the window is destroyed first.
  QTimer::singleShot(0, fenetre_, demande_);
  return true;
#else
  (void)type;
  (void)message;
  return false;
#endif
}

}  // namespace tarvine
