// The hint in the window (F5): what it outlines and how, the card it names
// to the screen reader, the hand sorted again while the Expert thinks, and
// the exchange and the announcement it advises followed from the keyboard.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "announcements/sept.h"
#include "engine/affichage.h"
#include "expert/conseil.h"
#include "expert/vue.h"
#include "locale/noms_lecteur.h"
#include "support/debut_match.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/contour_conseil.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

using Table = test::TableEssai;

void commence(Table& t, Repondeur& r) {
  test::repondaudebut(r);
  t.fenetre.demarre();
  t.fenetre.jeu().attentepli = 0;
  QTRY_COMPARE(t.fenetre.jeu().tourjoueur, int16_t(-1));
}

// What the hint should advise, from the core alone.
Conseil attendu(const Jeu& j) {
  const expert::Vue v = vueconseil(j);
  return conseilde(j, v, expert::decide(v, j.graineexpert), echangepossible(j));
}

int slotde(const Jeu& j, const Carte& c) {
  for (int i = 0; i < 5; ++i)
    if (j.mainjoueur[i] == c) return i;
  return -1;
}

// The card a trace outlines: the visible part of a card of the hand is its
// left strip, or the whole card.
QWidget* tracede(F_Tarvine& f, const ContourConseil::Trace& t) {
  for (int lieu : {lieujeu(0), lieujeu(1), lieujeu(2), lieujeu(3), lieujeu(4), int(L_CAtout)}) {
    const QRect g = f.images[lieu]->geometry();
    if (g.contains(t.visible.boundingRect()) && g.topLeft() == t.visible.boundingRect().topLeft())
      return f.images[lieu];
  }
  return nullptr;
}

// Puts card c in the place *ici, and what was there where c was: a hand,
// the stock's rows or the turned-up card. The deal stays whole.
void amene(Jeu& j, const Carte& c, Carte& ici) {
  if (ici == c) return;
  for (Carte& x : j.mainjoueur)
    if (x == c) return std::swap(x, ici);
  for (auto& x : j.mainordi)
    if (static_cast<Carte&>(x) == c) return std::swap(static_cast<Carte&>(x), ici);
  for (int l = j.indexpioche; l < 32; ++l)
    if (Carte{j.paquet[l].rang, j.paquet[l].couleur} == c) {
      const Carte avant = ici;
      ici = c;
      j.paquet[l] = {static_cast<int16_t>(identitecarte(avant)), avant.rang, avant.couleur};
      return;
    }
  QFAIL("card not found");
}

void redessine(F_Tarvine& f) {
  Jeu& j = f.jeu();
  for (int i = 0; i < 5; ++i) chargecarte(j, lieujeu(i), j.mainjoueur[i]);
  chargecarte(j, L_CAtout, j.talon);
  f.synchronise();
}

}  // namespace

class ConseilTest : public QObject {
  Q_OBJECT
 private slots:
  void contourdelapartievisible();
  void mainretriee();
  void echangeetannonce();
  void pausesept();
};

void ConseilTest::contourdelapartievisible() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  QWidget* tapis = f.contourconseil->parentWidget();
  const Conseil c = attendu(j);
  // Without the exchange the card to play is in the hand.
  if (c.echange) QSKIP("this deal starts with the trump seven in the hand");

  const QImage sans = tapis->grab().toImage();
  f.conseil->trigger();
  QTRY_VERIFY(f.legendeconseil->isVisible());
  QVERIFY(f.conseilmontre() && *f.conseilmontre() == c);
  const auto& traces = f.contourconseil->traces();
  QVERIFY(!traces.empty());
  // The card to play: solid, inside its own card, off the cards over it.
  const auto plein = std::find_if(traces.begin(), traces.end(), [](auto& x) { return x.plein; });
  QVERIFY(plein != traces.end());
  const int slot = slotde(j, c.carte);
  QCOMPARE(tracede(f, *plein), f.images[lieujeu(slot)]);
  for (int i = slot + 1; i < 5; ++i)
    QVERIFY(!plein->visible.intersects(QRegion(f.images[lieujeu(i)]->geometry())));

  // Drawn only inside the outlined cards' visible parts, in its own colour.
  QRegion dedans;
  for (const auto& x : traces) dedans += x.visible;
  const QImage avec = tapis->grab().toImage();
  const qreal dpr = avec.devicePixelRatio();
  int changes = 0, couleur = 0;
  for (int y = 0; y < avec.height(); ++y)
    for (int x = 0; x < avec.width(); ++x) {
      if (avec.pixel(x, y) == sans.pixel(x, y)) continue;
      ++changes;
      const QPoint p(int(x / dpr), int(y / dpr));
      QVERIFY2(dedans.contains(p) || f.legendeconseil->geometry().contains(p),
               qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
      if (QColor(avec.pixel(x, y)) == ContourConseil::couleur) ++couleur;
    }
  QVERIFY(changes > 0);
  QVERIFY(couleur > 0);
  QVERIFY(ContourConseil::couleur != QColor(255, 215, 0));  // the keyboard's gold

  // The caption names the card, for the eye and for the screen reader.
  const QString carte = QString::fromStdString(nomcartelu(j, c.carte));
  QVERIFY2(f.legendeconseil->text().contains(carte), qPrintable(f.legendeconseil->text()));
  QVERIFY(f.legendeconseil->accessibleName().contains(carte));
}

void ConseilTest::mainretriee() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  // The hand out of order: the sort after the options moves every card.
  std::rotate(j.mainjoueur.begin(), j.mainjoueur.begin() + 1, j.mainjoueur.end());
  redessine(f);
  const Conseil c = attendu(j);
  const Carte jouee = c.carte.vide() ? Carte{} : c.carte;
  const int avant = slotde(j, jouee);

  // Sorted while the Expert thinks: the event is queued before the thinking
  // starts, so its nested loop is the one that runs it.
  bool pendant = false;
  QMetaObject::invokeMethod(
      &f,
      [&] {
        triemain(j, 0);
        f.synchronise();
        pendant = true;
      },
      Qt::QueuedConnection);
  f.conseil->trigger();
  QVERIFY(pendant);
  QTRY_VERIFY(f.legendeconseil->isVisible());
  const int apres = slotde(j, jouee);
  if (avant >= 0) {
    QVERIFY(apres != avant);
    const auto& traces = f.contourconseil->traces();
    const auto plein = std::find_if(traces.begin(), traces.end(), [](auto& x) { return x.plein; });
    QVERIFY(plein != traces.end());
    QCOMPARE(tracede(f, *plein), f.images[lieujeu(apres)]);
  }
}

void ConseilTest::echangeetannonce() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  // The trump seven and queen in the hand, the king turned up: the exchange
  // makes a mariage of trumps.
  const char a = j.atout();
  Carte talon = j.talon;
  amene(j, Carte{6, a}, talon);
  j.talon = talon;
  j.paquet[10] = {static_cast<int16_t>(identitecarte(talon)), talon.rang, talon.couleur};
  amene(j, Carte{1, a}, j.mainjoueur[0]);
  amene(j, Carte{5, a}, j.mainjoueur[1]);
  redessine(f);
  QVERIFY(echangepossible(j));

  f.conseil->trigger();
  QTRY_VERIFY(f.legendeconseil->isVisible());
  QVERIFY(f.conseilmontre()->echange);
  QVERIFY2(f.legendeconseil->text().startsWith("Conseil : échangez le sept d'atout, "),
           qPrintable(f.legendeconseil->text()));
  auto contourne = [&](QWidget* w, bool plein) {
    for (const auto& x : f.contourconseil->traces())
      if (tracede(f, x) == w && x.plein == plein) return true;
    return false;
  };
  // The seven dashed: the step before the card.
  QVERIFY(contourne(f.images[lieujeu(slotde(j, Carte{1, a}))], false));

  // E makes the exchange: the hint stays, without that step.
  const Conseil c = *f.conseilmontre();
  QWidget* focus = f.focusWidget();
  QTest::keyClick(focus ? focus : &f, Qt::Key_E);
  QVERIFY(j.talon == (Carte{1, a}));
  QVERIFY(f.conseilmontre());
  QVERIFY(!f.conseilmontre()->echange);
  QVERIFY(f.legendeconseil->isVisible());
  QVERIFY(!f.legendeconseil->text().contains("échangez"));
  const int k = slotde(j, c.carte);
  QVERIFY(k >= 0);
  QVERIFY(contourne(f.images[lieujeu(k)], true));
  if (!c.annonces.empty()) {
    // The mariage: both cards outlined, the caption says it before the card.
    QVERIFY2(f.legendeconseil->text().startsWith("Conseil : annoncez le mariage de "),
             qPrintable(f.legendeconseil->text()));
    for (const Carte& x : c.annonces.front())
      if (!(x == c.carte)) QVERIFY(contourne(f.images[lieujeu(slotde(j, x))], false));
  }
}

void ConseilTest::pausesept() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  const Carte sept{1, j.atout()};
  if (j.talon == sept) QSKIP("the turned-up card is the seven");
  amene(j, sept, j.mainjoueur[2]);
  j.optionausept = -1;
  j.tourjoueur = 0;
  debutpausesept(j);
  redessine(f);

  // The pause: the exchange alone, the seven and the turned-up card solid.
  f.conseil->trigger();
  QTRY_VERIFY(f.legendeconseil->isVisible());
  QCOMPARE(f.legendeconseil->text(), QString("Conseil : échangez le sept d'atout"));
  QCOMPARE(f.contourconseil->traces().size(), size_t(2));
  for (const auto& x : f.contourconseil->traces()) QVERIFY(x.plein);
  QVERIFY(tracede(f, f.contourconseil->traces()[0]) == f.images[lieujeu(2)]);
  QVERIFY(tracede(f, f.contourconseil->traces()[1]) == f.images[L_CAtout]);

  QWidget* focus = f.focusWidget();
  QTest::keyClick(focus ? focus : &f, Qt::Key_E);
  QVERIFY(j.talon == sept);
  QVERIFY(!f.legendeconseil->isVisible());
  QVERIFY(!f.contourconseil->isVisible());
}

QTEST_MAIN(ConseilTest)
#include "conseil_test.moc"
