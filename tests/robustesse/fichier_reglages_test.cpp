// The settings file as the program meets it: the first start writes it once,
// whole, and removes what stopped programs left beside it; a file that cannot
// be written is told once, in the positioned box, and the game goes on.
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/hasard_rapide.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/premier_lancement.h"
#include "sound/son_sdl.h"
#include "support/debut_match.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "support/modal.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

// The writes that ended on a file of the watched directory: closed after
// writing, or put in place by a rename.
int ecritures(int veille, const std::string& nom) {
  int n = 0;
  alignas(inotify_event) char tampon[4096];
  for (ssize_t lus; (lus = read(veille, tampon, sizeof tampon)) > 0;)
    for (const char* p = tampon; p < tampon + lus;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->len > 0 && nom == e->name) ++n;
      p += sizeof(inotify_event) + e->len;
    }
  return n;
}

}  // namespace

class FichierReglagesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    dossier_.reset();
    dossier_ = std::make_unique<test::DossierTemporaire>();
  }
  void premierlancement_data();
  void premierlancement();
  void erreurditeunefois();

 private:
  std::unique_ptr<test::DossierTemporaire> dossier_;
};

// The first file written by the game itself, or ahead on a thread of its
// own as the programs do, with the same result.
void FichierReglagesTest::premierlancement_data() {
  QTest::addColumn<bool>("enavance");
  QTest::newRow("by the game") << false;
  QTest::newRow("ahead") << true;
}

void FichierReglagesTest::premierlancement() {
  QFETCH(bool, enavance);
  // A program stopped in the middle of a write left its temporary file.
  const pid_t fini = fork();
  if (fini == 0) _exit(0);
  waitpid(fini, nullptr, 0);
  const QString reste = QString(".tarvine.icf.%1.1").arg(fini);
  QFile f(reste);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();

  const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  QVERIFY(veille >= 0);
  QVERIFY(inotify_add_watch(veille, ".", IN_MOVED_TO | IN_CLOSE_WRITE) >= 0);
  test::Table t;
  t.jeu.fichiericf = "tarvine.icf";
  if (enavance) premierlancementenavance(t.jeu.fichiericf);
  tarvine::premierlancement(t.jeu);
  QCOMPARE(ecritures(veille, "tarvine.icf"), 1);
  QVERIFY(!QFile::exists(reste));

  // The fresh file with the dressed table's skin, back, music and seven pause.
  QCOMPARE(QFileInfo("tarvine.icf").size(), qint64(20 * 34));
  const icf::Lignes l = icf::lire("tarvine.icf");
  const std::pair<int, int16_t> valeurs[] = {{3, 2},  {4, 1},   {14, 1}, {17, 1},
                                             {18, 1}, {20, 10}, {9, 0},  {19, 0}};
  for (const auto& [n, v] : valeurs) QCOMPARE(l[n].valeur, v);
  QCOMPARE(l[20].nom, icf::nomfixe("attente au sept"));
  QCOMPARE(l[6].nom, icf::nomfixe(""));

  // A later start leaves the file alone.
  if (enavance) premierlancementenavance(t.jeu.fichiericf);
  tarvine::premierlancement(t.jeu);
  QCOMPARE(ecritures(veille, "tarvine.icf"), 0);
  close(veille);
}

void FichierReglagesTest::erreurditeunefois() {
  QVERIFY(QDir().mkdir("tarvine.icf"));  // a name the game cannot write to
  HasardRapide hasard{3};
  SonSdl son(TARVINE_MODULE_AUDIO);
  F_Tarvine f(son, hasard, 0);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  Jeu& j = f.jeu();

  Repondeur r;
  razstats(j);
  incremente(j.statpartiesjoueur);
  ecritstats(j);
  ecritoptions(j);
  QCOMPARE(r.vues.size(), std::size_t(1));
  QCOMPARE(r.vues[0].titre, QString("Erreur Tarvine"));
  QCOMPARE(r.vues[0].texte.split('\n').size(), 3);
  QVERIFY(r.vues[0].texte.contains(QDir::current().absoluteFilePath("tarvine.icf")));
  QVERIFY(r.vues[0].texte.contains("(Ce n'est pas un fichier)"));
  QCOMPARE(r.vues[0].place, f.frameGeometry().topLeft() + QPoint(180, 170));

  // The game starts and deals all the same.
  repondaudebut(r);
  f.demarre();
  QTRY_COMPARE(j.donneencours, int16_t(-1));
  QCOMPARE(r.vues.size(), std::size_t(2));
  QVERIFY(QFileInfo("tarvine.icf").isDir());
}

QTEST_MAIN(FichierReglagesTest)
#include "fichier_reglages_test.moc"
