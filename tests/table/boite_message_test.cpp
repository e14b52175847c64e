// The positioned message box: its place over the main window, its buttons
// and icon by style number, and what it returns.
#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QProxyStyle>
#include <QTest>
#include <QWindow>

#include "engine/interfaces.h"
#include "support/modal.h"
#include "ui/centrage.h"
#include "windows/boite_message.h"

using namespace tarvine;
using tarvine::test::Repondeur;

// Each case that shows a box arms a Repondeur first and then calls boitemessage, whose result is
// the answer, so the click has to be arranged before the call. The Repondeur's vues then hold what
// was on screen, read once the box is gone. The last slot shows nothing: it inspects boxes filled
// by prepareboite under a style set for the whole application. Qt Test runs the slots in the order
// declared here, and that style is not put back, so a slot added after it would run with it.
class BoiteMessageTest : public QObject {
  Q_OBJECT
 private slots:
  void place_data();
  void place();
  void boutons_data();
  void boutons();
  void lignes();
  void boutonssansimages();
};

namespace {
// A desktop theme that puts its pictures on the buttons of dialogs.
class StyleAvecImages : public QProxyStyle {
 public:
  int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w,
                QStyleHintReturn* r) const override {
    // Only this hint is forced; the others go to the base style, so the boxes differ from ordinary
    // ones in button pictures alone.
    if (h == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(h, o, w, r);
  }
};
}  // namespace

void BoiteMessageTest::place_data() {
  QTest::addColumn<QPoint>("fenetre");
  QTest::newRow("at the origin") << QPoint(0, 0);
  QTest::newRow("moved") << QPoint(300, 120);
}

void BoiteMessageTest::place() {
  QFETCH(QPoint, fenetre);
  QMainWindow principale;
  principale.resize(600, 450);
  principale.move(fenetre);
  principale.show();
  QVERIFY(QTest::qWaitForWindowExposed(&principale));
  Repondeur r;
  QWindow* parent = nullptr;
  // The parent is read while the box is open, since its window handle is gone once it closes. The
  // click on OK is what ends the box.
  r.ensuite([&](QWidget* boite) {
    parent = boite->windowHandle()->transientParent();
    static_cast<QMessageBox*>(boite)->button(QMessageBox::Ok)->click();
  });
  boitemessage(&principale, "Texte", style::OK, "Tarvine", 0);
  QCOMPARE(r.vues.size(), std::size_t(1));
  // A child of the window on every desktop; where the compositor places it
  // (Wayland), placed by it alone.
  QCOMPARE(parent, principale.windowHandle());
  // Measured from the window's actual frame, not from fenetre, as the desktop may shift the
  // window. With the frame at (300, 120) the box belongs at (480, 290).
  if (placelibre())
    QCOMPARE(r.vues[0].place, principale.frameGeometry().topLeft() + QPoint(180, 170));
}

// Four columns in a row are int, so values given in the wrong order would still compile.
void BoiteMessageTest::boutons_data() {
  QTest::addColumn<int>("style");
  QTest::addColumn<int>("clic");
  QTest::addColumn<int>("attendu");
  QTest::addColumn<int>("icone");
  QTest::addColumn<QStringList>("textes");
  const QStringList ok{"OK"}, okannuler{"OK", "Annuler"}, ouinon{"&Oui", "&Non"};
  QTest::newRow("0 OK") << 0 << int(QMessageBox::Ok) << 1 << int(QMessageBox::NoIcon) << ok;
  QTest::newRow("4 Yes") << 4 << int(QMessageBox::Yes) << 6 << int(QMessageBox::NoIcon) << ouinon;
  QTest::newRow("4 No") << 4 << int(QMessageBox::No) << 7 << int(QMessageBox::NoIcon) << ouinon;
  QTest::newRow("16 critical") << 16 << int(QMessageBox::Ok) << 1 << int(QMessageBox::Critical)
                               << ok;
  // The style number is a sum: 49 is 48 for the warning icon plus 1 for OK and Cancel, as 52 is 48
  // plus 4 for Yes and No.
  QTest::newRow("49 OK") << 49 << int(QMessageBox::Ok) << 1 << int(QMessageBox::Warning)
                         << okannuler;
  QTest::newRow("49 Cancel") << 49 << int(QMessageBox::Cancel) << 2 << int(QMessageBox::Warning)
                             << okannuler;
  QTest::newRow("52 No") << 52 << int(QMessageBox::No) << 7 << int(QMessageBox::Warning) << ouinon;
  QTest::newRow("64 info") << 64 << int(QMessageBox::Ok) << 1 << int(QMessageBox::Information)
                           << ok;
}

void BoiteMessageTest::boutons() {
  QFETCH(int, style);
  QFETCH(int, clic);
  QFETCH(int, attendu);
  QFETCH(int, icone);
  QFETCH(QStringList, textes);
  Repondeur r;
  r.boite(QMessageBox::StandardButton(clic));
  QCOMPARE(boitemessage(nullptr, "Question ?", style, "Tarvine", 0), attendu);
  // A failed QCOMPARE leaves the function, so vues[0] below is read only when it exists.
  QCOMPARE(r.vues.size(), std::size_t(1));
  QCOMPARE(int(r.vues[0].icone), icone);
  QStringList vus = r.vues[0].boutons;
  // Button order varies with the platform, so both lists are sorted: OK, Annuler becomes Annuler,
  // OK on each side.
  vus.sort();
  textes.sort();
  QCOMPARE(vus, textes);
  QCOMPARE(r.vues[0].titre, QString("Tarvine"));
}

void BoiteMessageTest::lignes() {
  // The game's texts break lines with CR LF; English boxes keep Qt's button texts.
  Repondeur r;
  r.boite(QMessageBox::Cancel);
  QCOMPARE(boitemessage(nullptr, "Une\r\nDeux", 49, "Quit ?", 1), 2);
  QCOMPARE(r.vues[0].texte, QString("Une\nDeux"));
  QVERIFY(r.vues[0].boutons.contains("Cancel"));
}

void BoiteMessageTest::boutonssansimages() {
  // Plain buttons whatever the desktop theme puts on them.
  QApplication::setStyle(new StyleAvecImages);
  for (int style : {0, 4, 49, 52}) {
    for (int16_t langue : {int16_t(0), int16_t(1)}) {
      QMessageBox boite;
      prepareboite(boite, "Question ?", style, "Tarvine", langue);
      // Without a button the loop below would check nothing and pass.
      QVERIFY(!boite.buttons().isEmpty());
      for (QAbstractButton* b : boite.buttons())
        QVERIFY2(b->icon().isNull(), qPrintable(b->text()));
    }
  }
  // The theme does put pictures on other buttons.
  QMessageBox temoin;
  // This box skips prepareboite. If its button had no picture either, the checks above would prove
  // nothing.
  temoin.setStandardButtons(QMessageBox::Ok);
  QVERIFY(!temoin.button(QMessageBox::Ok)->icon().isNull());
}

QTEST_MAIN(BoiteMessageTest)
#include "boite_message_test.moc"
