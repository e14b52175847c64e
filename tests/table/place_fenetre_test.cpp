// The file of the table's zoom and place: whatever it holds, the zoom read is
// a step between 1 and the most that fits on the screen.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/place_fenetre.h"

using namespace tarvine;

class PlaceFenetreTest : public QObject {
  Q_OBJECT
 private slots:
  void lecture_data();
  void lecture();
  void allerretour();
};

void PlaceFenetreTest::lecture_data() {
  QTest::addColumn<QByteArray>("contenu");  // "-" for no file at all
  QTest::addColumn<double>("maximum");
  QTest::addColumn<double>("zoom");
  QTest::addColumn<bool>("coin");
  QTest::addColumn<double>("lu");  // the file's own zoom, kept when it does not fit; 0 for none
  // The first start's zoom is 1.75 throughout.
  QTest::newRow("missing") << QByteArray("-") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("empty") << QByteArray() << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("binary") << QByteArray("\x00\xff\xfe[\x01=\n\x80", 8) << 4.0 << 1.75 << false
                          << 0.0;
  QTest::newRow("words") << QByteArray("[fenetre]\nzoom=grand\nx=a\ny=b\n") << 4.0 << 1.75 << false
                         << 0.0;
  QTest::newRow("nan") << QByteArray("[fenetre]\nzoom=nan\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("inf") << QByteArray("[fenetre]\nzoom=inf\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("zero") << QByteArray("[fenetre]\nzoom=0\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("negative") << QByteArray("[fenetre]\nzoom=-2\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("too large") << QByteArray("[fenetre]\nzoom=99\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("not a step") << QByteArray("[fenetre]\nzoom=1.3\n") << 4.0 << 1.75 << false << 0.0;
  QTest::newRow("a step") << QByteArray("[fenetre]\nzoom=2.5\nx=10\ny=20\n") << 4.0 << 2.5 << true
                          << 2.5;
  QTest::newRow("more than fits") << QByteArray("[fenetre]\nzoom=3\n") << 1.5 << 1.5 << false
                                  << 3.0;
  QTest::newRow("first more than fits") << QByteArray("-") << 1.25 << 1.25 << false << 0.0;
  QTest::newRow("nothing fits") << QByteArray("[fenetre]\nzoom=2\n") << 0.5 << 1.0 << false << 2.0;
  QTest::newRow("far away") << QByteArray("[fenetre]\nzoom=2\nx=99999999999\ny=1\n") << 4.0 << 2.0
                            << false << 2.0;
}

void PlaceFenetreTest::lecture() {
  QFETCH(QByteArray, contenu);
  QFETCH(double, maximum);
  QFETCH(double, zoom);
  QFETCH(bool, coin);
  QFETCH(double, lu);
  QTemporaryDir dir;
  const QString fichier = dir.filePath(FICHIER_FENETRE);
  if (contenu != "-") {
    QFile f(fichier);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
  }
  const PlaceFenetre p = lisplace(fichier, 1.75, maximum);
  QCOMPARE(p.zoom, zoom);
  QCOMPARE(p.coin.has_value(), coin);
  QCOMPARE(p.zoomlu.value_or(0), lu);
}

void PlaceFenetreTest::allerretour() {
  QTemporaryDir dir;
  const QString fichier = dir.filePath(FICHIER_FENETRE);
  ecrisplace(fichier, {2.25, QPoint(-30, 400), {}});
  const PlaceFenetre p = lisplace(fichier, 1, 4);
  QCOMPARE(p.zoom, 2.25);
  QCOMPARE(p.coin, std::optional(QPoint(-30, 400)));
  // A folder that cannot be written to is no fault.
  ecrisplace(dir.filePath("nowhere/at/all.ini"), {2, {}, {}});
}

QTEST_MAIN(PlaceFenetreTest)
#include "place_fenetre_test.moc"
