// The French and the English program started in the same directory share one
// tarvine.icf: a game counted by one is never lost by the other, however
// their reads and writes of the statistics interleave.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/partie.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/options.h"
#include "settings/scores.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// An Ihm whose first box lets something else happen while it is open, as the
// other program goes on while this one waits for the player.
class IhmQuiAttend : public FauxIhm {
 public:
  std::function<void()> pendant;
  int boitemessage(const std::string& texte, int style, const std::string& titre) override {
    if (pendant) std::exchange(pendant, nullptr)();
    return FauxIhm::boitemessage(texte, style, titre);
  }
};

// One of the two programs.
struct Programme {
  IhmQuiAttend ihm;
  FauxSon son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  explicit Programme(int16_t langue) {
    jeu.fichiericf = "tarvine.icf";
    jeu.langue = langue;
    jeu.nbparties = 3;
    jeu.nbmanches = 2;
  }
  // Finishes a deal won by camp: "no" to going on, then "cancel" to quitting.
  void gagne(int camp, int16_t points) {
    (camp == 0 ? jeu.pointsjoueur : jeu.pointsordi) = points;
    (camp == 0 ? jeu.pointsordi : jeu.pointsjoueur) = static_cast<int16_t>(120 - points);
    ihm.reponses = {bouton::NON, bouton::ANNULER};
    gagnepartie(jeu, camp);
  }
};

int16_t record(int n) { return icf::lire("tarvine.icf")[n].valeur; }

std::string litout(const char* nom) {
  std::ifstream f(nom, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// What stands as the lock beside tarvine.icf.
enum class Verrou { Fichier, Dossier, LectureSeule, Tenu };

}  // namespace

class StatistiquesPartageesTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    dossier_.reset();
    dossier_ = std::make_unique<test::DossierTemporaire>();
    Programme p(0);
    creeicf(p.jeu);
  }
  void entrelaces_data();
  void entrelaces();
  void pendantlaquestion();
  void scoremaxgardeleplushaut();
  void deuxprocessus_data();
  void deuxprocessus();

 private:
  std::unique_ptr<test::DossierTemporaire> dossier_;
};

void StatistiquesPartageesTest::entrelaces_data() {
  QTest::addColumn<QString>("ordre");  // a/b read (r) or write (w), in turn
  QTest::newRow("A reads, B reads, A writes, B writes") << "ar br aw bw";
  QTest::newRow("A reads, B reads, B writes, A writes") << "ar br bw aw";
  QTest::newRow("one after the other") << "ar aw br bw";
}

void StatistiquesPartageesTest::entrelaces() {
  QFETCH(QString, ordre);
  Programme a(0), b(1);
  const auto pas = ordre.split(' ');
  for (const QString& p : pas) {
    Jeu& j = (p[0] == 'a' ? a : b).jeu;
    if (p[1] == 'r') {
      lirestats(j);
    } else if (p[0] == 'a') {
      incremente(j.statpartiesjoueur);
      incremente(j.statmanchesjoueur);
      ecritstats(j);
    } else {
      incremente(j.statpartiesjoueur);
      incremente(j.statpartiesordi);
      ecritstats(j);
    }
  }
  QCOMPARE(record(9), int16_t(2));   // games won by the player: one in each
  QCOMPARE(record(10), int16_t(1));  // games won by the computer
  QCOMPARE(record(7), int16_t(1));   // sets won by the player
  QCOMPARE(record(8), int16_t(0));
  // The one that wrote last shows what the file holds.
  QCOMPARE((ordre.endsWith("bw") ? b : a).jeu.statpartiesjoueur, int16_t(2));
}

void StatistiquesPartageesTest::pendantlaquestion() {
  // A wins a game and asks whether to go on; while the question is open B
  // wins one and one more; then A's answer writes the statistics again.
  Programme a(0), b(1);
  a.ihm.pendant = [&] {
    b.gagne(1, 70);
    b.gagne(1, 65);
  };
  a.gagne(0, 80);
  QCOMPARE(record(9), int16_t(1));   // A's game
  QCOMPARE(record(10), int16_t(2));  // B's two games
  QCOMPARE(record(11), int16_t(80));
  QCOMPARE(record(12), int16_t(70));

  // The score sheet button reads and writes too: nothing moves.
  boutonscores(a.jeu);
  boutonscores(b.jeu);
  QCOMPARE(record(9), int16_t(1));
  QCOMPARE(record(10), int16_t(2));
  QCOMPARE(a.jeu.statpartiesordi, int16_t(2));
}

void StatistiquesPartageesTest::scoremaxgardeleplushaut() {
  Programme a(0), b(1);
  lirestats(a.jeu);
  lirestats(b.jeu);
  a.jeu.statscoremaxjoueur = 95;
  b.jeu.statscoremaxjoueur = 90;
  ecritstats(a.jeu);
  ecritstats(b.jeu);
  QCOMPARE(record(11), int16_t(95));
  // A reset by one program is not undone by the other's next game.
  razstats(a.jeu);
  b.gagne(0, 61);
  QCOMPARE(record(9), int16_t(1));
  QCOMPARE(record(11), int16_t(61));
}

void StatistiquesPartageesTest::deuxprocessus_data() {
  QTest::addColumn<int>("verrou");
  QTest::addColumn<int>("parties");
  QTest::newRow("the lock file") << int(Verrou::Fichier) << 300;
  QTest::newRow("a directory in the lock file's place") << int(Verrou::Dossier) << 300;
  QTest::newRow("a folder that cannot be written") << int(Verrou::LectureSeule) << 300;
  QTest::newRow("the lock held by another program until the games end") << int(Verrou::Tenu) << 20;
}

void StatistiquesPartageesTest::deuxprocessus() {
  // Two programs running side by side, each counting its games as fast as it
  // can, one of them also storing its options now and then, then ending:
  // every game either counted is in the file, whatever the lock file is.
  QFETCH(int, verrou);
  QFETCH(int, parties);
  const bool superutilisateur = geteuid() == 0;
  const std::string nomverrou = ".tarvine.icf.lock";
  int tenu = -1;
  switch (Verrou(verrou)) {
    case Verrou::Fichier:
      break;
    case Verrou::Dossier:
      QVERIFY(unlink(nomverrou.c_str()) == 0 && mkdir(nomverrou.c_str(), 0755) == 0);
      break;
    case Verrou::LectureSeule:
      // The children may write the file, not the folder (nobody's, when the
      // test is the superuser's, in a folder of the superuser's).
      if (superutilisateur) QVERIFY(chown("tarvine.icf", 65534, 65534) == 0);
      QVERIFY(chmod(".", 0555) == 0);
      break;
    case Verrou::Tenu:
      tenu = open(nomverrou.c_str(), O_RDWR | O_CREAT, 0666);
      QVERIFY(tenu >= 0 && flock(tenu, LOCK_EX) == 0);
      break;
  }
  const std::string avant = litout("tarvine.icf");
  int depart[2], fini[2];
  QVERIFY(pipe(depart) == 0 && pipe(fini) == 0);
  pid_t enfants[2];
  for (int k = 0; k < 2; ++k) {
    enfants[k] = fork();
    QVERIFY(enfants[k] >= 0);
    if (enfants[k] != 0) continue;
    if (tenu >= 0) close(tenu);  // the lock stays the test's alone
    if (Verrou(verrou) == Verrou::LectureSeule && superutilisateur &&
        (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(3);
    // Both start together, when the test lets go of the pipe.
    close(depart[1]);
    close(fini[0]);
    char c;
    while (read(depart[0], &c, 1) > 0) {
    }
    Programme p(static_cast<int16_t>(k));
    for (int i = 0; i < parties; ++i) {
      lirestats(p.jeu);
      incremente(p.jeu.statpartiesjoueur);
      if (k == 1) incremente(p.jeu.statpartiesordi);
      ecritstats(p.jeu);
      if (k == 1 && i % 10 == 0) {
        activeoptions(p.jeu);
        okoptions(p.jeu);
      }
    }
    // The games are over; the program ends and stores what waits.
    if (write(fini[1], "f", 1) != 1) _exit(4);
    const bool garde = termineicf(p.jeu, std::chrono::minutes(2));
    _exit(garde && p.ihm.boites.empty() ? 0 : 1);
  }
  close(depart[0]);
  close(depart[1]);
  close(fini[1]);
  // Both have played all their games: a lock held meanwhile kept every
  // write off the file.
  char c;
  for (int k = 0; k < 2; ++k) QCOMPARE(read(fini[0], &c, 1), ssize_t(1));
  close(fini[0]);
  if (tenu >= 0) {
    QCOMPARE(litout("tarvine.icf"), avant);
    close(tenu);
  }
  for (pid_t e : enfants) {
    int etat = 0;
    QCOMPARE(waitpid(e, &etat, 0), e);
    QVERIFY(WIFEXITED(etat));
    QCOMPARE(WEXITSTATUS(etat), 0);
  }
  chmod(".", 0755);
  QCOMPARE(record(9), int16_t(2 * parties));
  QCOMPARE(record(10), int16_t(parties));
}

QTEST_MAIN(StatistiquesPartageesTest)
#include "statistiques_partagees_test.moc"
