// The main window in each edition: start, answer the new-match dialog, play
// a card by dragging it onto the trick place, check that the widgets show
// the table model, and quit. Then the gestures the window turns into plays.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "engine/affichage.h"
#include "engine/hasard_rapide.h"
#include "engine/pli.h"
#include "modal.h"
#include "sound/son_muet.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/tapis.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

// A fresh working directory holding the game directory's pictures, so that
// each window starts with a new settings file.
struct Repertoire {
  QTemporaryDir dir;
  Repertoire() {
    const QDir jeu(qEnvironmentVariable("TARVINE_JEU_DIR", QDir::currentPath()));
    for (const QString& nom : jeu.entryList({"*.jpg"}, QDir::Files))
      QFile::link(jeu.filePath(nom), dir.filePath(nom));
    QDir::setCurrent(dir.path());
  }
};

// A window that records its end instead of ending the test.
struct Table {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine fenetre;
  bool fini = false;

  explicit Table(int16_t langue) : fenetre(son, hasard, langue) {
    hasard.fige(true);
    fenetre.fin = [this] { fini = true; };
  }
};

// Every picture and label of the window agrees with the table model.
void accord(F_Tarvine& f) {
  const ModeleTable& t = f.jeu().table;
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    const Image& im = t.images[lieu];
    const ImageCarte* w = f.images[lieu];
    QVERIFY2(w->isHidden() == !im.visible, qPrintable(w->objectName()));
    QVERIFY2(w->image() == f.cache().carte(im.fichier), qPrintable(w->objectName()));
    QCOMPARE(w->y(), f.echelle().px(im.haut));
  }
  for (int e : {E_at, E_Pioche, E_Scorevous, E_Scorelui}) {
    QCOMPARE(f.libelles[e]->text(), QString::fromStdString(t.libelles[e].texte));
    QCOMPARE(f.libelles[e]->isHidden(), !t.libelles[e].visible);
  }
}

// Drags the hand card of a slot to a point of the table, in small steps.
void glisse(F_Tarvine& f, int slot, QWidget* cible) {
  ImageCarte* carte = f.images[lieujeu(slot)];
  const QPoint depart = carte->rect().center();
  const QPoint arrivee = carte->mapFromGlobal(cible->mapToGlobal(cible->rect().center()));
  QTest::mousePress(carte, Qt::LeftButton, {}, depart);
  for (int i = 1; i <= 8; ++i) QTest::mouseMove(carte, depart + (arrivee - depart) * i / 8);
  QTest::mouseRelease(carte, Qt::LeftButton, {}, arrivee);
}

int premierslot(const Jeu& j) {
  for (int i = 0; i < 5; ++i)
    if (!j.mainjoueur[i].vide()) return i;
  return -1;
}

// Starts the program and the first deal, choosing 3 games and 2 sets.
void commence(Table& t, Repondeur& r) {
  r.ensuite([](QWidget* w) {
    auto* d = qobject_cast<F_Debut2*>(w);
    QVERIFY(d);
    d->O_nbparties[1]->setChecked(true);
    d->O_nbmanches[1]->setChecked(true);
    d->Command1->click();
  });
  r.boite(QMessageBox::Ok);  // who leads
  t.fenetre.demarre();
  t.fenetre.jeu().attentepli = 0;
  QTRY_COMPARE(t.fenetre.jeu().tourjoueur, int16_t(-1));
}

}  // namespace

class FTarvineTest : public QObject {
  Q_OBJECT
 private slots:
  void partie_data();
  void partie();
  void gestes();
  void pauserefuselesgestes();
  void debutfermeparsesboutons();
};

void FTarvineTest::partie_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<QString>("plis");
  QTest::newRow("tarvine") << 0 << "Consulter vos Plis";
  QTest::newRow("etarvine") << 1 << "Consult your tricks";
}

void FTarvineTest::partie() {
  QFETCH(int, langue);
  QFETCH(QString, plis);
  Table t(static_cast<int16_t>(langue));
  Repondeur r;
  int premieres = 0;  // what waits for the table to be on screen starts once
  t.fenetre.premiereimage = [&premieres] { ++premieres; };
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  QVERIFY(f.isVisible());
  QTRY_COMPARE(premieres, 1);
  QCOMPARE(f.windowTitle(), QString::fromStdString(j.messagespartie[9]));
  QCOMPARE(f.Command1->text(), plis);
  QCOMPARE(j.nbparties, int16_t(3));
  QCOMPARE(j.nbmanches, int16_t(2));
  QCOMPARE(f.width(), f.echelle().px(9000));
  accord(f);
  QVERIFY(!f.tapis()->fond().isNull());

  const int slot = premierslot(j);
  const Carte jouee = j.mainjoueur[slot];
  // During the pause before the trick is resolved the card lies on the
  // trick place, in the model and on screen.
  j.attentepli = 1;
  bool vue = false;
  QTimer::singleShot(300, &f, [&] {
    vue = j.table.images[L_cartejoueur].fichier == fichiercarte(j, jouee) &&
          f.images[L_cartejoueur]->image() == f.cache().carte(fichiercarte(j, jouee)) &&
          f.images[lieujeu(slot)]->isHidden();
  });
  glisse(f, slot, f.images[L_cartejoueur]);
  QCOMPARE(j.plijoueur, jouee);
  QVERIFY(vue);
  accord(f);
  QVERIFY(f.findChild<ImageCarte*>("glisse")->isHidden());

  // The trick is collected by Timer2; the table follows.
  QTRY_COMPARE(j.tourjoueur, int16_t(-1));
  accord(f);

  QCOMPARE(premieres, 1);
  r.boite(QMessageBox::Ok);
  f.M_Quitter->trigger();
  QVERIFY(t.fini);
  QCOMPARE(r.vues.back().titre, QString::fromStdString(j.messagespartie[11]));
}

void FTarvineTest::gestes() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();

  // Both options off: a right click does nothing, a drop elsewhere does nothing.
  const int slot = premierslot(j);
  ImageCarte* carte = f.images[lieujeu(slot)];
  QTest::mouseClick(carte, Qt::RightButton);
  QCOMPARE(f.dernierbouton(), BOUTON_DROIT);
  QVERIFY(!j.mainjoueur[slot].vide());
  glisse(f, slot, f.Command4);
  QVERIFY(!j.mainjoueur[slot].vide());

  // The double-click mode: no drag, a left double click plays.
  j.modedoubleclique = -1;
  j.table.mainglissable = false;
  glisse(f, slot, f.images[L_cartejoueur]);
  QVERIFY(!j.mainjoueur[slot].vide());
  QTest::mouseClick(carte, Qt::LeftButton);
  QCOMPARE(f.dernierbouton(), BOUTON_GAUCHE);
  const Carte jouee = j.mainjoueur[slot];
  QTest::mouseDClick(carte, Qt::LeftButton);
  QCOMPARE(j.plijoueur, jouee);
  QVERIFY(carte->isHidden());
  accord(f);
}

void FTarvineTest::pauserefuselesgestes() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  j.modebdroit = -1;
  const int slot = premierslot(j);
  QTimer::singleShot(50, &f, [&] { QTest::mouseClick(f.images[lieujeu(slot)], Qt::RightButton); });
  f.attendre(0.3);
  QVERIFY(!j.mainjoueur[slot].vide());
  // After the pause the same gesture plays.
  QTest::mouseClick(f.images[lieujeu(slot)], Qt::RightButton);
  QVERIFY(j.mainjoueur[slot].vide());
}

void FTarvineTest::debutfermeparsesboutons() {
  Table t(0);
  Repondeur r;
  r.ensuite([](QWidget* w) {
    // Escape and a close request leave it open; "Quitter" then Cancel too.
    QTest::keyClick(w, Qt::Key_Escape);
    w->close();
    QVERIFY(w->isVisible());
    qobject_cast<F_Debut2*>(w)->Command3->click();
  });
  r.boite(QMessageBox::Cancel);
  QTimer::singleShot(1000, &t.fenetre, [&] {
    auto* d = t.fenetre.findChild<F_Debut2*>();
    QVERIFY(d && d->isVisible());
    d->Command3->click();
  });
  r.boite(QMessageBox::Ok);
  t.fenetre.demarre();
  QVERIFY(t.fini);
}

QTEST_MAIN(FTarvineTest)
#include "f_tarvine_test.moc"
