// Which file a card or a skin is drawn from at each zoom and device pixel
// ratio: the game directory's own picture while its pixels suffice, then the
// smallest larger one we ship that has enough, never ours over a picture the
// player replaced.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <filesystem>

#include "support/dossier_temporaire.h"
#include "table/cache_images.h"
#include "ui/echelle.h"
#include "ui/lecture_image.h"

using namespace tarvine;

namespace {

// The game directory's pictures and their larger sets, each file linked, so
// that a test may replace one.
struct Repertoire {
  test::DossierTemporaire dir{".jpg"};
  Repertoire() {
    const QDir jeu(qEnvironmentVariable("TARVINE_JEU_DIR"));
    for (const QString sous : {"echelles", "echelles/4", "echelles/6"}) {
      QDir().mkpath(sous);
      for (const QString& nom : QDir(jeu.filePath(sous)).entryList(QDir::Files))
        QFile::link(jeu.filePath(sous + "/" + nom), sous + "/" + nom);
    }
  }
  static void ecris(const QString& nom, const QByteArray& octets) {
    QFile::remove(nom);
    QFile f(nom);
    if (f.open(QIODevice::WriteOnly)) f.write(octets);
  }
  static QByteArray lis(const QString& nom) {
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

// A picture as a pixmap gives it back, to compare with another.
QImage pixels(const QImage& image) { return QPixmap::fromImage(image).toImage(); }

void abime(const QString& comment) {
  if (comment == "replaced")  // the player's own seven of diamonds
    Repertoire::ecris("1C.jpg", Repertoire::lis("2H.jpg"));
  else if (comment == "larger broken")
    Repertoire::ecris("echelles/4/1C.jpg", "not a picture");
  else if (comment == "no list")
    QFile::remove("echelles/empreintes.txt");
  else if (comment == "garbled list")
    Repertoire::ecris("echelles/empreintes.txt", QByteArray(5000, '\n') + "1C.jpg 12 34\n\x01");
}

}  // namespace

class CacheImagesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(!qEnvironmentVariable("TARVINE_JEU_DIR").isEmpty()); }
  void carte_data();
  void carte();
  void fond_data();
  void fond();
};

void CacheImagesTest::carte_data() {
  QTest::addColumn<double>("zoom");
  QTest::addColumn<double>("dpr");
  QTest::addColumn<QString>("abime");
  QTest::addColumn<QString>("source");
  QTest::newRow("zoom 1") << 1.0 << 1.0 << ""
                          << "1C.jpg";
  QTest::newRow("zoom 2 on a 1x screen") << 2.0 << 1.0 << ""
                                         << "1C.jpg";
  QTest::newRow("zoom 1 on a 2x screen") << 1.0 << 2.0 << ""
                                         << "1C.jpg";
  QTest::newRow("zoom 1.5 on a 2x screen") << 1.5 << 2.0 << ""
                                           << "echelles/4/1C.jpg";
  QTest::newRow("zoom 4 on a 1x screen") << 4.0 << 1.0 << ""
                                         << "echelles/4/1C.jpg";
  QTest::newRow("zoom 3 on a 1.5x screen") << 3.0 << 1.5 << ""
                                           << "echelles/6/1C.jpg";
  QTest::newRow("beyond the finest set") << 4.0 << 2.0 << ""
                                         << "echelles/6/1C.jpg";
  QTest::newRow("replaced by the player") << 3.0 << 1.0 << "replaced"
                                          << "1C.jpg";
  QTest::newRow("larger one broken") << 3.0 << 1.0 << "larger broken"
                                     << "echelles/6/1C.jpg";
  QTest::newRow("no list") << 3.0 << 1.0 << "no list"
                           << "1C.jpg";
  QTest::newRow("garbled list") << 3.0 << 1.0 << "garbled list"
                                << "1C.jpg";
}

void CacheImagesTest::carte() {
  QFETCH(double, zoom);
  QFETCH(double, dpr);
  QFETCH(QString, abime);
  QFETCH(QString, source);
  Repertoire rep;
  ::abime(abime);
  const QSize place = Echelle(96, zoom).carte(0, 0).size();
  CacheImages cache(Echelle().carte(0, 0).size(), dpr);
  cache.metzoom(place, zoom);
  const QPixmap* p = cache.carte("1C.jpg");
  QVERIFY(p);
  QCOMPARE(p->size(), place * dpr);
  QCOMPARE(p->devicePixelRatio(), dpr);
  QVERIFY(p->toImage() == pixels(lireimage(source, place * dpr)));
}

void CacheImagesTest::fond_data() {
  QTest::addColumn<double>("zoom");
  QTest::addColumn<double>("dpr");
  QTest::addColumn<QString>("abime");
  QTest::addColumn<QString>("source");
  QTest::newRow("zoom 1") << 1.0 << 1.0 << ""
                          << "fondjeu1.jpg";
  QTest::newRow("zoom 2") << 2.0 << 1.0 << ""
                          << "fondjeu1.jpg";
  QTest::newRow("zoom 1.5 on a 2x screen") << 1.5 << 2.0 << ""
                                           << "echelles/6/fondjeu1.jpg";
  QTest::newRow("zoom 4 on a 2x screen") << 4.0 << 2.0 << ""
                                         << "echelles/6/fondjeu1.jpg";
  QTest::newRow("replaced by the player") << 3.0 << 1.0 << "replaced"
                                          << "fondjeu1.jpg";
}

void CacheImagesTest::fond() {
  QFETCH(double, zoom);
  QFETCH(double, dpr);
  QFETCH(QString, abime);
  QFETCH(QString, source);
  Repertoire rep;
  if (abime == "replaced")  // another of the game's skins in its place
    Repertoire::ecris("fondjeu1.jpg", Repertoire::lis("fondjeu2.jpg"));
  CacheImages cache(Echelle().carte(0, 0).size(), dpr);
  cache.metzoom(Echelle(96, zoom).carte(0, 0).size(), zoom);
  const QPixmap p = cache.fond("fondjeu1.jpg", {668, 600});
  // The skin covers its 600 x 446 pixels of the window at zoom 1, times the
  // zoom, with as many pixels as the screen has there.
  QCOMPARE(p.deviceIndependentSize().toSize(), (QSizeF(600, 446) * zoom).toSize());
  QCOMPARE(p.devicePixelRatio(), dpr);
  const QSize voulue = (QSizeF(1200, 892) * (zoom * dpr / 2)).toSize();
  // Kept in three bytes a pixel, the colours of the picture read as any other.
  QCOMPARE(p.toImage().format(), QImage::Format_RGB888);
  QVERIFY(p.toImage().convertToFormat(QImage::Format_RGB32) ==
          pixels(lireimage(source, voulue == QSize(1200, 892) ? QSize() : voulue)));
}

QTEST_MAIN(CacheImagesTest)
#include "cache_images_test.moc"
