// Playing from the keyboard alone: a whole deal in each edition with key
// presses only, an announcement and the seven exchange included, checked
// after every key as the monkey checks its deals; then the keys one by one:
// choosing a card, raising it (and starting the selection with it), Tab,
// the focus ring, the focus of a played card, Enter in the new-match dialog,
// and the hidden word still typed on the table.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "announcements/annonces.h"
#include "engine/hasard_rapide.h"
#include "sound/son_muet.h"
#include "support/controle_donne.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/pause.h"
#include "table/tapis.h"
#include "windows/f_niveaux.h"
#include "windows/f_remember.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

using Table = test::TableEssai;

// A key, where a key typed by the player goes: to the control with the focus.
void touche(F_Tarvine& f, Qt::Key k, Qt::KeyboardModifiers m = {}) {
  QWidget* w = f.focusWidget();
  QTest::keyClick(w ? w : &f, k, m);
}

// Every window the game opens is answered with Enter, its default button.
void repondauclavier(Repondeur& r) {
  r.sinon = [](QWidget* w) {
    if (!w->isVisible()) return;
    QWidget* cible = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(cible, Qt::Key_Return);
  };
}

bool atable(const Jeu& j) {
  return j.donneencours == -1 && j.tourjoueur == -1 && j.gagnantpli == 0 &&
         !QApplication::activeModalWidget() && !pauseencours();
}

// Starts the program and the first deal with the keyboard.
void commence(Table& t, Repondeur& r) {
  repondauclavier(r);
  t.fenetre.demarre();
  QVERIFY(test::active(&t.fenetre));
  t.fenetre.jeu().attentepli = 0;
  QVERIFY(QTest::qWaitFor([&t] { return atable(t.fenetre.jeu()); }, 10000));
}

int slotde(const Jeu& j, Carte c) {
  for (int i = 0; i < 5; ++i)
    if (j.mainjoueur[i] == c) return i;
  return -1;
}

// The slots of a mariage the player may still announce, or {-1, -1}.
std::pair<int, int> mariage(const Jeu& j) {
  for (char c : {'C', 'H', 'P', 'T'}) {
    const int dame = slotde(j, {5, c}), roi = slotde(j, {6, c});
    if (dame >= 0 && roi >= 0 && annoncelibre(j, c, 0)) return {dame, roi};
  }
  return {-1, -1};
}

Qt::Key chiffre(int slot) { return static_cast<Qt::Key>(Qt::Key_1 + slot); }

}  // namespace

class ClavierTest : public QObject {
  Q_OBJECT
 private slots:
  void donne_data();
  void donne();
  void choix_data();
  void choix();
  void annonce();
  void annoncesouris();
  void tabulation();
  void anneau();
  void focusjouee();
  void debutapresoptions();
  void motcache();
};

void ClavierTest::donne_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<int>("graine");
  // A deal that deals the player a mariage and the trump seven.
  QTest::newRow("tarvine") << 0 << 4;
  QTest::newRow("etarvine") << 1 << 4;
}

void ClavierTest::donne() {
  QFETCH(int, langue);
  QFETCH(int, graine);
  Table t(static_cast<int16_t>(langue), static_cast<uint64_t>(graine));
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  test::ControleDonne controle(j);
  j.journal = &controle;
  Repondeur r;
  commence(t, r);
  QVERIFY(j.donneencours == -1);

  int annonces = 0, echanges = 0, refusees = 0, jouees = 0;
  const auto verifie = [&] {
    controle.verifie();
    QVERIFY2(controle.fautes.empty(), controle.fautes.empty() ? "" : controle.fautes[0].c_str());
  };
  for (int pas = 0; pas < 400 && controle.donnes == 0; ++pas) {
    QVERIFY(QTest::qWaitFor([&] { return atable(j) || controle.donnes > 0; }, 10000));
    if (controle.donnes > 0) break;
    if (f.annulesept->isVisible()) {
      // The "Au Sept !" pause: the exchange or its end.
      touche(f, slotde(j, {1, j.atout()}) >= 0 ? Qt::Key_E : Qt::Key_Escape);
      verifie();
      continue;
    }
    if (const int sept = slotde(j, {1, j.atout()}); sept >= 0 && j.indexpioche <= 31) {
      const Carte talon = j.talon;
      touche(f, Qt::Key_E);
      if (j.mainjoueur[sept] == talon) ++echanges;
      verifie();
      continue;
    }
    if (const auto [dame, roi] = mariage(j); dame >= 0) {
      const int avant = j.pointsjoueur;
      touche(f, Qt::Key_N);
      for (int slot : {dame, roi}) {
        touche(f, chiffre(slot));
        touche(f, Qt::Key_Up);
      }
      touche(f, Qt::Key_N);
      QVERIFY(j.pointsjoueur >= avant + 20);
      ++annonces;
      verifie();
      continue;
    }
    // The leftmost card, then the next ones while the rule refuses them.
    touche(f, Qt::Key_Home);
    for (int essai = 0; essai < 5 && atable(j); ++essai) {
      const int slot = f.slotclavier();
      const Carte c = j.mainjoueur[slot];
      const int16_t plis = j.nbplis;
      touche(f, Qt::Key_Return);
      if (j.mainjoueur[slot] == c && j.nbplis == plis && atable(j)) {
        ++refusees;
        touche(f, Qt::Key_Right);
      } else {
        ++jouees;
      }
      verifie();
    }
  }
  QCOMPARE(controle.donnes, 1L);
  QVERIFY(controle.fautes.empty());
  QCOMPARE(jouees, 16);
  QVERIFY2(annonces > 0 && echanges > 0, "the deal should offer an announcement and the exchange");
  qInfo("announcements %d, exchanges %d, cards refused %d", annonces, echanges, refusees);
}

void ClavierTest::choix_data() {
  // Keys typed from the first card, and the slot the keyboard ends on.
  QTest::addColumn<QList<int>>("touches");
  QTest::addColumn<int>("slot");
  QTest::newRow("chiffre") << QList<int>{Qt::Key_4} << 3;
  QTest::newRow("droite") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
  QTest::newRow("gauche au bord") << QList<int>{Qt::Key_Left} << 0;
  QTest::newRow("fin puis gauche") << QList<int>{Qt::Key_End, Qt::Key_Left} << 3;
  QTest::newRow("droite au bord") << QList<int>{Qt::Key_5, Qt::Key_Right} << 4;
  QTest::newRow("debut") << QList<int>{Qt::Key_3, Qt::Key_Home} << 0;
  QTest::newRow("bas hors annonce") << QList<int>{Qt::Key_2, Qt::Key_Down} << 1;
}

void ClavierTest::choix() {
  QFETCH(QList<int>, touches);
  QFETCH(int, slot);
  Table t(0, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  touche(f, Qt::Key_1);
  for (int k : touches) touche(f, static_cast<Qt::Key>(k));
  QCOMPARE(f.slotclavier(), slot);
  QCOMPARE(f.focusWidget(), f.images[lieujeu(slot)]);
  // Nothing was played or raised.
  for (int i = 0; i < 5; ++i) {
    QVERIFY(!f.images[lieujeu(i)]->isHidden());
    QCOMPARE(f.jeu().table.images[lieujeu(i)].haut, f.jeu().table.images[lieujeu(0)].haut);
  }
}

void ClavierTest::annonce() {
  Table t(0, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  QLabel* consigne = f.libelles[E_annonc2];
  // Up on a card starts the selection and raises the card, N not pressed;
  // the instruction names the keys.
  const double bas = j.table.images[lieujeu(2)].haut;
  touche(f, Qt::Key_3);
  touche(f, Qt::Key_Down);  // nothing to lower: no selection starts
  QCOMPARE(j.modeannonce, int16_t(0));
  touche(f, Qt::Key_Up);
  QCOMPARE(j.modeannonce, int16_t(-1));
  QCOMPARE(j.selectionannonce[2], int16_t(-1));
  QVERIFY(f.images[lieujeu(2)]->y() < f.echelle().px(bas));
  QVERIFY(!consigne->isHidden() && f.libelles[E_annonc1]->isHidden());
  QCOMPARE(consigne->text(), QString::fromStdString(j.fenetreprincipale.annonclavier));
  QVERIFY(consigne->text().contains("flèche haut"));
  // It follows the language switch, still the keys' instruction.
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  QVERIFY(consigne->text().startsWith("Raise cards of declaration with the up arrow"));
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  touche(f, Qt::Key_Up);  // already up: stays
  QCOMPARE(j.selectionannonce[2], int16_t(-1));
  touche(f, Qt::Key_Down);
  QCOMPARE(j.selectionannonce[2], int16_t(0));
  QCOMPARE(f.images[lieujeu(2)]->y(), f.echelle().px(bas));
  // N ends the selection (a single card announces nothing) and starts the
  // next one, which the keyboard started too.
  touche(f, Qt::Key_N);
  QCOMPARE(j.modeannonce, int16_t(0));
  QVERIFY(consigne->isHidden());
  touche(f, Qt::Key_N);
  QCOMPARE(j.modeannonce, int16_t(-1));
  QCOMPARE(consigne->text(), QString::fromStdString(j.fenetreprincipale.annonclavier));
  // A played card leaves the focus on its nearest neighbour.
  touche(f, Qt::Key_Space);
  QVERIFY(f.images[lieujeu(2)]->isHidden());
  QVERIFY(f.focusWidget() == f.images[lieujeu(1)] || f.focusWidget() == f.images[lieujeu(3)]);
}

void ClavierTest::annoncesouris() {
  // "Annoncer..." clicked with the mouse keeps the mouse's instruction, in
  // either way of selecting.
  for (int16_t doubleclic : {int16_t(0), int16_t(1)}) {
    Table t(0, 11);
    Repondeur r;
    commence(t, r);
    F_Tarvine& f = t.fenetre;
    Jeu& j = f.jeu();
    j.modedoubleclique = doubleclic;
    touche(f, Qt::Key_2);
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    QCOMPARE(j.modeannonce, int16_t(-1));
    const int montre = doubleclic ? E_annonc2 : E_annonc1;
    const std::string& texte =
        doubleclic ? j.fenetreprincipale.annonc2 : j.fenetreprincipale.annonc1;
    QVERIFY(!f.libelles[montre]->isHidden());
    QVERIFY(f.libelles[E_annonc1 + E_annonc2 - montre]->isHidden());
    QCOMPARE(f.libelles[montre]->text(), QString::fromStdString(texte));
  }
}

void ClavierTest::tabulation() {
  Table t(1, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  touche(f, Qt::Key_2);
  QWidget* attendus[] = {f.Command3, f.Command4, f.Command1, f.Command2};
  for (QWidget* w : attendus) {
    touche(f, Qt::Key_Tab);
    QCOMPARE(f.focusWidget(), w);
  }
  for (int i = 0; i < 3; ++i) touche(f, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(f.focusWidget(), f.Command3);
  touche(f, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(f.focusWidget(), f.images[lieujeu(1)]);
  // Enter on a button presses the button, not a card.
  touche(f, Qt::Key_Tab);
  touche(f, Qt::Key_Return);
  QCOMPARE(f.jeu().modeannonce, int16_t(-1));
  for (int i = 0; i < 5; ++i) QVERIFY(!f.images[lieujeu(i)]->isHidden());
}

void ClavierTest::anneau() {
  // The card with the focus is framed at the start of a deal and after a
  // box; a mouse press takes the focus and the frame away, and Enter then
  // first brings them back: Enter never plays a card the player cannot see
  // chosen.
  Table t(0, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  const auto encadree = [&f] {
    int n = 0, slot = -1;
    for (int i = 0; i < 5; ++i)
      if (f.images[lieujeu(i)]->anneau()) ++n, slot = i;
    return n == 1 && f.focusWidget() == f.images[lieujeu(slot)] ? slot : -1;
  };
  QCOMPARE(encadree(), f.slotclavier());  // the deal's start, no key pressed yet

  // A box, answered with Enter.
  touche(f, Qt::Key_4);
  r.ensuite(
      [](QWidget* w) { QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return); });
  f.Command4->click();
  QTRY_VERIFY(r.restantes() == 0 && !QApplication::activeModalWidget());
  // (The desktop gives the table back its activation; the offscreen
  // platform does not.)
  QVERIFY(test::active(&f));
  QTRY_COMPARE(encadree(), 3);

  QTest::mousePress(f.tapis(), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(f.tapis(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(encadree(), -1);
  for (int i = 0; i < 5; ++i) QVERIFY(!f.images[lieujeu(i)]->anneau());
  const int16_t plis = j.nbplis;
  const Carte quatrieme = j.mainjoueur[3];
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Up}) {
    touche(f, k);
    QCOMPARE(encadree(), 3);
    QCOMPARE(j.mainjoueur[3], quatrieme);
    QCOMPARE(j.nbplis, plis);
    QCOMPARE(j.modeannonce, int16_t(0));
    QTest::mouseClick(f.tapis(), Qt::LeftButton, {}, QPoint(5, 5));
  }
  // An arrow chooses at once, framed.
  touche(f, Qt::Key_Left);
  QCOMPARE(encadree(), 2);
}

void ClavierTest::focusjouee() {
  // A card played with Enter hands the focus straight to its neighbour: no
  // button has it on the way (a screen reader would announce it).
  Table t(1, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  QStringList vus;
  QObject::connect(qApp, &QApplication::focusChanged, &f, [&vus, &f](QWidget*, QWidget* w) {
    if (w && w->window() == &f) vus << w->objectName();
  });
  Jeu& j = f.jeu();
  for (int coup = 0; coup < 3; ++coup) {
    QVERIFY(QTest::qWaitFor([&j] { return atable(j); }, 10000));
    touche(f, Qt::Key_Home);
    for (int essai = 0; essai < 5 && atable(j); ++essai) {
      const int16_t plis = j.nbplis;
      touche(f, Qt::Key_Return);
      if (j.nbplis == plis && atable(j)) touche(f, Qt::Key_Right);
    }
  }
  QVERIFY(!vus.isEmpty());
  for (const QString& nom : vus) QVERIFY2(nom.startsWith("Jeu"), qPrintable(vus.join(" ")));
}

void ClavierTest::debutapresoptions() {
  // Back from "Niveaux et Options", Enter starts the match.
  Table t(0, 11);
  Repondeur r;
  bool options = false;
  QWidget* focusapres = nullptr;
  bool fait = false;
  r.sinon = [&](QWidget* w) {
    if (!w->isVisible()) return;
    auto* d = qobject_cast<F_Debut2*>(w);
    if (d && !fait) {
      // Space on "Niveaux et Options", which opens the options (answered
      // with Enter below) and comes back; then Enter.
      fait = true;
      d->Command2->setFocus();
      QTest::keyClick(d->Command2, Qt::Key_Space);
      QVERIFY(options);
      focusapres = d->focusWidget();
      QTest::keyClick(focusapres ? focusapres : d, Qt::Key_Return);
      return;
    }
    if (qobject_cast<F_Niveaux*>(w)) options = true;
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  };
  t.fenetre.demarre();
  t.fenetre.jeu().attentepli = 0;
  QVERIFY(QTest::qWaitFor([&t] { return atable(t.fenetre.jeu()); }, 10000));
  QVERIFY(options);
  QVERIFY(t.fenetre.F_Debut2_ && focusapres == t.fenetre.F_Debut2_->Command1);
}

void ClavierTest::motcache() {
  // The hidden word is typed on a card with the focus, as on the table.
  Table t(0, 11);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  touche(f, Qt::Key_2);
  bool ouverte = false;
  r.ensuite([&ouverte](QWidget* w) {
    ouverte = qobject_cast<F_remember*>(w) != nullptr;
    w->close();
  });
  for (Qt::Key k : {Qt::Key_A, Qt::Key_M, Qt::Key_I, Qt::Key_S}) {
    const char lettre = static_cast<char>('a' + (k - Qt::Key_A));
    QTest::keyClick(QApplication::focusWidget(), lettre);
  }
  QVERIFY(ouverte);
}

QTEST_MAIN(ClavierTest)
#include "clavier_test.moc"
