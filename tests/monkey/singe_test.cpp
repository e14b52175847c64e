// A monkey at the table: matches played with thousands of random gestures
// (drags, clicks and double clicks of either button, menus, keys, buttons)
// and random answers to every box and dialog. After each gesture the deal
// checker finds every card in one place, the follow rule kept and the points
// reconciled; the points are never negative and shown as they are, and the
// widgets show the table model. It plays at zoom 1 and again at zoom 1.5.
//
// TARVINE_SINGE_GRAINE replays a run; TARVINE_SINGE_GESTES sets its length.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <array>
#include <random>

#include "engine/affichage.h"
#include "engine/carte.h"
#include "engine/hasard_rapide.h"
#include "sound/son_muet.h"
#include "support/controle_donne.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/tapis.h"

using namespace tarvine;

namespace {

uint32_t graine() {
  bool ok = false;
  const uint32_t g = qEnvironmentVariable("TARVINE_SINGE_GRAINE").toUInt(&ok);
  return ok ? g : 20261213u;
}

int nbgestes() {
  bool ok = false;
  const int n = qEnvironmentVariable("TARVINE_SINGE_GESTES").toInt(&ok);
  return ok && n > 0 ? n : 3000;
}

// Answers every modal window as it appears, at random, but never lets the
// program end: a quit question is always cancelled.
class Hasardeur {
 public:
  Hasardeur(std::mt19937& hasard, const Jeu& jeu) : hasard_(hasard), jeu_(jeu) {
    repondeur_.insiste = true;
    repondeur_.sinon = [this](QWidget* w) {
      if (w->isVisible()) repond(w);
    };
  }
  int boites = 0, dialogues = 0;

 private:
  bool quitte(const QString& texte) const {
    return texte.contains("Quitter", Qt::CaseInsensitive) ||
           texte.contains("Quit", Qt::CaseInsensitive) ||
           texte.contains("Exit", Qt::CaseInsensitive);
  }
  void repond(QWidget* w) {
    if (auto* b = qobject_cast<QMessageBox*>(w)) {
      ++boites;
      const bool question = b->text().toStdString() == jeu_.messagespartie[PARTIE_QUITTER];
      QList<QAbstractButton*> boutons = b->buttons();
      QAbstractButton* choisi = nullptr;
      QAbstractButton* oui = b->button(QMessageBox::Yes);
      if (!oui) oui = b->button(QMessageBox::Ok);
      if (question)
        choisi = b->button(QMessageBox::Cancel);
      else if (oui && hasard_() % 4 != 0)  // mostly go on playing
        choisi = oui;
      else if (!boutons.isEmpty())
        choisi = boutons[static_cast<int>(hasard_() % boutons.size())];
      if (choisi) choisi->click();
      return;
    }
    ++dialogues;
    QList<QPushButton*> boutons;
    for (QPushButton* p : w->findChildren<QPushButton*>())
      if (p->isVisible() && p->isEnabled() && !quitte(p->text())) boutons << p;
    // Now and then a close request instead of a button.
    if (boutons.isEmpty() || hasard_() % 8 == 0) {
      if (auto* d = qobject_cast<QDialog*>(w); d && hasard_() % 2) d->reject();
      w->close();
      if (!w->isVisible() || boutons.isEmpty()) {
        if (w->isVisible()) w->hide();
        return;
      }
    }
    boutons[static_cast<int>(hasard_() % boutons.size())]->click();
  }
  std::mt19937& hasard_;
  const Jeu& jeu_;
  test::Repondeur repondeur_{2};
};

// Why the table is wrong, or an empty text.
QString faute(F_Tarvine& f) {
  const Jeu& j = f.jeu();
  const ModeleTable& t = j.table;
  if (j.pointsjoueur < 0 || j.pointsordi < 0)
    return QString("negative points %1 %2").arg(j.pointsjoueur).arg(j.pointsordi);
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    const Image& im = t.images[lieu];
    const ImageCarte* w = f.images[lieu];
    if (w->isHidden() != !im.visible) return w->objectName() + " visibility";
    if (im.visible && w->image() != f.cache().carte(im.fichier))
      return w->objectName() + " shows another picture than " + QString::fromStdString(im.fichier);
  }
  for (int e : {E_at, E_Pioche, E_Scorevous, E_Scorelui})
    if (f.libelles[e]->text() != QString::fromStdString(t.libelles[e].texte))
      return QString("label %1 shows %2").arg(e).arg(f.libelles[e]->text());
  if (j.donneencours != -1) return {};

  if (t.libelles[E_Scorevous].texte != std::to_string(j.pointsjoueur) ||
      t.libelles[E_Scorelui].texte != std::to_string(j.pointsordi))
    return QString("scores %1/%2 for points %3/%4")
        .arg(QString::fromStdString(t.libelles[E_Scorevous].texte),
             QString::fromStdString(t.libelles[E_Scorelui].texte))
        .arg(j.pointsjoueur)
        .arg(j.pointsordi);
  // A hand picture shown is the card in its slot (in either language's faces:
  // a picture keeps its file across a language switch until it is redrawn).
  auto face = [](std::string f) {
    if (const auto e = f.rfind("E.jpg"); e != std::string::npos) f.erase(e, 1);
    return f;
  };
  for (int i = 0; i < 5; ++i) {
    const Image& im = t.images[lieujeu(i)];
    if (im.visible && !j.mainjoueur[i].vide() &&
        face(im.fichier) != face(fichiercarte(j, j.mainjoueur[i])))
      return QString("slot %1 shows %2").arg(i).arg(QString::fromStdString(im.fichier));
  }
  // Every card in exactly one place.
  if (const std::string c = test::cartemalplacee(j); !c.empty()) return QString::fromStdString(c);
  return {};
}

}  // namespace

class SingeTest : public QObject {
  Q_OBJECT
 private slots:
  void gestes_data();
  void gestes();
};

// At zoom 1, and at a zoom where every place is rounded anew.
void SingeTest::gestes_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("zoom 1") << 1.0;
  QTest::newRow("zoom 1.5") << 1.5;
}

void SingeTest::gestes() {
  QFETCH(double, zoom);
  const uint32_t g = graine();
  qInfo("seed %u (TARVINE_SINGE_GRAINE=%u replays it)", g, g);
  std::mt19937 hasard(g);
  test::DossierTemporaire rep{".jpg", ".rtf"};  // links to the game's pictures and help
  SonMuet son;
  HasardRapide hasardjeu{g};
  F_Tarvine f(son, hasardjeu, static_cast<int16_t>(g % 2));
  int fins = 0;
  f.fin = [&fins] { ++fins; };
  Jeu& j = f.jeu();
  test::ControleDonne controle(j);
  j.journal = &controle;
  Hasardeur r(hasard, j);
  f.demarre();
  f.metzoom(zoom);  // whether the window fits the test's screen or not
  QCOMPARE(f.zoom(), zoom);

  auto tire = [&](int n) { return static_cast<int>(hasard() % static_cast<uint32_t>(n)); };
  auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
  std::array<int, 12> faits{};
  int plis = 0, donnes = 0;
  const int n = nbgestes();
  for (int geste = 0; geste < n; ++geste) {
    // The game's own waits would only slow the run down.
    j.attentepli = 0;
    ImageCarte* carte = f.images[lieujeu(tire(5))];
    const Qt::MouseButton bouton = tire(2) ? Qt::LeftButton : Qt::RightButton;
    const int16_t avant = j.nbplis;
    // Between matches, mostly start a new one.
    const int quoi = j.donneencours != -1 && tire(2) ? 90 : tire(100);
    const int sorte = quoi < 30    ? 0
                      : quoi < 45  ? 1
                      : quoi < 60  ? 2
                      : quoi < 75  ? 3
                      : quoi >= 90 ? 4
                                   : 4 + tire(8);
    ++faits[sorte];
    switch (sorte) {
      case 0:
      case 1: {  // drag a hand card to the trick place or the turned-up card
        if (carte->isHidden()) break;
        QWidget* cible = f.images[sorte == 0 ? L_cartejoueur : L_CAtout];
        const QPoint depart = carte->rect().center();
        const QPoint arrivee = carte->mapFromGlobal(centre(cible));
        QTest::mousePress(carte, Qt::LeftButton, {}, depart);
        for (int i = 1; i <= 4; ++i) QTest::mouseMove(carte, depart + (arrivee - depart) * i / 4);
        QTest::mouseRelease(carte, Qt::LeftButton, {}, arrivee);
        break;
      }
      case 2:
        if (!carte->isHidden()) QTest::mouseClick(carte, bouton);
        break;
      case 3:
        if (!carte->isHidden()) QTest::mouseDClick(carte, bouton);
        break;
      case 4:
        QTest::keyClick(&f, Qt::Key_F2);
        break;
      case 5:
        QTest::keyClick(&f, Qt::Key_F11);
        break;
      case 6:
        QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
        break;
      case 7:
        if (f.Command3->isVisible()) f.Command3->click();  // "Annoncer..."
        break;
      case 8: {  // a button of the table
        QPushButton* b[] = {f.Command1, f.Command2, f.Command4, f.annulesept};
        QPushButton* choisi = b[tire(4)];
        if (choisi->isVisible() && choisi->isEnabled()) choisi->click();
        break;
      }
      case 9: {  // a menu command, quitting included (its question is cancelled)
        QAction* a[] = {f.M_Debut, f.M_Niveaux, f.M_Musique, f.M_reinitscores, f.M_Quitter};
        a[tire(5)]->trigger();
        break;
      }
      case 10:  // a click on the table itself
        QTest::mouseClick(f.tapis(), bouton, {}, QPoint(tire(f.width()), tire(f.height())));
        break;
      default:
        QTest::keyClick(&f, Qt::Key_F12);
        break;
    }
    // Let Timer2 collect the trick and run the end of it; a trick never
    // collected is a fault.
    QCoreApplication::processEvents();
    QTRY_VERIFY2_WITH_TIMEOUT(
        j.gagnantpli == 0,
        qPrintable(QString("gesture %1 (kind %2), seed %3: the trick is never collected")
                       .arg(geste)
                       .arg(sorte)
                       .arg(g)),
        10000);
    if (j.nbplis != avant) ++plis;
    if (j.nbplis == 0 && avant > 0) ++donnes;
    QString probleme = faute(f);
    controle.verifie();
    if (probleme.isEmpty() && !controle.fautes.empty())
      probleme = QString::fromStdString(controle.fautes.front());
    if (!probleme.isEmpty())
      QFAIL(qPrintable(
          QString("gesture %1 (kind %2), seed %3: %4").arg(geste).arg(sorte).arg(g).arg(probleme)));
  }
  QCOMPARE(fins, 0);
  qInfo("tricks %d, deals ended %d, boxes %d, dialogs %d, cards followed after the stock %ld", plis,
        donnes, r.boites, r.dialogues, controle.suivies);
  QVERIFY2(plis > 20, "the monkey should get some tricks played");
}

QTEST_MAIN(SingeTest)
#include "singe_test.moc"
