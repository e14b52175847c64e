// What a screen reader finds: every control of the table and of every
// window the game opens has a name, the cards are named in the edition's
// language and follow the language switch, and the changes that matter
// (the computer's card, the points, the stock) change the names; the
// "Au Sept !" pause comes up as an alert and its countdown reads in words.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "announcements/sept.h"
#include "engine/hasard_rapide.h"
#include "sound/son_muet.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/pause.h"
#include "windows/frmaide.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

struct Table : test::TableEssai {
  explicit Table(int16_t langue) : TableEssai(langue, 4) {}
};

// The roles of what a player reads or acts on; frames, panes and windows
// are named by what they hold.
bool controle(QAccessible::Role r) {
  switch (r) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Slider:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Graphic:
    case QAccessible::StaticText:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::Table:
      return true;
    default:
      return false;
  }
}

// Every control shown under a window that has no name, as "Label3 (role 41)".
QStringList sansnom(QWidget* fenetre) {
  QStringList fautes;
  std::function<void(QAccessibleInterface*, int)> parcours = [&](QAccessibleInterface* i,
                                                                 int profondeur) {
    if (!i || !i->isValid() || profondeur > 40) return;
    const QAccessible::State etat = i->state();
    if (etat.invisible) return;
    // Qt's own decorations (the message box's icon) are left to Qt.
    const bool qt = i->object() && i->object()->objectName().startsWith("qt_");
    const bool agit =
        !qt && (controle(i->role()) || (etat.focusable && i->role() == QAccessible::Client));
    if (agit && i->text(QAccessible::Name).trimmed().isEmpty()) {
      const QObject* o = i->object();
      fautes << QString("%1 (role %2)")
                    .arg(o ? o->objectName() + " " + o->metaObject()->className() : "?")
                    .arg(int(i->role()));
    }
    for (int k = 0; k < i->childCount(); ++k) parcours(i->child(k), profondeur + 1);
  };
  parcours(QAccessible::queryAccessibleInterface(fenetre), 0);
  return fautes;
}

QString nom(QWidget* w) {
  return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

void commence(Table& t, Repondeur& r) {
  r.sinon = [](QWidget* w) {
    if (w->isVisible()) QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  };
  t.fenetre.demarre();
  t.fenetre.jeu().attentepli = 0;
  QVERIFY(QTest::qWaitFor(
      [&t] {
        const Jeu& j = t.fenetre.jeu();
        return j.donneencours == -1 && j.tourjoueur == -1 && j.gagnantpli == 0 &&
               !QApplication::activeModalWidget() && !pauseencours();
      },
      10000));
}

}  // namespace

class AccessibiliteTest : public QObject {
  Q_OBJECT
 private slots:
  void fenetres_data();
  void fenetres();
  void table();
  void pausesept();
};

void AccessibiliteTest::fenetres_data() {
  QTest::addColumn<int>("langue");
  QTest::newRow("tarvine") << 0;
  QTest::newRow("etarvine") << 1;
}

void AccessibiliteTest::fenetres() {
  QFETCH(int, langue);
  Table t(static_cast<int16_t>(langue));
  F_Tarvine& f = t.fenetre;
  Repondeur r;
  QStringList fautes;
  QStringList vues;
  // Each window is looked at as it opens, then closed.
  const auto regarde = [&](QWidget* w) {
    vues << w->metaObject()->className();
    if (nom(w).trimmed().isEmpty()) fautes << QString(w->metaObject()->className()) + ": no name";
    for (const QString& c : sansnom(w)) fautes << QString(w->metaObject()->className()) + ": " + c;
  };
  r.ensuite([&](QWidget* w) {
    regarde(w);
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  });
  commence(t, r);
  fautes << sansnom(&f);

  const std::vector<std::function<void()>> ouvertures = {
      [&] { f.M_Niveaux->trigger(); },
      [&] { f.Command4->click(); },
      [&] { f.M_Historique->trigger(); },
      [&] {
        f.montrermesplis({"1C.jpg", "4PE.jpg", "8T.jpg", "0.jpg"});
      },
      [&] {
        f.montrersonpli({"6H.jpg", "7P.jpg"});
      },
      [&] {
        f.montrerannonceordi("20 points", 1985, {{1, {5, 'H'}}, {2, {6, 'H'}}});
      },
      [&] { f.apropos->trigger(); },
      [&] { f.boitemessage("?", style::OUI_NON | style::QUESTION, "Tarvine"); },
  };
  for (const auto& ouvre : ouvertures) {
    r.ensuite(
        [&](QWidget* w) {
          regarde(w);
          w->close();
        },
        true);
    ouvre();
    QVERIFY(QTest::qWaitFor([&r] { return r.restantes() == 0; }, 5000));
  }
  // The help window stays beside the table.
  r.sinon = nullptr;  // it would be answered with Enter, which closes it
  f.regle->trigger();
  frmaide* aide = nullptr;
  QVERIFY(QTest::qWaitFor([&aide] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* a = qobject_cast<frmaide*>(w); a && a->isVisible()) aide = a;
    return aide != nullptr;
  }));
  regarde(aide);
  aide->close();

  QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join("\n")));
  QCOMPARE(vues.size(), 10);  // the new-match dialog, the eight above, the help
}

void AccessibiliteTest::table() {
  Table t(0);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  Repondeur r;
  commence(t, r);

  // The hand, the turned-up card and the stock are named in French.
  const QRegularExpression carte(
      "^(Sept|Huit|Neuf|Valet|Dame|Roi|Dix|As) de "
      "(Carreau|Coeur|Pique|Trèfle)$");
  for (int i = 0; i < 5; ++i)
    QVERIFY2(carte.match(nom(f.images[lieujeu(i)])).hasMatch(),
             qPrintable(nom(f.images[lieujeu(i)])));
  QVERIFY(nom(f.images[L_CAtout]).startsWith("Talon : "));
  QCOMPARE(nom(f.images[L_Tas]), QString("Pioche : 21 cartes"));
  QCOMPARE(nom(f.libelles[E_Scorevous]), QString("Vos points : %1").arg(j.pointsjoueur));
  QCOMPARE(QAccessible::queryAccessibleInterface(f.images[L_Tas])->role(), QAccessible::Graphic);

  // A trick played: the points and the stock say what they show.
  QTest::keyClick(f.focusWidget(), Qt::Key_1);
  QTest::keyClick(f.focusWidget(), Qt::Key_Return);
  QVERIFY(QTest::qWaitFor([&j] { return j.gagnantpli == 0 && j.tourjoueur == -1; }, 10000));
  QCOMPARE(nom(f.libelles[E_Scorevous]), QString("Vos points : %1").arg(j.pointsjoueur));
  QCOMPARE(nom(f.libelles[E_Scorelui]), QString("Points de l'ordinateur : %1").arg(j.pointsordi));
  QCOMPARE(nom(f.images[L_Tas]), QString("Pioche : 19 cartes"));
  // The computer's card as it lies on the table, and its place once empty.
  j.table.images[L_carteordi] = {"8P.jpg", true, 3000, 0};
  f.synchronise();
  QCOMPARE(nom(f.images[L_carteordi]), QString("Carte de l'ordinateur : As de Pique"));
  j.table.images[L_carteordi].fichier.clear();
  f.synchronise();
  QCOMPARE(nom(f.images[L_carteordi]), QString("Carte de l'ordinateur : aucune"));

  // The names follow the language switch.
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  const QRegularExpression card(
      "^(Seven|Eight|Nine|Jack|Queen|King|Ten|Ace) of "
      "(Diamonds|Hearts|Spades|Clubs)$");
  for (int i = 0; i < 5; ++i)
    if (!f.images[lieujeu(i)]->isHidden())
      QVERIFY2(card.match(nom(f.images[lieujeu(i)])).hasMatch(),
               qPrintable(nom(f.images[lieujeu(i)])));
  QCOMPARE(nom(f.images[L_Tas]), QString("Stock: 19 cards"));
  QVERIFY(sansnom(&f).isEmpty());
}

void AccessibiliteTest::pausesept() {
  for (int16_t langue : {int16_t(0), int16_t(1)}) {
    Table t(langue);
    F_Tarvine& f = t.fenetre;
    Jeu& j = f.jeu();
    Repondeur r;
    commence(t, r);
    QLabel* message = f.libelles[E_auseptmessage];
    QLabel* compte = f.libelles[E_ausepttiming];
    j.attentesept = 14;
    debutpausesept(j);
    f.synchronise();
    // An alert: a screen reader speaks it as it shows.
    QVERIFY(!message->isHidden());
    QAccessibleInterface* alerte = QAccessible::queryAccessibleInterface(message);
    QCOMPARE(alerte->role(), QAccessible::AlertMessage);
    const QString debut = langue == 0 ? "Au Sept ! Dernière chance d'échanger le sept d'atout"
                                      : "To the 7 ! Last chance to exchange the trump seven";
    QVERIFY2(nom(message).startsWith(debut), qPrintable(nom(message)));
    // The countdown in words, down to its end.
    const QString quatorze = langue == 0 ? "Encore 14 secondes pour échanger le sept d'atout"
                                         : "14 seconds left to exchange the trump seven";
    QCOMPARE(compte->text(), QString("14"));
    QCOMPARE(nom(compte), quatorze);
    const QString un = langue == 0 ? "Encore 1 seconde pour échanger le sept d'atout"
                                   : "1 second left to exchange the trump seven";
    while (j.table.libelles[E_ausepttiming].texte != "1") timer3(j, false);
    f.synchronise();
    QCOMPARE(nom(compte), un);
    arretepausesept(j);
    f.synchronise();
    QVERIFY(message->isHidden() && compte->isHidden());
  }
}

QTEST_MAIN(AccessibiliteTest)
#include "accessibilite_test.moc"
