// The deal that has just ended is in the history opened from its own score
// sheet: a whole deal played from the keyboard in the window, with the
// history written as the program writes it (the writer's module loaded when
// the deal ends) and the window loaded from its module.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>

#include "engine/journal_bilan.h"
#include "history/historien_differe.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/f_tarvine.h"
#include "table/pause.h"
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
  const std::string fichier = QDir::current().absoluteFilePath("historique.sqlite").toStdString();
  HistorienDiffere historique(TARVINE_MODULE_HISTORIEN, fichier,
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
  bool chargeafin = false;
  int total = -1;
  QStringList lue;
  int pointsjoueur = -1, pointsordi = -1, plis = -1;
  Repondeur r;
  r.sinon = [&](QWidget* w) {
    if (!w->isVisible()) return;
    if (auto* s = qobject_cast<F_Score*>(w)) {
      feuille = true;
      chargeafin = historique.charge();
      pointsjoueur = j.pointsjoueur;
      pointsordi = j.pointsordi;
      plis = j.nbplis;
      r.ensuite(
          [&](QWidget* h) {
            QCOMPARE(h->objectName(), QString("F_Historique"));
            auto* dernieres = h->findChild<QTableWidget*>("dernieres");
            QVERIFY(dernieres);
            vue = true;
            total = dernieres->rowCount();
            for (int c : {3, 4, 8})
              if (total > 0) lue << dernieres->item(0, c)->text();
            h->findChild<QPushButton*>("Fermer")->click();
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

  // The writer is loaded and the file made when the deal ends, not before.
  f.demarre();
  QVERIFY(test::active(&f));
  j.attentepli = 0;
  // The leftmost card the rule allows, trick after trick, until the sheet.
  for (int pas = 0; pas < 400 && !feuille; ++pas) {
    QVERIFY(QTest::qWaitFor([&] { return atable(j) || feuille; }, 10000));
    if (feuille) break;
    QVERIFY(!historique.charge() && !std::filesystem::exists(fichier));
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
  QVERIFY(chargeafin);
  QCOMPARE(total, 1);
  QCOMPARE(lue, QStringList({QString::number(pointsjoueur), QString::number(pointsordi),
                             QString::number(plis)}));
}

QTEST_MAIN(HistoriqueFinDonneTest)
#include "historique_fin_donne_test.moc"
