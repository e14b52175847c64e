// The about window (F12) and the little window of memories opened by the
// hidden word typed on the table.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/remember.h"
#include "fenetre_test.h"
#include "locale/langue.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/apropos.h"
#include "windows/f_remember.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// Types the keys on a widget of the table; F_remember, if it opens, is
// closed with its button and its text noted.
struct Frappe {
  QWidget table;
  QPushButton* bouton;
  QLineEdit* autre;  // a control of another window
  GuetteSouvenir guette{&table};
  QStringList vus;

  Frappe() {
    table.setGeometry(50, 50, 600, 400);
    bouton = new QPushButton("Scores", &table);
    bouton->setGeometry(10, 10, 80, 30);
    table.show();
    autre = new QLineEdit;
    QTimer* t = new QTimer(&table);
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, &table, [this] {
      F_remember* f = guette.fenetre();
      if (f && f->isVisible()) {
        vus << f->Command1->text();
        f->Command1->click();
      }
    });
    t->start();
  }
  ~Frappe() { delete autre; }
  void tape(QWidget* w, const QString& touches, Qt::KeyboardModifiers m = Qt::NoModifier) {
    for (QChar c : touches) QTest::keyClick(w, c.toLatin1(), m);
  }
};

}  // namespace

class AproposTest : public QObject {
  Q_OBJECT
 private slots:
  void apropos_data();
  void apropos();
  void mot_data();
  void mot();
  void surlatable();
};

void AproposTest::apropos_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<QString>("titre");
  QTest::addColumn<QString>("licence");
  QTest::newRow("French") << 0 << "A propos de la tarvine"
                          << "Licence Publique Générale GNU";
  QTest::newRow("English") << 1 << "About Tarvine"
                           << "GNU General Public License";
}

void AproposTest::apropos() {
  QFETCH(int, langue);
  QFETCH(QString, titre);
  QFETCH(QString, licence);
  Table t;
  chargelangue(t.jeu, static_cast<int16_t>(langue));
  QWidget table;
  table.setGeometry(50, 50, 600, 400);
  table.show();
  F_apropos f(t.jeu, &table);
  QCOMPARE(f.windowTitle(), titre);
  QCOMPARE(f.nom->text(), QString("La Tarvine"));
  QCOMPARE(QString(versiontarvine()), QString("1.84"));
  QVERIFY(f.version->text().endsWith("1.84"));
  QVERIFY(f.licence->text().contains(licence));
  QVERIFY(f.licence->text().contains("GPL-3.0-or-later"));
  QVERIFY(f.licence->text().contains("KDE"));
  bool modale = false;
  QPoint centre;
  pendant(f, [&] {
    modale = f.isModal();
    centre = f.frameGeometry().center();
    f.OK->click();
  });
  f.ouvre();
  QVERIFY(modale);
  QVERIFY(f.isHidden());
  // Centred on the table where the desktop lets the game place it.
  if (placelibre()) {
    QVERIFY(qAbs(centre.x() - table.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(centre.y() - table.frameGeometry().center().y()) <= 3);
  }
}

void AproposTest::mot_data() {
  QTest::addColumn<QString>("touches");  // '#' any key that is not a letter
  QTest::addColumn<int>("ouvertures");
  QTest::newRow("the word") << "AMIS" << 1;
  QTest::newRow("small letters") << "amis" << 1;
  QTest::newRow("after other letters") << "tarvAMIS" << 1;
  QTest::newRow("starting again inside the word") << "AMAMIS" << 1;
  QTest::newRow("twice") << "AMISAMIS" << 2;
  QTest::newRow("broken by another key") << "AM#IS" << 0;
  QTest::newRow("three letters") << "AMI" << 0;
  QTest::newRow("backwards") << "SIMA" << 0;
}

void AproposTest::mot() {
  QFETCH(QString, touches);
  QFETCH(int, ouvertures);
  Souvenir s;
  int n = 0;
  for (QChar c : touches) n += s.touche(c == '#' ? U'5' : c.unicode());
  QCOMPARE(n, ouvertures);
}

void AproposTest::surlatable() {
  Frappe f;
  QVERIFY(active(&f.table));
  // Whatever control of the table has the focus, the word counts once a key.
  f.bouton->setFocus();
  f.tape(f.bouton, "amis");
  QCOMPARE(f.guette.ouvertures(), 1);
  QCOMPARE(f.vus, QStringList{"Je me souviens"});
  QVERIFY(f.guette.fenetre()->windowFlags() & Qt::FramelessWindowHint);
  QVERIFY(f.guette.fenetre()->isHidden());
  // And with no control focused: the keys go to the window itself.
  QVERIFY(active(&f.table));
  if (QWidget* w = QApplication::focusWidget()) w->clearFocus();
  QCOMPARE(QApplication::focusWidget(), nullptr);
  f.tape(&f.table, "AMIS");
  QCOMPARE(f.guette.ouvertures(), 2);
  // Letters with Ctrl or Alt held are commands, not the word.
  f.tape(&f.table, "AMIS", Qt::ControlModifier);
  f.tape(&f.table, "AMIS", Qt::AltModifier);
  QCOMPARE(f.guette.ouvertures(), 2);
  // Typed in another window, the word does nothing.
  f.autre->show();
  QVERIFY(active(f.autre));
  f.tape(f.autre, "amis");
  QCOMPARE(f.guette.ouvertures(), 2);
  QCOMPARE(f.autre->text(), QString("amis"));
}

QTEST_MAIN(AproposTest)
#include "aide_apropos_test.moc"
