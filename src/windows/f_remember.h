#pragma once
// A small borderless window of memories, with one button that hides it. It
// opens when the player types the hidden word on the table.

#include <QDialog>
#include <QPointer>

#include "engine/remember.h"

class QLabel;
class QPushButton;

namespace tarvine {

class F_remember : public QDialog {
  Q_OBJECT
 public:
  explicit F_remember(QWidget* parent = nullptr);

  // Centred on the parent; returns when the button hides it.
  void ouvre();

  QLabel* Label1;
  QPushButton* Command1;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Watches the keys typed on a window (whatever control of it has the focus)
// and opens F_remember over it when they spell the hidden word.
class GuetteSouvenir : public QObject {
  Q_OBJECT
 public:
  explicit GuetteSouvenir(QWidget* fenetre);
  ~GuetteSouvenir() override;

  // How many times the window was opened.
  int ouvertures() const { return ouvertures_; }
  F_remember* fenetre() const { return souvenir_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QWidget* fenetre_;
  Souvenir mot_;
  QPointer<F_remember> souvenir_;
  int ouvertures_ = 0;
};

}  // namespace tarvine
