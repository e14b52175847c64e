// The table's skin kept in three bytes a pixel (CacheImages::fond) draws the
// same pixels as the same skin in four: at its own size under the table, and
// scaled to cover a window larger than the table; and the table paints every
// row of its skin asked for, whatever part of it is repainted, from memory or
// read from the picture kept between starts.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include "support/dossier_temporaire.h"
#include "table/marge.h"
#include "table/tapis.h"
#include "ui/echelle.h"
#include "ui/images_gardees.h"
#include "ui/lecture_image.h"

using namespace tarvine;

class MargeTest : public QObject {
  Q_OBJECT
 private slots:
  void memespixels_data();
  void memespixels();
  void touslesrangs_data();
  void touslesrangs();
};

namespace {

// A skin of noise: any difference of rounding shows.
QImage bruit(QSize taille) {
  QImage image(taille, QImage::Format_RGB32);
  QRandomGenerator hasard(7);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, hasard.generate() | 0xFF000000u);
  return image;
}

}  // namespace

void MargeTest::memespixels_data() {
  QTest::addColumn<QSize>("fenetre");
  QTest::newRow("the table's size") << QSize(300, 200);
  QTest::newRow("a larger window") << QSize(470, 390);
}

void MargeTest::memespixels() {
  QFETCH(QSize, fenetre);
  const QImage quatre = bruit(QSize(300, 200));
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

void MargeTest::touslesrangs_data() {
  QTest::addColumn<QRect>("zone");
  QTest::addColumn<bool>("engarde");
  for (bool engarde : {false, true}) {
    const char* d = engarde ? ", read from the entry" : ", in memory";
    QTest::addRow("the whole table%s", d) << QRect(0, 0, 300, 200) << engarde;
    QTest::addRow("a part across bands%s", d) << QRect(17, 33, 101, 150) << engarde;
    QTest::addRow("one row%s", d) << QRect(5, 127, 290, 1) << engarde;
  }
}

void MargeTest::touslesrangs() {
  QFETCH(QRect, zone);
  QFETCH(bool, engarde);
  // Taller than a few bands of rows, and not a whole number of them.
  const QImage attendu = bruit(QSize(300, 200));
  const QImage trois = attendu.convertToFormat(QImage::Format_RGB888);
  test::DossierTemporaire dossier;
  Tapis tapis{Echelle()};
  tapis.resize(300, 200);
  if (engarde) {
    // The skin's file as an earlier start kept it.
    qputenv("XDG_CACHE_HOME", QDir::current().absoluteFilePath("cache").toUtf8());
    QVERIFY(attendu.save("fond.png"));
    QFile f("fond.png");
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                          QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(lireimage("fond.png", {}, true), trois);
    attendimagesgardees();
    tapis.metfond(Fond(pixelsgardes(SourceImage::de("fond.png"), {}, QImage::Format_RGB888)));
    QVERIFY(tapis.fondengarde());
  } else {
    tapis.metfond(QPixmap::fromImage(trois, Qt::NoFormatConversion));
  }
  QImage vue(300, 200, QImage::Format_RGB32);
  vue.fill(Qt::black);
  tapis.render(&vue, zone.topLeft(), QRegion(zone));
  QVERIFY(vue.copy(zone) == attendu.copy(zone));
  // For a margin round the table, the same pixels in memory.
  QVERIFY(tapis.fond().toImage().convertToFormat(QImage::Format_RGB32) == attendu);
}

QTEST_MAIN(MargeTest)
#include "marge_test.moc"
