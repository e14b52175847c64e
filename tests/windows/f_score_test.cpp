// The score sheet as the player sees it: the numbers it shows, the "Scores"
// button in the middle of a deal, the reset of the statistics, its title and
// its language.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <map>
#include <memory>

#include "fenetre_test.h"
#include "locale/langue.h"
#include "settings/fichier_icf.h"
#include "settings/scores.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/f_score.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// Records 1..21: settings, and the statistics 7 sets won by the player, 8 by
// the computer, 9 and 10 games, 11 and 12 best scores, 15 and 16 matches.
constexpr std::array<int16_t, 21> FICHIER = {1,  0, 3, 3, 1, 0, 12, 9, 31, 27, 50,
                                             40, 1, 2, 4, 3, 4, 2,  1, 15, 1};

// The recording doors, except that the sheet really opens.
class IhmFeuille : public FauxIhm {
 public:
  // Counts the call as the recording double does, then opens the sheet for real. Without a sheet
  // attached it only counts.
  void montrerscores() override {
    ++scores;
    if (feuille) feuille->ouvre();
  }
  // Not owned: it points at the sheet held by Banc, and stays null until Banc's constructor has
  // built one.
  F_Score* feuille = nullptr;
};

// The order of the members matters. jeu is built from ihm, son and hasard, so they are declared
// before it; f is built on jeu and declared last, so the sheet is destroyed before the game it was
// given.
struct Banc {
  DossierTemporaire dossier;
  IhmFeuille ihm;
  FauxSon son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  std::unique_ptr<F_Score> f;

  // The settings file is written before the game is given its name, and the language is loaded
  // before the sheet is built. Attaching the sheet to ihm comes last, since it needs the finished
  // object.
  explicit Banc(int16_t langue = FRANCAIS) {
    ecritfichier("tarvine.icf", fichierreglages(FICHIER));
    jeu.fichiericf = "tarvine.icf";
    chargelangue(jeu, langue);
    f = std::make_unique<F_Score>(jeu, Echelle(96));
    ihm.feuille = f.get();
  }

  // Presses "Scores" and reads the sheet's numbers while it is up.
  std::map<QString, QString> scores() {
    // Filled by the callback through a reference, then returned, so the callback has to have run
    // by the time boutonscores comes back.
    std::map<QString, QString> vus;
    // Set up before the press, because the callback works on the open sheet and is also what
    // closes it: it reads the labels first, then clicks OK. The map's keys are the labels' object
    // names, the same names the tests look up.
    pendant(*f, [this, &vus] {
      for (QLabel* l : f->findChildren<QLabel*>()) vus[l->objectName()] = l->text();
      f->Command1->click();
    });
    boutonscores(jeu);
    return vus;
  }
};

// Object names of the eight labels fed by the statistics. Their records in FICHIER are all
// non-zero, so a "0" in one of them after a reset can only come from the reset.
const char* const STATISTIQUES[] = {"partiesmoi",       "partieslui",      "manchesmoi",
                                    "mancheslui",       "matchmoi",        "matchlui",
                                    "meilleurscoremoi", "meilleurscorelui"};

}  // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows of the test of the same name. Each test builds its own Banc, so no score, file
// or language passes from one to the next.
class FScoreTest : public QObject {
  Q_OBJECT
 private slots:
  void fenetre();
  void remplit_data();
  void remplit();
  void scoresenpleinedonne();
  void scoresavantladonne();
  void reinitialisation_data();
  void reinitialisation();
  void titre_data();
  void titre();
  void langue();
  void lecteur();
  void boutonsauclavier_data();
  void boutonsauclavier();
  void textestiennent_data();
  void textestiennent();
};

void FScoreTest::fenetre() {
  Banc b;
  QWidget table;
  table.setGeometry(100, 80, 700, 500);
  table.show();
  // A sheet of its own rather than the bench's, which has no parent to be centred on. For the size
  // below, a pixel at 96 dpi is 15 twips: 4605 / 15 = 307 wide, 5865 / 15 = 391 high, and the row
  // of buttons adds 28 to make 419.
  F_Score f(b.jeu, Echelle(96), &table);
  // 4605 x 5865 twips at 96 dpi, and the row of the history's and the review's buttons.
  QCOMPARE(f.size(), QSize(307, 419));
  QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(f.windowTitle(), QString("Scores ..."));
  QCOMPARE(f.Command1->text(), QString("OK"));
  // OK and Escape hide it; the same sheet opens again.
  for (bool echap : {false, true}) {
    // Taken while the sheet is up and compared once it is closed; it is declared outside the
    // callback so that it outlives it.
    QPoint centre;
    pendant(f, [&] {
      centre = f.frameGeometry().center();
      if (echap)
        QTest::keyClick(&f, Qt::Key_Escape);
      else
        f.Command1->click();
    });
    f.ouvre();
    QVERIFY(f.isHidden());
    // Centred on the table where the desktop lets the game place it.
    if (placelibre()) {
      QVERIFY(qAbs(centre.x() - table.frameGeometry().center().x()) <= 3);
      QVERIFY(qAbs(centre.y() - table.frameGeometry().center().y()) <= 3);
    }
  }
}

// The rows follow the order of the numbers in FeuilleScores. The player's and the computer's
// values differ in each pair, so two labels exchanged would fail.
void FScoreTest::remplit_data() {
  QTest::addColumn<QString>("libelle");
  QTest::addColumn<int>("valeur");
  QTest::newRow("deal, player") << "SC_scorevous" << 87;
  QTest::newRow("deal, computer, after a tarvine") << "SC_scorelui" << 0;
  QTest::newRow("games of the set, player") << "SC_nbpartiesvous" << 2;
  QTest::newRow("games of the set, computer") << "SC_nbpartieslui" << 1;
  QTest::newRow("games a set") << "SC_nbparties" << 5;
  QTest::newRow("sets, player") << "SC_nbmanchesvous" << 1;
  QTest::newRow("sets, computer") << "SC_nbmancheslui" << 2;
  QTest::newRow("sets a match") << "SC_nbmanches" << 3;
  QTest::newRow("games won, highest") << "partiesmoi" << 32767;
  QTest::newRow("games lost") << "partieslui" << 11;
  QTest::newRow("sets won") << "manchesmoi" << 6;
  QTest::newRow("sets lost") << "mancheslui" << 7;
  QTest::newRow("matches won") << "matchmoi" << 3;
  QTest::newRow("matches lost") << "matchlui" << 4;
  QTest::newRow("best score, a damaged file") << "meilleurscoremoi" << -32768;
  QTest::newRow("best score, computer") << "meilleurscorelui" << 196;
}

void FScoreTest::remplit() {
  QFETCH(QString, libelle);
  QFETCH(int, valeur);
  Banc b;
  FeuilleScores& s = b.jeu.feuille;
  // Filled by position: the title, then the sixteen numbers. 32767 and -32768 are the two ends of
  // a signed 16-bit number and must be shown whole, sign included.
  s = {"", 87, 0, 2, 1, 5, 1, 2, 3, 32767, 11, 6, 7, 3, 4, -32768, 196};
  b.f->remplit();
  auto* l = b.f->findChild<QLabel*>(libelle);
  QVERIFY(l);
  QCOMPARE(l->text(), QString::number(valeur));
  QCOMPARE(l->alignment(), Qt::AlignCenter);
  QVERIFY(l->font().bold());
}

void FScoreTest::scoresenpleinedonne() {
  Banc b;
  b.jeu.pointsjoueur = 73;  // more than the stored best, 50
  b.jeu.pointsordi = 12;    // less than the computer's, 40
  b.jeu.partiesjoueur = 1;
  b.jeu.nbparties = 3;
  b.jeu.nbmanches = 2;
  // The press brings the best scores up to date before the sheet shows them: the player's 73 beats
  // the stored 50 and replaces it, the computer's 12 does not beat 40.
  auto vus = b.scores();
  QCOMPARE(b.ihm.scores, 1);
  QCOMPARE(vus["SC_titre"], QString("FEUILLE DE SCORES"));
  QCOMPARE(vus["SC_scorevous"], QString("73"));
  QCOMPARE(vus["SC_scorelui"], QString("12"));
  QCOMPARE(vus["SC_nbpartiesvous"], QString("1"));
  QCOMPARE(vus["SC_nbparties"], QString("3"));
  QCOMPARE(vus["SC_nbmanches"], QString("2"));
  QCOMPARE(vus["meilleurscoremoi"], QString("73"));
  QCOMPARE(vus["meilleurscorelui"], QString("40"));
  QCOMPARE(vus["partiesmoi"], QString("31"));
  QCOMPARE(vus["matchlui"], QString("3"));
  // The new best must reach its record as well as the label, while the computer's record keeps its
  // 40.
  QCOMPARE(valeur(icf::SCOREMAXJOUEUR), int16_t(73));
  QCOMPARE(valeur(icf::SCOREMAXORDI), int16_t(40));

  // The deal is then lost: the best score stays.
  b.jeu.pointsjoueur = 40;
  b.jeu.pointsordi = 90;
  // A second press on the same game compares with the bests the first one left: 40 is under 73,
  // which stays, and 90 is over 40, which gives way.
  vus = b.scores();
  QCOMPARE(vus["meilleurscoremoi"], QString("73"));
  QCOMPARE(vus["meilleurscorelui"], QString("90"));
  QCOMPARE(valeur(icf::SCOREMAXJOUEUR), int16_t(73));
}

// With no points scored yet, both deal scores read 0, and that 0 must not replace the stored best
// of 50.
void FScoreTest::scoresavantladonne() {
  Banc b;
  auto vus = b.scores();
  QCOMPARE(vus["SC_scorevous"], QString("0"));
  QCOMPARE(vus["SC_scorelui"], QString("0"));
  QCOMPARE(vus["meilleurscoremoi"], QString("50"));
}

// boites counts the message boxes: the question alone after No, the question and then the
// confirmation after Yes.
void FScoreTest::reinitialisation_data() {
  QTest::addColumn<int>("reponse");
  QTest::addColumn<int>("boites");
  QTest::addColumn<bool>("remisazero");
  QTest::newRow("Yes") << bouton::OUI << 2 << true;
  QTest::newRow("No") << bouton::NON << 1 << false;
}

void FScoreTest::reinitialisation() {
  QFETCH(int, reponse);
  QFETCH(int, boites);
  QFETCH(bool, remisazero);
  Banc b;
  const std::string avant = litfichier("tarvine.icf");
  // The answer has to be queued before the reset, which asks its question during the call.
  b.ihm.reponses.push_back(reponse);
  reinitscores(b.jeu);
  QCOMPARE(int(b.ihm.boites.size()), boites);
  QCOMPARE(b.ihm.boites[0].texte, b.jeu.messagespartie[PARTIE_EFFACERSTATS]);
  QCOMPARE(b.ihm.boites[0].style, 52);
  QCOMPARE(b.ihm.boites[0].titre, b.jeu.messagespartie[PARTIE_TITRE]);
  if (boites > 1) QCOMPARE(b.ihm.boites[1].texte, b.jeu.messagespartie[PARTIE_STATSEFFACEES]);

  // Each record takes 34 characters, so record n starts at (n - 1) * 34: record 13 at 408. The
  // numbers missing from the list below, 7 to 12, 15 and 16, are the statistics.
  const std::string apres = litfichier("tarvine.icf");
  // The settings records are untouched, names and values.
  for (int n : {1, 2, 3, 4, 5, 6, 13, 14, 17, 18, 19, 20, 21})
    QCOMPARE(apres.substr((n - 1) * 34, 34), avant.substr((n - 1) * 34, 34));
  if (!remisazero) QCOMPARE(apres, avant);

  const auto vus = b.scores();
  // One comparison serves both rows: after Yes each statistic must read "0", after No none may. A
  // label missing from the map makes at() throw instead of passing as an empty text.
  for (const char* s : STATISTIQUES) QCOMPARE(vus.at(s) == "0", remisazero);
}

// pleinetaille marks the titles that must keep the full 14.25 points; the longer ones may shrink
// to fit, though not below 10.
void FScoreTest::titre_data() {
  QTest::addColumn<QString>("texte");
  QTest::addColumn<bool>("pleinetaille");
  QTest::newRow("sheet") << "FEUILLE DE SCORES" << true;
  QTest::newRow("draw") << "Match Nul !" << true;
  QTest::newRow("longest result") << "Vous avez gagné le Match !" << false;
  QTest::newRow("longest English") << "You won the Match !" << false;
}

void FScoreTest::titre() {
  QFETCH(QString, texte);
  QFETCH(bool, pleinetaille);
  Banc b;
  b.jeu.feuille.SC_titre = texte.toStdString();
  b.f->remplit();
  const QLabel* t = b.f->SC_titre;
  QCOMPARE(t->text(), texte);
  QVERIFY(t->font().bold() && t->font().italic());
  QVERIFY(QFontMetrics(t->font()).horizontalAdvance(texte) <= t->width());
  if (pleinetaille) QCOMPARE(t->font().pointSizeF(), 14.25);
  QVERIFY(t->font().pointSizeF() >= 10);

  // The title stays until the sheet is filled again.
  b.jeu.feuille.SC_titre = "FEUILLE DE SCORES";
  QCOMPARE(t->text(), texte);
}

void FScoreTest::langue() {
  Banc b;
  b.jeu.feuille.SC_titre = "Vous avez perdu la partie !";
  b.f->remplit();
  // Only the captions follow the language. The title was copied from the game's sheet as finished
  // text, so it stays in French after mettextes.
  basculelangue(b.jeu);
  b.f->mettextes();
  QCOMPARE(b.f->Label6->text(), QString("Comp."));
  QCOMPARE(b.f->Label16->text(), QString("Comp."));
  QCOMPARE(b.f->Label7->text(), QString("Over"));
  QCOMPARE(b.f->Label1->text(), QString("STATISTICS :"));
  QCOMPARE(b.f->Label17->text(), QString("High score"));
  QCOMPARE(b.f->windowTitle(), QString("Scores ..."));
  QCOMPARE(b.f->SC_titre->text(), QString("Vous avez perdu la partie !"));
}

void FScoreTest::lecteur() {
  // A screen reader reads each number with its row and its column, in the
  // current language.
  Banc b;
  b.jeu.feuille = {"", 87, 0, 2, 1, 5, 1, 2, 3, 32767, 11, 6, 7, 3, 4, -32768, 196};
  b.f->remplit();
  // Goes through the accessibility interface, not the label's own text, to get what a screen
  // reader would be given.
  const auto nom = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  };
  QCOMPARE(nom(b.f->SC_scorevous), QString("Score partie en cours, Vous : 87"));
  QCOMPARE(nom(b.f->SC_nbparties), QString("Nombre de parties (manche en cours), Sur : 5"));
  QCOMPARE(nom(b.f->SC_nbmancheslui), QString("Nombre de manches, Lui : 2"));
  QCOMPARE(nom(b.f->meilleurscoremoi), QString("Meilleur score, Vous : -32768"));
  QCOMPARE(nom(b.f->matchlui), QString("Nombre de match gagnés, Lui : 4"));
  basculelangue(b.jeu);
  // The names must be rebuilt here with the numbers already shown, since remplit is not called
  // again. The colon follows the language too: a space before it in French, none in English.
  b.f->mettextes();
  QCOMPARE(nom(b.f->SC_nbpartieslui), QString("Number of Games (set in progress), Comp.: 1"));
  QCOMPARE(nom(b.f->partiesmoi), QString("Number of won games, You: 32767"));
  // Every number has its own name.
  QSet<QString> noms;
  for (QLabel* l : b.f->findChildren<QLabel*>())
    if (!l->accessibleName().isEmpty()) noms.insert(l->accessibleName());
  // A set keeps one copy of equal names, so two numbers announced alike would bring the count
  // under sixteen.
  QCOMPARE(noms.size(), 16);
}

void FScoreTest::boutonsauclavier_data() {
  QTest::addColumn<QString>("bouton");
  QTest::newRow("the history") << "historique";
  QTest::newRow("the review") << "revoir";
}

void FScoreTest::boutonsauclavier() {
  // Enter on the focused "Historique..." or "Revoir la donne..." opens its
  // window and leaves the sheet up; Enter on OK then closes it.
  QFETCH(QString, bouton);
  Banc b;
  int ouvertures = 0, autres = 0;
  bool ouverte = false;
  // Notes whether the sheet is still visible at the moment the window is asked for, which a check
  // made afterwards could not tell.
  std::function<void()> ouvre = [&] {
    ++ouvertures;
    ouverte = b.f->isVisible();
  };
  std::function<void()> autre = [&] { ++autres; };
  // The button under test gets ouvre and the other one autre, so a key that reaches the wrong
  // button shows up in autres.
  b.f->ouvrehistorique = bouton == "historique" ? ouvre : autre;
  b.f->ouvrerevue = bouton == "revoir" ? ouvre : autre;
  // A disabled button takes no key press, so the review's is enabled by hand for its row.
  b.f->revoir->setEnabled(true);
  auto* w = b.f->findChild<QPushButton*>(bouton);
  QVERIFY(w);
  pendant(*b.f, [&] {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(ouvertures, 1);
    QVERIFY(b.f->isVisible());
    b.f->Command1->setFocus();
    QTest::keyClick(b.f->Command1, Qt::Key_Return);
  });
  b.f->ouvre();
  QVERIFY(ouverte);
  QVERIFY(b.f->isHidden());
  // Counted again after OK: the second Enter must close the sheet without opening the window once
  // more.
  QCOMPARE(ouvertures, 1);
  QCOMPARE(autres, 0);
}

void FScoreTest::textestiennent_data() {
  QTest::addColumn<int>("langue");
  QTest::newRow("French") << 0;
  QTest::newRow("English") << 1;
}

void FScoreTest::textestiennent() {
  QFETCH(int, langue);
  Banc b(static_cast<int16_t>(langue));
  FeuilleScores& s = b.jeu.feuille;
  // The worst case for width: the result title longest in the language loaded by the bench, and
  // -32768, the longest 16-bit number with its sign, in all sixteen places.
  s = {b.jeu.messagespartie[PARTIE_GAGNE] + b.jeu.messagespartie[PARTIE_MATCH],
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768,
       -32768};
  b.f->remplit();
  const QStringList coupes = textescoupes(b.f.get());
  QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join("; ")));
  QCOMPARE(b.f->Label4->text().count('\n'), 0);  // two lines by wrapping only
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(FScoreTest)
#include "f_score_test.moc"
