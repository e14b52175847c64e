#pragma once
// Answering the modal windows a test opens: a watcher that acts on each
// modal window as it appears, in order.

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
  Repondeur();
  // The next modal window gets this action.
  void ensuite(std::function<void(QWidget*)> action);
  // The next message box is answered with the button of this text (or its
  // standard button), and recorded.
  void boite(QMessageBox::StandardButton bouton);
  // Message boxes beyond the queued actions are answered with their default button.
  std::vector<BoiteVue> vues;
  int restantes() const { return static_cast<int>(actions_.size()); }

 private:
  void regarde();
  QTimer minuterie_;
  std::deque<std::function<void(QWidget*)>> actions_;
};

}  // namespace tarvine::test
