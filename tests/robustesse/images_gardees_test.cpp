// The pictures kept decoded between starts: read back as they were decoded
// while their file is unchanged, and anything wrong with an entry or its
// folder is a miss that decodes the file again, never a crash or a wrong
// picture.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QTest>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "support/dossier_temporaire.h"
#include "ui/images_gardees.h"
#include "ui/lecture_image.h"

using namespace tarvine;

namespace {

const QSize VOULUE(20, 15);

// A picture file of 40 x 30 whose drawing depends on `teinte`, changed an
// hour ago (a file changed just now is not kept).
void ecrisjpeg(const QString& nom, int teinte) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(teinte, 200, 200));
  QPainter(&image).drawEllipse(5, 5, 25, 15);
  QVERIFY(image.save(nom, "JPG"));
  QFile f(nom);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                        QFileDevice::FileModificationTime));
}

QByteArray lis(const QString& nom) {
  QFile f(nom);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder's entries, the largest first.
QStringList entrees() {
  QStringList l;
  for (const QFileInfo& i : QDir(dossierimagesgardees()).entryInfoList(QDir::Files, QDir::Size))
    l << i.filePath();
  return l;
}

// The file's bytes replaced by others of the same length, its modification
// time put back: only a kept picture can still be read from it.
void brouille(const QString& nom) {
  const QDateTime avant = QFileInfo(nom).lastModified();
  QFile f(nom);
  QVERIFY(f.open(QIODevice::ReadWrite));
  QVERIFY(f.write(QByteArray(f.size(), 'x')) > 0);
  QVERIFY(f.flush());  // before the time is set, not at the close
  QVERIFY(f.setFileTime(avant, QFileDevice::FileModificationTime));
}

}  // namespace

class ImagesGardeesTest : public QObject {
  Q_OBJECT
  test::DossierTemporaire* dir_ = nullptr;

 private slots:
  void init() {
    dir_ = new test::DossierTemporaire;
    qputenv("XDG_CACHE_HOME", QDir::current().absoluteFilePath("cache").toUtf8());
  }
  void cleanup() {
    attendimagesgardees();
    delete dir_;
  }

  void relueapresdecodage() {
    // Kept at each size asked for, read back pixel for pixel, and taken from
    // the entry and not from the file.
    ecrisjpeg("a.jpg", 0);
    const QImage decodee = lireimage("a.jpg", VOULUE), entiere = lireimage("a.jpg");
    QCOMPARE(decodee.size(), VOULUE);
    QCOMPARE(tailleimage("a.jpg"), QSize(40, 30));
    attendimagesgardees();
    QCOMPARE(entrees().size(), 3);
    brouille("a.jpg");
    QCOMPARE(lireimage("a.jpg", VOULUE), decodee);
    QCOMPARE(lireimage("a.jpg"), entiere);
    QCOMPARE(tailleimage("a.jpg"), QSize(40, 30));
    // A size never asked for is decoded, and there is nothing to decode.
    QVERIFY(lireimage("a.jpg", QSize(10, 7)).isNull());
  }

  void pixelslusdelentree() {
    // Left in the entry, bands of rows read back are the kept pixels, the
    // folder emptied meanwhile; an entry cut short under them refuses the
    // bands past the cut, and only those; nothing for a size or a format
    // never kept.
    ecrisjpeg("a.jpg", 0);
    const QImage decodee = lireimage("a.jpg", VOULUE, true);
    QCOMPARE(decodee.format(), QImage::Format_RGB888);
    attendimagesgardees();
    const SourceImage source = SourceImage::de("a.jpg");
    QVERIFY(!pixelsgardes(source, QSize(10, 7), QImage::Format_RGB888));
    QVERIFY(!pixelsgardes(source, VOULUE));
    const auto gardes = pixelsgardes(source, VOULUE, QImage::Format_RGB888);
    QVERIFY(gardes);
    QCOMPARE(gardes->taille(), VOULUE);
    QCOMPARE(gardes->image(), decodee);
    QImage bande = gardes->tamponpour(4);
    QCOMPARE(bande.height(), 4);
    QVERIFY(gardes->lis(11, 4, bande));
    QCOMPARE(bande, decodee.copy(0, 11, VOULUE.width(), 4));
    QVERIFY(!gardes->lis(12, 4, bande));  // past the last row
    QVERIFY(!gardes->lis(0, 5, bande));   // more than the buffer holds

    const QString entree = entrees().first();
    QFile f(entree);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(f.size() - 3 * decodee.bytesPerLine()));
    f.close();
    QVERIFY(QDir(dossierimagesgardees()).removeRecursively());
    QVERIFY(gardes->lis(8, 4, bande));
    QCOMPARE(bande, decodee.copy(0, 8, VOULUE.width(), 4));
    QVERIFY(!gardes->lis(10, 4, bande));
    QVERIFY(gardes->image().isNull());
  }

  void fichierchange_data() {
    QTest::addColumn<QString>("comment");
    QTest::newRow("another picture") << "rewritten";
    // Bytes that are no picture, of the same length: the kept picture would
    // be all that could be read.
    QTest::newRow("touched") << "touched";    // the same inode, another time
    QTest::newRow("other inode") << "inode";  // the same length and time
  }
  void fichierchange() {
    // The entry of the file as it was is never read for the file as it is.
    QFETCH(QString, comment);
    ecrisjpeg("a.jpg", 0);
    const QImage avant = lireimage("a.jpg", VOULUE);
    attendimagesgardees();
    const QDateTime temps = QFileInfo("a.jpg").lastModified();
    if (comment == "rewritten") {
      ecrisjpeg("a.jpg", 120);
    } else if (comment == "touched") {
      brouille("a.jpg");
      QFile f("a.jpg");
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(temps.addSecs(-1), QFileDevice::FileModificationTime));
    } else {
      QFile f("b.jpg");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(QFileInfo("a.jpg").size(), 'x'));
      QVERIFY(f.flush());
      QVERIFY(f.setFileTime(temps, QFileDevice::FileModificationTime));
      f.close();
      QVERIFY(QFile::remove("a.jpg") && QFile::rename("b.jpg", "a.jpg"));
    }
    const QImage lue = lireimage("a.jpg", VOULUE);
    if (comment != "rewritten") {
      QVERIFY(lue.isNull());
      return;
    }
    attendimagesgardees();
    QVERIFY(QDir(dossierimagesgardees()).removeRecursively());
    QCOMPARE(lue, lireimage("a.jpg", VOULUE));
    QVERIFY(lue != avant);
  }

  void entreeabimee_data() {
    QTest::addColumn<QString>("comment");
    for (const char* c : {"cut short", "header only", "empty", "longer", "foreign", "other version",
                          "enormous", "other source", "directory"})
      QTest::newRow(c) << QString(c);
  }
  void entreeabimee() {
    // Whatever became of the entry, the file is decoded again, as it is.
    QFETCH(QString, comment);
    ecrisjpeg("a.jpg", 0);
    const QImage decodee = lireimage("a.jpg", VOULUE);
    attendimagesgardees();
    QCOMPARE(entrees().size(), 1);
    const QString entree = entrees().first();
    QByteArray octets = lis(entree);
    if (comment == "cut short")
      octets.chop(7);
    else if (comment == "header only")
      octets.truncate(60);
    else if (comment == "empty")
      octets.clear();
    else if (comment == "longer")
      octets += "more";
    else if (comment == "foreign")
      octets = QByteArray(octets.size(), '\x5a');
    else if (comment == "other version")
      octets[8] = static_cast<char>(octets[8] + 1);
    else if (comment == "enormous")  // the width it claims
      std::memcpy(octets.data() + 56, "\xff\xff\xff\x0f", 4);
    else if (comment == "other source")  // the last byte of the path it names
      octets[static_cast<int>(octets.indexOf("a.jpg")) + 4] = 'h';
    QVERIFY(QFile::remove(entree));
    if (comment == "directory") {
      QVERIFY(QDir().mkdir(entree));
    } else {
      QFile f(entree);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(octets);
    }
    QCOMPARE(lireimage("a.jpg", VOULUE), decodee);
    brouille("a.jpg");
    QVERIFY(lireimage("a.jpg", VOULUE).isNull());
  }

  void elague() {
    // The oldest entries go first, and only entries.
    QVERIFY(QDir().mkpath("d"));
    const QDateTime maintenant = QDateTime::currentDateTime();
    for (int i = 0; i < 3; ++i) {
      QFile f(QString("d/%1.img").arg(i));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(100, 'x'));
      QVERIFY(f.flush());
      QVERIFY(
          f.setFileTime(maintenant.addSecs(-3600 * (3 - i)), QFileDevice::FileModificationTime));
    }
    QFile autre("d/autre");
    QVERIFY(autre.open(QIODevice::WriteOnly));
    autre.write(QByteArray(1000, 'x'));
    autre.close();
    elagueimagesgardees("d", 250);
    QCOMPARE(QDir("d").entryList(QDir::Files, QDir::Name),
             QStringList({"1.img", "2.img", "autre"}));
    elagueimagesgardees("d", 0);
    QCOMPARE(QDir("d").entryList(QDir::Files), QStringList({"autre"}));
  }

  void elagueparplusieurs() {
    // Entries written, replaced and removed while others prune the folder:
    // the pruning never trips on a file that changes under it.
    QVERIFY(QDir().mkpath("e"));
    std::atomic<bool> fini{false};
    std::vector<std::thread> fils;
    for (int t = 0; t < 3; ++t)
      fils.emplace_back([t, &fini] {
        for (int i = 0; !fini; ++i) {
          QSaveFile f(QString("e/%1-%2.img").arg(t).arg(i % 40));
          if (f.open(QIODevice::WriteOnly)) {
            f.write(QByteArray(64, 'x'));
            f.commit();
          }
          if (i % 3 == 0) QFile::remove(QString("e/%1-%2.img").arg(t).arg((i + 7) % 40));
        }
      });
    std::vector<std::thread> elagueurs;
    for (int t = 0; t < 3; ++t)
      elagueurs.emplace_back([] {
        for (int i = 0; i < 300; ++i) elagueimagesgardees("e", 64 * 20);
      });
    for (auto& e : elagueurs) e.join();
    fini = true;
    for (auto& f : fils) f.join();
  }

  void riennestgarde_data() {
    QTest::addColumn<QString>("comment");
    QTest::newRow("file changed just now") << "recent";
    QTest::newRow("cache folder cannot be made") << "unwritable";
  }
  void riennestgarde() {
    // The picture is decoded all the same, every time.
    QFETCH(QString, comment);
    ecrisjpeg("a.jpg", 0);
    if (comment == "recent") {
      QImage(40, 30, QImage::Format_RGB32).save("a.jpg", "JPG");
    } else {
      QFile f("cache");  // a file where the folder would be
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QImage decodee = lireimage("a.jpg", VOULUE);
    QCOMPARE(decodee.size(), VOULUE);
    QCOMPARE(tailleimage("a.jpg"), QSize(40, 30));
    attendimagesgardees();
    QVERIFY(entrees().isEmpty());
    QCOMPARE(lireimage("a.jpg", VOULUE), decodee);
  }
};

QTEST_MAIN(ImagesGardeesTest)
#include "images_gardees_test.moc"
