#pragma once
// The close button of a window while a modal window of the program is open
// over it. Qt drops that request (a blocked window gets no close event), so
// the player could not leave the game from the table until the modal window
// was closed. Under X11 the window manager's request is seen here first and
// handed to demande, later, from the event loop running at the time.

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace tarvine {

class FermetureBloquee : public QAbstractNativeEventFilter {
 public:
  // Watches fenetre from now on, for as long as this object lives.
  FermetureBloquee(QWidget* fenetre, std::function<void()> demande);
  ~FermetureBloquee() override;
  FermetureBloquee(const FermetureBloquee&) = delete;
  FermetureBloquee& operator=(const FermetureBloquee&) = delete;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* resultat) override;

 private:
  QPointer<QWidget> fenetre_;
  std::function<void()> demande_;
  uint32_t protocoles_ = 0, fermer_ = 0;  // the atoms WM_PROTOCOLS, WM_DELETE_WINDOW
};

}  // namespace tarvine
