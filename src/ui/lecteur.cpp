/*
 * Changes what a screen reader gets from chosen widgets by way of a number kept in a dynamic
 * property. Each marking function stores its number on the widget, and the first one also installs
 * a factory with Qt. When Qt later asks for an accessible interface, the factory reads the number
 * and builds the matching class, or returns null so that Qt goes on to its own.
 */
#include "ui/lecteur.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>
#include <QWidget>

namespace tarvine {

namespace {

constexpr char PROPRIETE[] = "tarvineLecteur";
// The values start at 1 because a missing property converts to 0, which must match no reading.
enum Lecture { Alerte = 1, Cache = 2, Liste = 3 };

class InterfaceLecteur : public QAccessibleWidget {
 public:
  InterfaceLecteur(QWidget* w, Lecture lecture)
      : QAccessibleWidget(w, lecture == Alerte ? QAccessible::AlertMessage : QAccessible::NoRole),
        lecture_(lecture) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // Only the reported state changes; the widget itself stays drawn.
    if (lecture_ == Cache) s.invisible = true;
    return s;
  }

 private:
  Lecture lecture_;
};

// The list's name is its accessible name, its value its choice; it opens
// as Qt's own list does.
class InterfaceListe : public QAccessibleWidget {
 public:
  explicit InterfaceListe(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}
  QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return liste()->currentText();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    return {showMenuAction(), pressAction(), setFocusAction()};
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction())
      liste()->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet) {
  if (!objet || !objet->isWidgetType()) return nullptr;
  const int lecture = objet->property(PROPRIETE).toInt();
  // A widget marked Liste that is not a QComboBox falls through to the next test and gets null.
  if (lecture == Liste)
    if (auto* liste = qobject_cast<QComboBox*>(objet)) return new InterfaceListe(liste);
  if (lecture != Alerte && lecture != Cache) return nullptr;
  return new InterfaceLecteur(static_cast<QWidget*>(objet), static_cast<Lecture>(lecture));
}

void marque(QWidget* w, Lecture lecture) {
  // A static initialiser runs once, so the factory is installed a single time however many widgets
  // are marked.
  static const bool installee = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installee;
  w->setProperty(PROPRIETE, static_cast<int>(lecture));
}

}  // namespace

void lecteuralerte(QWidget* w) { marque(w, Alerte); }

void lecteurcache(QWidget* w) { marque(w, Cache); }

void lecteurliste(QWidget* liste) { marque(liste, Liste); }

void annoncealerte(QWidget* w) {
  QAccessibleEvent e(w, QAccessible::Alert);
  QAccessible::updateAccessibility(&e);
}

}  // namespace tarvine
