// The pictures and the music the player puts in the game directory: a custom
// skin that is empty, cut short, not a picture or claims an enormous size
// gives the skin error box and the table goes on; a custom piece of music
// that cannot be played stays silent without a box.
#include <sys/resource.h>
#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <filesystem>

#include "engine/habillage.h"
#include "engine/hasard_rapide.h"
#include "engine/musique.h"
#include "sound/son_sdl.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/tapis.h"
#include "ui/lecture_image.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

// A working directory with links to the game's pictures and sounds.
struct Dossier {
  test::DossierTemporaire dir{".jpg", ".WAV", ".mid"};
  void ecris(const QString& nom, const QByteArray& octets) {
    const QString chemin = QString::fromStdString((dir.chemin() / nom.toStdString()).string());
    QFile::remove(chemin);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
};

QByteArray jpeg(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, "JPG");
  return octets;
}

// A small real JPEG whose frame header claims 60 000 x 60 000 pixels.
QByteArray jpegdemesure() {
  QByteArray octets = jpeg(16, 16);
  const int sof = octets.indexOf(QByteArray("\xFF\xC0", 2));
  Q_ASSERT(sof > 0);
  // Marker, length (2), precision (1), then height and width, big-endian.
  for (int i : {sof + 5, sof + 7}) {
    octets[i] = char(60000 >> 8);
    octets[i + 1] = char(60000 & 0xFF);
  }
  return octets;
}

QByteArray debut(const QString& fichier, int n) {
  QFile f(fichier);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(n);
}

long memoiremax() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;  // kilobytes
}

}  // namespace

class FichiersJoueurTest : public QObject {
  Q_OBJECT
 private slots:
  void habillagecasse_data();
  void habillagecasse();
  void imagedemesuree();
  void tubeaulieudimage();
  void musiquecassee_data();
  void musiquecassee();
};

void FichiersJoueurTest::habillagecasse_data() {
  const QDir jeu(qEnvironmentVariable("TARVINE_JEU_DIR", QDir::currentPath()));
  QTest::addColumn<QByteArray>("octets");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("cut short") << debut(jeu.filePath("fondjeu1.jpg"), 64);
  QTest::newRow("not a picture") << QByteArray("GIF89a but not really, just text\n").repeated(50);
  QTest::newRow("claims 60000 x 60000") << jpegdemesure();
}

void FichiersJoueurTest::habillagecasse() {
  QFETCH(QByteArray, octets);
  Dossier d;
  d.ecris("fondjeu6.jpg", octets);
  HasardRapide hasard{3};
  SonSdl son(TARVINE_MODULE_AUDIO);
  F_Tarvine f(son, hasard, 0);
  Jeu& j = f.jeu();
  j.fichiericf.clear();
  j.fondcarte = 1;
  appliquehabillage(j, 3);
  f.synchronise();
  const qint64 avant = f.tapis()->fond().cacheKey();

  const long memoire = memoiremax();
  Repondeur r;
  appliquehabillage(j, 6);
  f.synchronise();
  QCOMPARE(j.erreurhabillage, int16_t(-1));
  QCOMPARE(r.vues.size(), std::size_t(1));
  // The four-line message that names the player's own picture.
  QVERIFY(r.vues[0].texte.contains("fondjeu6.jpg"));
  QCOMPARE(r.vues[0].texte.trimmed().split('\n').size(), 4);
  QCOMPARE(r.vues[0].titre, QString("Erreur Tarvine"));
  QCOMPARE(f.tapis()->fond().cacheKey(), avant);
  QVERIFY2(memoiremax() - memoire < 200 * 1024, "the broken picture cost too much memory");

  // The table goes on: another skin loads, the picture is asked for again.
  appliquehabillage(j, 2);
  f.synchronise();
  QCOMPARE(j.erreurhabillage, int16_t(0));
  QVERIFY(f.tapis()->fond().cacheKey() != avant);
  appliquehabillage(j, 6);
  QCOMPARE(r.vues.size(), std::size_t(2));
}

void FichiersJoueurTest::imagedemesuree() {
  // Refused from its header, at every size asked for; a real picture reads.
  Dossier d;
  d.ecris("enorme.jpg", jpegdemesure());
  d.ecris("petite.jpg", jpeg(40, 30));
  QVERIFY(lireimage("enorme.jpg").isNull());
  QVERIFY(lireimage("enorme.jpg", QSize(71, 96)).isNull());
  QCOMPARE(lireimage("petite.jpg").size(), QSize(40, 30));
  QCOMPARE(lireimage("petite.jpg", QSize(20, 15)).size(), QSize(20, 15));
  QVERIFY(!CacheImages::lisible("enorme.jpg"));
  QVERIFY(CacheImages::lisible("petite.jpg"));
}

void FichiersJoueurTest::tubeaulieudimage() {
  // A named pipe in the place of a card back and of a skin is a missing
  // picture: opening it would wait for a writer for ever.
  Dossier d;
  for (const char* nom : {"0.jpg", "fondjeu1.jpg"}) {
    const std::string chemin = (d.dir.chemin() / nom).string();
    std::filesystem::remove(chemin);
    QVERIFY(mkfifo(chemin.c_str(), 0644) == 0);
  }
  QVERIFY(lireimage("fondjeu1.jpg").isNull());
  QVERIFY(lireimage("0.jpg", QSize(71, 96)).isNull());
  QVERIFY(!CacheImages::lisible("0.jpg"));

  HasardRapide hasard{3};
  SonSdl son(TARVINE_MODULE_AUDIO);
  F_Tarvine f(son, hasard, 0);
  Jeu& j = f.jeu();
  j.fichiericf.clear();
  Repondeur r;
  j.fondcarte = 1;
  appliquehabillage(j, 1);
  f.synchronise();
  QCOMPARE(j.erreurhabillage, int16_t(-1));
  // The back's box, then the skin's.
  QCOMPARE(r.vues.size(), std::size_t(2));
  QCOMPARE(r.vues[1].titre, QString("Erreur Tarvine"));
  // The table goes on with another skin and another back.
  QVERIFY(!lireimage("fondjeu2.jpg").isNull());
  j.fondcarte = 2;
  appliquehabillage(j, 2);
  QCOMPARE(r.vues.size(), std::size_t(2));
  QCOMPARE(j.erreurhabillage, int16_t(0));
}

void FichiersJoueurTest::musiquecassee_data() {
  QTest::addColumn<QByteArray>("octets");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("garbage") << QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24).repeated(40);
  QTest::newRow("noise") << QByteArray(5000, '\x5A');
}

void FichiersJoueurTest::musiquecassee() {
  QFETCH(QByteArray, octets);
  Dossier d;
  d.ecris("musique5.wav", octets);
  HasardRapide hasard{5};
  SonSdl son(TARVINE_MODULE_AUDIO);
  F_Tarvine f(son, hasard, 0);
  Jeu& j = f.jeu();
  j.fichiericf.clear();
  j.fondcarte = 1;
  j.choixmusique = 5;

  Repondeur r;
  f.M_Musique->trigger();
  QVERIFY(j.table.musiquecochee);
  son.attendscommandes();
  QVERIFY(son.modemusique() != ModeMusique::Joue);
  // Timer1 tries again and again: still silence, still no box.
  for (int i = 0; i < 3; ++i) {
    timer1(j);
    son.attendscommandes();
  }
  QTest::qWait(50);
  QVERIFY(r.vues.empty());
  QVERIFY(f.M_Musique->isChecked());
  // Another piece plays when chosen.
  j.choixmusique = 1;
  f.M_Musique->trigger();
  f.M_Musique->trigger();
  son.attendscommandes();
  QVERIFY(r.vues.empty());
  f.M_Musique->trigger();
  QVERIFY(!j.table.musiquecochee);
}

QTEST_MAIN(FichiersJoueurTest)
#include "fichiers_joueur_test.moc"
