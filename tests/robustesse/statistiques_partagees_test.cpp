// The French and the English program started in the same directory share one
// tarvine.icf: a game counted by one is never lost by the other, however
// their reads and writes of the statistics interleave.
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>
#include <functional>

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

void StatistiquesPartageesTest::deuxprocessus() {
  // Two programs running side by side, each counting its games as fast as it
  // can, one of them also storing its options now and then: every game
  // either counted is in the file.
  constexpr int PARTIES = 300;
  int depart[2];
  QVERIFY(pipe(depart) == 0);
  pid_t enfants[2];
  for (int k = 0; k < 2; ++k) {
    enfants[k] = fork();
    QVERIFY(enfants[k] >= 0);
    if (enfants[k] != 0) continue;
    // Both start together, when the test lets go of the pipe.
    close(depart[1]);
    char c;
    while (read(depart[0], &c, 1) > 0) {
    }
    Programme p(static_cast<int16_t>(k));
    for (int i = 0; i < PARTIES; ++i) {
      lirestats(p.jeu);
      incremente(p.jeu.statpartiesjoueur);
      if (k == 1) incremente(p.jeu.statpartiesordi);
      ecritstats(p.jeu);
      if (k == 1 && i % 10 == 0) {
        activeoptions(p.jeu);
        okoptions(p.jeu);
      }
    }
    _exit(p.ihm.boites.empty() ? 0 : 1);
  }
  close(depart[0]);
  close(depart[1]);
  for (pid_t e : enfants) {
    int etat = 0;
    QCOMPARE(waitpid(e, &etat, 0), e);
    QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  }
  QCOMPARE(record(9), int16_t(2 * PARTIES));
  QCOMPARE(record(10), int16_t(PARTIES));
}

QTEST_MAIN(StatistiquesPartageesTest)
#include "statistiques_partagees_test.moc"
