#pragma once
// Answering the modal windows a test opens: a watcher that acts on each
// modal window as it appears, in order, and an action on one window once it
// is shown.

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <vector>

namespace tarvine::test {

// What was seen of a message box.
struct BoiteVue {
  QString texte, titre;
  QMessageBox::Icon icone;
  QPoint place;
  QStringList boutons;
};

class Repondeur : public QObject {
 public:
  // intervalle: how often, in milliseconds, it looks for a new modal window.
  explicit Repondeur(int intervalle = 10);
  // The next modal window gets this action. With ferme, a dialog the action
  // left open is closed after it, so that a failing test cannot hang.
  void ensuite(std::function<void(QWidget*)> action, bool ferme = false);
  // The next message box is answered with this standard button, and recorded.
  void boite(QMessageBox::StandardButton bouton);
  // What a window gets beyond the queued actions; when unset, a message box
  // is answered with its default button.
  std::function<void(QWidget*)> sinon;
  // A window still up after its answer is answered again (random answers may
  // leave it up); otherwise a window is answered once each time it is shown.
  bool insiste = false;
  std::vector<BoiteVue> vues;
  int restantes() const { return static_cast<int>(actions_.size()); }

 private:
  struct Action {
    std::function<void(QWidget*)> faire;
    bool ferme;
  };
  void regarde();
  bool eventFilter(QObject* objet, QEvent* e) override;
  QTimer minuterie_;
  std::deque<Action> actions_;
  bool enattente_ = false;
};

// Runs the action as soon as the window is shown (by the exec that follows).
// The action should close it; if it does not, the window is closed after it
// so that a failing test cannot hang.
void pendant(QWidget& fenetre, std::function<void()> action);

// Makes the window the active one, as the player's click on it does, and
// waits until it is. A Wayland compositor gives the focus only to what the
// player points at (and the tests' headless one to nothing): there the
// window gets the activation the compositor would send it.
bool active(QWidget* fenetre);

}  // namespace tarvine::test
