// The deal that has just ended is in the history opened from its own score
// sheet: a whole deal played from the keyboard in the window, with the
// history written on its thread as the program writes it.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "engine/journal_bilan.h"
#include "history/historique_sqlite.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/f_tarvine.h"
#include "table/pause.h"
#include "windows/f_historique.h"
#include "windows/f_score.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

void touche(F_Tarvine& f, Qt::Key k) {
  QWidget* w = f.focusWidget();
  QTest::keyClick(w ? w : &f, k);
}

bool atable(const Jeu& j) {
  return j.donneencours == -1 && j.tourjoueur == -1 && j.gagnantpli == 0 &&
         !QApplication::activeModalWidget() && !pauseencours();
}

}  // namespace

class HistoriqueFinDonneTest : public QObject {
  Q_OBJECT
 private slots:
  void donnefinie_data();
  void donnefinie();
};

void HistoriqueFinDonneTest::donnefinie_data() {
  QTest::addColumn<int>("langue");
  QTest::newRow("tarvine") << 0;
  QTest::newRow("etarvine") << 1;
}

void HistoriqueFinDonneTest::donnefinie() {
  QFETCH(int, langue);
  test::TableEssai t(static_cast<int16_t>(langue), 7);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  // As the program sets it up.
  HistoriqueSqlite historique(QDir::current().absoluteFilePath("historique.sqlite"),
                              langue == 0 ? "tarvine" : "etarvine");
  Journal* const avant = j.journal;
  JournalBilan bilan(j, historique, avant);
  j.journal = &bilan;
  struct Remet {
    Jeu& j;
    Journal* avant;
    ~Remet() { j.journal = avant; }
  } const remet{j, avant};

  // Every window is answered with Enter, except the score sheet, from which
  // the history is opened, and the two questions after it: no more deals, quit.
  bool feuille = false, vue = false;
  int apres = 0;
  long total = -1;
  DonneLue lue;
  int pointsjoueur = -1, pointsordi = -1, plis = -1;
  Repondeur r;
  r.sinon = [&](QWidget* w) {
    if (!w->isVisible()) return;
    if (auto* s = qobject_cast<F_Score*>(w)) {
      feuille = true;
      pointsjoueur = j.pointsjoueur;
      pointsordi = j.pointsordi;
      plis = j.nbplis;
      r.ensuite(
          [&](QWidget* h) {
            auto* fenetre = qobject_cast<F_Historique*>(h);
            QVERIFY(fenetre);
            vue = true;
            total = fenetre->resume().total;
            if (!fenetre->resume().dernieres.empty()) lue = fenetre->resume().dernieres.front();
            fenetre->Fermer->click();
          },
          true);
      s->historique->click();
      s->Command1->click();
      return;
    }
    if (auto* b = qobject_cast<QMessageBox*>(w); b && feuille) {
      b->button(++apres == 1 ? QMessageBox::No : QMessageBox::Ok)->click();
      return;
    }
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  };

  f.demarre();
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  j.attentepli = 0;
  // The leftmost card the rule allows, trick after trick, until the sheet.
  for (int pas = 0; pas < 400 && !feuille; ++pas) {
    QVERIFY(QTest::qWaitFor([&] { return atable(j) || feuille; }, 10000));
    if (feuille) break;
    if (f.annulesept->isVisible()) {
      touche(f, Qt::Key_Escape);
      continue;
    }
    touche(f, Qt::Key_Home);
    for (int essai = 0; essai < 5 && atable(j); ++essai) {
      const int16_t plis = j.nbplis;
      const int slot = f.slotclavier();
      const Carte c = j.mainjoueur[slot];
      touche(f, Qt::Key_Return);
      if (j.mainjoueur[slot] == c && j.nbplis == plis && atable(j)) touche(f, Qt::Key_Right);
    }
  }
  QVERIFY(QTest::qWaitFor([&] { return t.fini; }, 10000));
  QVERIFY(feuille && vue);
  QCOMPARE(total, 1L);
  QCOMPARE(lue.pointsjoueur, pointsjoueur);
  QCOMPARE(lue.pointsordi, pointsordi);
  QCOMPARE(lue.plis, plis);
}

QTEST_MAIN(HistoriqueFinDonneTest)
#include "historique_fin_donne_test.moc"
