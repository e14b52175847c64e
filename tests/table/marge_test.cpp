// The table's skin kept in three bytes a pixel (CacheImages::fond) draws the
// same pixels as the same skin in four: at its own size under the table, and
// scaled to cover a window larger than the table.

#include <QApplication>
#include <QRandomGenerator>
#include <QTest>

#include "table/marge.h"
#include "table/tapis.h"
#include "ui/echelle.h"

using namespace tarvine;

class MargeTest : public QObject {
  Q_OBJECT
 private slots:
  void memespixels_data();
  void memespixels();
};

void MargeTest::memespixels_data() {
  QTest::addColumn<QSize>("fenetre");
  QTest::newRow("the table's size") << QSize(300, 200);
  QTest::newRow("a larger window") << QSize(470, 390);
}

void MargeTest::memespixels() {
  QFETCH(QSize, fenetre);
  // A skin of noise: any difference of rounding shows.
  QImage quatre(300, 200, QImage::Format_RGB32);
  QRandomGenerator hasard(7);
  for (int y = 0; y < quatre.height(); ++y)
    for (int x = 0; x < quatre.width(); ++x) quatre.setPixel(x, y, hasard.generate() | 0xFF000000u);
  QImage vues[2];
  for (int i = 0; i < 2; ++i) {
    const QImage image = i == 0 ? quatre : quatre.convertToFormat(QImage::Format_RGB888);
    auto* tapis = new Tapis(Echelle());
    Marge marge(tapis);
    tapis->metfond(QPixmap::fromImage(image, Qt::NoFormatConversion));
    QCOMPARE(tapis->fond().depth(), i == 0 ? 32 : 24);
    marge.mettaille(QSize(300, 200));
    marge.resize(fenetre);
    vues[i] = marge.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QVERIFY(vues[0] == vues[1]);
}

QTEST_MAIN(MargeTest)
#include "marge_test.moc"
