// Every window at zoom 1 is placed exactly as recorded in geometries.txt, and
// at another zoom every place, size and font is the recorded one times the
// zoom; the table's gestures hit their targets at any zoom.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextStream>
#include <QWindow>
#include <cmath>
#include <map>

#include "engine/affichage.h"
#include "engine/aide.h"
#include "engine/habillage.h"
#include "engine/hasard_rapide.h"
#include "engine/pli.h"
#include "locale/langue.h"
#include "sound/son_muet.h"
#include "support/controle_donne.h"
#include "support/debut_match.h"
#include "support/modal.h"
#include "table/f_annonceordi.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/marge.h"
#include "table/tapis.h"
#include "ui/place_fenetre.h"
#include "windows/apropos.h"
#include "windows/f_mesplis.h"
#include "windows/f_niveaux.h"
#include "windows/f_remember.h"
#include "windows/f_score.h"
#include "windows/f_sonpli.h"
#include "windows/frmaide.h"

using namespace tarvine;

namespace {

struct Repertoire {
  QTemporaryDir dir;
  Repertoire() {
    const QDir jeu(qEnvironmentVariable("TARVINE_JEU_DIR", QDir::currentPath()));
    for (const QString& nom : jeu.entryList({"*.jpg", "*.rtf"}, QDir::Files))
      QFile::link(jeu.filePath(nom), dir.filePath(nom));
    QFile::link(jeu.filePath("echelles"), dir.filePath("echelles"));
    QDir::setCurrent(dir.path());
  }
};

struct Place {
  QRect rect;
  double points;
};
using Releve = std::map<QString, Place>;

// Every widget of a window by its path of names and classes (with its rank
// among brothers of the same kind): its place in its parent and its font.
void releve(const QWidget* w, const QString& chemin, Releve& r) {
  r[chemin] = {w->geometry(), w->font().pointSizeF()};
  std::map<QString, int> rangs;
  for (QObject* o : w->children()) {
    auto* enfant = qobject_cast<QWidget*>(o);
    if (!enfant || enfant->isWindow()) continue;
    const QString nom =
        QString("%1:%2").arg(enfant->metaObject()->className(), enfant->objectName());
    releve(enfant, chemin + "/" + nom + "#" + QString::number(rangs[nom]++), r);
  }
}

// The windows of the game at a zoom, each made as the table makes it.
Releve fenetres(F_Tarvine& table, const Echelle& e) {
  Releve r;
  Jeu& jeu = table.jeu();
  const auto images = [&table](const std::string& f) {
    const QPixmap* p = table.cache().carte(f);
    return p ? *p : QPixmap();
  };
  table.synchronise();
  table.show();
  if (!QTest::qWaitForWindowExposed(&table)) return r;  // the layout of the menu bar and the table
  releve(&table, "F_Tarvine", r);
  F_Debut2 debut(e, table.cache(), &table);
  debut.mettextes(jeu.fenetredebut);
  releve(&debut, "F_Debut2", r);
  F_Niveaux niveaux(jeu, e, &table);
  niveaux.mettextes();
  releve(&niveaux, "F_Niveaux", r);
  F_Score score(jeu, e, &table);
  score.mettextes();
  releve(&score, "F_Score", r);
  F_sonpli sonpli(jeu, e, images, &table);
  releve(&sonpli, "F_sonpli", r);
  F_mesplis mesplis(jeu, e, images, &table);
  releve(&mesplis, "F_mesplis", r);
  frmaide aide(jeu, e, &table);
  releve(&aide, "frmaide", r);
  F_annonceordi annonce(e, table.cache(), "x", 3675, {}, {}, &table);
  releve(&annonce, "F_annonceordi", r);
  return r;
}

QString chemingeometries() {
  return QStringLiteral(TARVINE_SOURCE_TESTS) + "/table/geometries.txt";
}

QString ligne(const QString& chemin, const Place& p) {
  return QString("%1 %2 %3 %4 %5 %6")
      .arg(chemin)
      .arg(p.rect.x())
      .arg(p.rect.y())
      .arg(p.rect.width())
      .arg(p.rect.height())
      .arg(p.points);
}

Releve lisgeometries() {
  Releve r;
  QFile f(chemingeometries());
  if (!f.open(QIODevice::ReadOnly)) return r;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QStringList c = in.readLine().split(' ');
    if (c.size() != 6) continue;
    r[c[0]] = {QRect(c[1].toInt(), c[2].toInt(), c[3].toInt(), c[4].toInt()), c[5].toDouble()};
  }
  return r;
}

// Every picture of the table shows the table model at the window's zoom.
// The backs of a trick caught sliding keep the size they were placed at, a
// pixel more or less than at the place they have moved to.
void accord(F_Tarvine& f, bool glisse = false) {
  const ModeleTable& t = f.jeu().table;
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    const Image& im = t.images[lieu];
    const ImageCarte* w = f.images[lieu];
    QVERIFY2(w->isHidden() == !im.visible, qPrintable(w->objectName()));
    QVERIFY2(w->image() == f.cache().image(im.fichier), qPrintable(w->objectName()));
    const QRect voulue = f.echelle().carte(w->x() * 15.0 / f.zoom(), im.haut);
    if (glisse && (lieu == L_aquilepli0 || lieu == L_aquilepli1)) {
      QCOMPARE(w->pos(), voulue.topLeft());
      QVERIFY(std::abs(w->height() - voulue.height()) <= 1);
    } else {
      QCOMPARE(w->geometry(), voulue);
    }
    // Each picture is read at the size of a card at this zoom (a place's
    // rounded edges may differ by a pixel).
    if (w->image()) {
      const QSize d = w->image()->deviceIndependentSize().toSize() - w->size();
      QVERIFY2(std::abs(d.width()) <= 1 && std::abs(d.height()) <= 1, qPrintable(w->objectName()));
    }
  }
}

int cartesenmain(const Jeu& j) {
  int n = 0;
  for (int i = 0; i < 5; ++i) n += !j.mainjoueur[i].vide();
  return n;
}

// A screen of the test's desktop, by its name.
QScreen* ecran(const QString& nom) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == nom) return s;
  return nullptr;
}

// The window's file in the game directory: its zoom line and its place.
void ecrisfenetre(const QString& zoom, QPoint coin) {
  QFile f(FICHIER_FENETRE);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write(QString("[fenetre]\n%1\nx=%2\ny=%3\n").arg(zoom).arg(coin.x()).arg(coin.y()).toUtf8());
}

// A match started from the new-match dialog, up to the player's first turn.
void commence(F_Tarvine& f, test::Repondeur& r) {
  repondaudebut(r);
  f.demarre();
  f.jeu().attentepli = 0;
  QTRY_COMPARE(f.jeu().tourjoueur, int16_t(-1));
}

// Drags the card of a slot of the hand onto the trick place.
void joue(F_Tarvine& f, int slot) {
  ImageCarte* carte = f.images[lieujeu(slot)];
  const QPoint depart = carte->rect().center();
  QWidget* cible = f.images[L_cartejoueur];
  const QPoint arrivee = carte->mapFromGlobal(cible->mapToGlobal(cible->rect().center()));
  QTest::mousePress(carte, Qt::LeftButton, {}, depart);
  for (int i = 1; i <= 8; ++i) QTest::mouseMove(carte, depart + (arrivee - depart) * i / 8);
  QTest::mouseRelease(carte, Qt::LeftButton, {}, arrivee);
}

// The table and its margin are one picture: along each edge of the table the
// skin just inside and just outside differ no more than the skin's own grain
// (the table's own picture, drawn on its own, was darker at its edges).
void sansjoint(F_Tarvine& f) {
  const QImage vue = f.marge()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const qreal dpr = vue.devicePixelRatio();
  const QRect t = f.tapis()->geometry();
  const auto moyenne = [&](QRect r) {
    const QRect px(QPoint(std::lround(r.left() * dpr), std::lround(r.top() * dpr)),
                   (QSizeF(r.size()) * dpr).toSize());
    double somme = 0;
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
      for (int x = px.left(); x <= px.right(); ++x, ++n) somme += qGray(vue.pixel(x, y));
    return n ? somme / n : 0.0;
  };
  // Strips 6 pixels wide either side of an edge, along its middle half,
  // clear of the cards and labels.
  const int l = 6;
  const QRect cotes[][2] = {
      {QRect(t.left() - l, t.top() + t.height() / 4, l, t.height() / 2),
       QRect(t.left(), t.top() + t.height() / 4, l, t.height() / 2)},
      {QRect(t.left() + t.width() / 4, t.top() - l, t.width() / 2, l),
       QRect(t.left() + t.width() / 4, t.top(), t.width() / 2, l)},
      {QRect(t.right() + 1, t.top() + t.height() / 4, l, t.height() / 2),
       QRect(t.right() + 1 - l, t.top() + t.height() / 4, l, t.height() / 2)},
  };
  for (const auto& [dehors, dedans] : cotes) {
    if (!f.marge()->rect().contains(dehors)) continue;  // no margin on that side
    const double d = std::abs(moyenne(dehors) - moyenne(dedans));
    QVERIFY2(
        d < 2.5,
        qPrintable(
            QString("a seam of %1 grey levels at %2,%3").arg(d).arg(dedans.x()).arg(dedans.y())));
  }
}

// Every dialog of the game, made at the table's zoom, fits the available
// area of the table's screen.
void dialoguesdanslecran(F_Tarvine& table) {
  const Echelle& e = table.echelle();
  Jeu& jeu = table.jeu();
  const auto images = [](const std::string&) { return QPixmap(); };
  const QSize dispo = table.screen()->availableGeometry().size();
  std::vector<std::unique_ptr<QWidget>> fenetres;
  fenetres.emplace_back(new F_Debut2(e, table.cache(), &table));
  fenetres.emplace_back(new F_Niveaux(jeu, e, &table));
  fenetres.emplace_back(new F_Score(jeu, e, &table));
  fenetres.emplace_back(new F_sonpli(jeu, e, images, &table));
  fenetres.emplace_back(new F_mesplis(jeu, e, images, &table));
  fenetres.emplace_back(new frmaide(jeu, e, &table));
  fenetres.emplace_back(new F_annonceordi(e, table.cache(), "x", 3675, {}, {}, &table));
  for (const auto& w : fenetres)
    QVERIFY2(w->width() <= dispo.width() && w->height() <= dispo.height(),
             qPrintable(w->objectName()));
}

int premiereplace(const Jeu& j) {
  int slot = 0;
  while (slot < 4 && j.mainjoueur[slot].vide()) ++slot;
  return slot;
}

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT
 private slots:
  void zoomun();
  void zoomunetdemi();
  void zoomenjeu();
  void zoomenpli();
  void pleinecran_data();
  void pleinecran();
  void ecranmoyen();
  void zoomretrouve_data();
  void zoomretrouve();
  void debutsuitlezoom();
  void pixelsdelecran();
  void premierzoomdelecran();
  void cochesetaide();
};

// At zoom 1 every window is what it has always been.
void ZoomTest::zoomun() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine table(son, hasard, 0);
  const Releve r = fenetres(table, table.echelle());
  if (qEnvironmentVariableIsSet("TARVINE_ECRIRE_GEOMETRIES")) {
    QFile f(chemingeometries());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTextStream out(&f);
    for (const auto& [chemin, p] : r) out << ligne(chemin, p) << "\n";
    return;
  }
  const Releve attendu = lisgeometries();
  QVERIFY(!attendu.empty());
  QStringList differences;
  for (const auto& [chemin, p] : attendu) {
    const auto it = r.find(chemin);
    if (it == r.end())
      differences << "missing " + chemin;
    else if (it->second.rect != p.rect || it->second.points != p.points)
      differences << ligne(chemin, it->second) + " instead of " + ligne(chemin, p);
  }
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
}

// At zoom 1.5 every place, size and font is one and a half times that of
// zoom 1 (rounded: a pixel either way), whether the table was made at that
// zoom or zoomed once made. The menu bar's height follows its font, and
// windows open where they open.
void ZoomTest::zoomunetdemi() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine table(son, hasard, 0);
  table.metzoom(1.5);
  QCOMPARE(table.zoom(), 1.5);
  const Releve r = fenetres(table, table.echelle());
  const Releve attendu = lisgeometries();
  QVERIFY(!attendu.empty());
  const int barre = table.menuBar()->height();
  QStringList differences;
  for (const auto& [chemin, p] : attendu) {
    const auto it = r.find(chemin);
    if (it == r.end()) {
      differences << "missing " + chemin;
      continue;
    }
    // Qt's own parts of a control are laid out by Qt.
    if (chemin.startsWith("F_Tarvine/QMenuBar") || chemin.contains("/qt_") ||
        chemin.contains("QTextBrowser:zonetexte#0/"))
      continue;
    const QRect& a = it->second.rect;
    const bool fenetre = !chemin.contains('/');
    // The table lies under the menu bar, whose height follows its font.
    const int dessous = chemin == "F_Tarvine";
    const bool marge =
        chemin.startsWith("F_Tarvine/tarvine::Marge:Marge#0") && !chemin.contains("Tapis#0/");
    const auto pres = [](int v, double voulu, double ecart = 1) {
      return std::abs(v - voulu) <= ecart;
    };
    bool bon = pres(a.width(), p.rect.width() * 1.5) &&
               pres(a.height() - dessous * barre, (p.rect.height() - dessous * 18) * 1.5,
                    dessous || marge ? 2 : 1) &&
               std::abs(it->second.points - p.points * 1.5) < 0.01;
    if (!fenetre && !marge)
      bon = bon && pres(a.x(), p.rect.x() * 1.5) && pres(a.y(), p.rect.y() * 1.5);
    if (!bon) differences << ligne(chemin, it->second) + " at 1.5 for " + ligne(chemin, p);
  }
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
  // The skin covers what it covers at zoom 1, one and a half times larger,
  // with a pixel of the picture for each pixel of the screen.
  appliquehabillage(table.jeu(), 1);
  table.synchronise();
  const QPixmap& fond = table.tapis()->fond();
  QCOMPARE(fond.deviceIndependentSize().toSize(), QSize(900, 669));
  QCOMPARE(fond.devicePixelRatio(), table.devicePixelRatio());
  // And back: the table is at zoom 1 again (the menu bar, which had no
  // titles yet when the window was first made, may be a pixel less high).
  table.metzoom(1);
  const Releve retour = fenetres(table, table.echelle());
  for (const auto& [chemin, p] : attendu)
    if (chemin.startsWith("F_Tarvine/tarvine::Marge:Marge#0/tarvine::Tapis:Tapis#0/"))
      QCOMPARE(retour.at(chemin).rect, p.rect);
}

// Mid-deal, the keys, the menu and a resized window change the zoom at once;
// no card is lost and the next card is played by a drag at the new zoom.
void ZoomTest::zoomenjeu() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  hasard.fige(true);
  F_Tarvine f(son, hasard, 1);
  bool fini = false;
  f.fin = [&fini] { fini = true; };
  test::Repondeur r;
  commence(f, r);
  Jeu& j = f.jeu();
  const int cartes = cartesenmain(j);
  // The first start: the largest zoom at which the window takes at most 70 %
  // of the screen's height.
  const int dispo = f.screen()->availableGeometry().height();
  QVERIFY(f.frameGeometry().height() <= dispo * 7 / 10 + 40);
  QVERIFY2(f.zoom() >= 2.5, qPrintable(QString::number(f.zoom())));
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 1.0);
  const QSize un = f.size();

  QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::Key_Plus));
  QCOMPARE(f.zoom(), 1.25);
  QCOMPARE(f.width(), f.echelle().px(j.table.largeur));
  accord(f);
  f.M_Zoomplus->trigger();
  QCOMPARE(f.zoom(), 1.5);
  QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 1.25);
  QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 1.0);
  QCOMPARE(f.size(), un);
  for (int i = 0; i < 3; ++i) f.M_Zoommoins->trigger();
  QCOMPARE(f.zoom(), 1.0);

  // A window made larger: the largest zoom at which the table fits, centred
  // in the window.
  f.resize(un.width() * 2 + 40, un.height() * 2 + 100);
  QTRY_COMPARE(f.zoom(), 2.0);
  accord(f);
  const QRect table = f.tapis()->geometry();
  QCOMPARE(table.size(), QSize(f.echelle().px(j.table.largeur), f.echelle().px(6690)));
  QVERIFY(std::abs(table.left() - (f.marge()->width() - table.right() - 1)) <= 1);
  // Ctrl++ in a window sized by the player: the window follows the table.
  QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 2.25);
  QCOMPARE(f.tapis()->geometry().topLeft(), QPoint(0, 0));
  QCOMPARE(cartesenmain(j), cartes);

  // The next card, dragged at this zoom onto the trick place.
  const int slot = premiereplace(j);
  const Carte jouee = j.mainjoueur[slot];
  joue(f, slot);
  QCOMPARE(j.plijoueur, jouee);
  accord(f);
  r.boite(QMessageBox::Ok);
  f.M_Quitter->trigger();
  QVERIFY(fini);
}

// In the middle of a trick, with the computer's card waiting for the
// player's, and while the collected trick slides to its winner, Ctrl++ and
// Ctrl+- change the zoom: every card stays in its one place, the table shows
// it at the new zoom, and the slide ends where it ends.
void ZoomTest::zoomenpli() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  hasard.fige(true);
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  test::Repondeur r;
  commence(f, r);
  Jeu& j = f.jeu();
  j.animcartes = 1;
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  bool menee = false, glissee = false;
  for (int pli = 0; pli < 12 && !(menee && glissee); ++pli) {
    QTRY_VERIFY(j.tourjoueur == -1 && j.gagnantpli == 0);
    if (!f.images[L_carteordi]->isHidden()) {  // the computer has led
      menee = true;
      QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
      QCOMPARE(test::cartemalplacee(j), std::string());
      accord(f);
      QVERIFY(!f.images[L_carteordi]->isHidden());
    }
    const int16_t plis = j.nbplis;
    joue(f, premiereplace(j));
    if (j.gagnantpli != 0) {  // the trick slides
      glissee = true;
      QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(test::cartemalplacee(j), std::string());
      accord(f, true);
    }
    QTRY_COMPARE(j.gagnantpli, int16_t(0));
    QCOMPARE(j.nbplis, int16_t(plis + 1));
    QCOMPARE(test::cartemalplacee(j), std::string());
    accord(f, true);
    QVERIFY(f.images[L_aquilepli0]->isHidden());
  }
  QVERIFY(menee);
  QVERIFY(glissee);
}

// Full screen (Ctrl+Shift+F) and a maximised window take the largest zoom at
// which the table fits the screen, centred on its skin; back to a normal
// window, the table is as it was.
void ZoomTest::pleinecran_data() {
  QTest::addColumn<bool>("plein");
  QTest::newRow("Ctrl+Shift+F") << true;
  QTest::newRow("maximised") << false;
}

void ZoomTest::pleinecran() {
  QFETCH(bool, plein);
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  appliquehabillage(f.jeu(), 1);
  // On the 1920 x 1080 screen: the table's 668 x 446 pixels and the menu bar
  // fit 2.25 times, not 2.5 times.
  QScreen* portable = ecran("portable");
  QVERIFY(portable);
  f.winId();  // the native window, to put on that screen
  f.windowHandle()->setScreen(portable);
  f.move(portable->geometry().topLeft() + QPoint(50, 50));
  f.synchronise();
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  QCOMPARE(f.zoom(), 1.0);
  const QSize avant = f.size();
  if (plein)
    QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  else
    f.showMaximized();
  QTRY_COMPARE(f.frameGeometry().size(), portable->availableGeometry().size());
  QTRY_COMPARE(f.zoom(), 2.25);
  QCOMPARE(f.M_Pleinecran->isChecked(), plein);
  const QRect table = f.tapis()->geometry();
  QCOMPARE(table.size(), QSize(f.echelle().px(LARGEUR_TABLE), f.echelle().px(HAUTEUR_TABLE)));
  QVERIFY(std::abs(table.left() - (f.marge()->width() - table.right() - 1)) <= 1);
  QVERIFY(std::abs(table.top() - (f.marge()->height() - table.bottom() - 1)) <= 1);
  accord(f);
  // The skin around the table has a pixel for each pixel of the screen.
  QTRY_VERIFY(!f.marge()->fondagrandi().isNull());
  const QPixmap& marge = f.marge()->fondagrandi();
  QCOMPARE(marge.devicePixelRatio(), f.devicePixelRatio());
  const QSizeF couverte = marge.deviceIndependentSize();
  QVERIFY(couverte.width() >= f.marge()->width() - 1);
  QVERIFY(couverte.height() >= f.marge()->height() - 1);
  sansjoint(f);
  if (plein)
    QTest::keySequence(&f, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
  else
    f.showNormal();
  QTRY_COMPARE(f.size(), avant);
  QTRY_COMPARE(f.zoom(), 1.0);
  QVERIFY(!f.M_Pleinecran->isChecked());
}

// On a 1280 x 1024 screen the window fits at zoom 2 and no more: Ctrl++ and
// the menu stop there, Zoom In greyed, and every dialog fits too; on the
// large screen beside it the larger zooms come back.
void ZoomTest::ecranmoyen() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  test::Repondeur r;
  QScreen* moyen = ecran("bureau");
  QVERIFY(moyen);
  ecrisfenetre("zoom=1", moyen->geometry().topLeft() + QPoint(10, 10));
  commence(f, r);
  QCOMPARE(f.screen(), moyen);
  QCOMPARE(f.zoom(), 1.0);
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  for (int i = 0; i < 12; ++i) QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 2.0);
  QVERIFY(!f.M_Zoomplus->isEnabled());
  QVERIFY(f.M_Zoommoins->isEnabled());
  QVERIFY(moyen->availableGeometry().contains(f.frameGeometry()));
  dialoguesdanslecran(f);
  f.choisitzoom(4);
  QCOMPARE(f.zoom(), 2.0);
  QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 1.75);
  QVERIFY(f.M_Zoomplus->isEnabled());
  QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier);
  QCOMPARE(f.zoom(), 2.0);

  // On the large screen.
  f.windowHandle()->setScreen(ecran("grand"));
  f.move(QPoint(50, 50));
  QTRY_VERIFY(f.M_Zoomplus->isEnabled());
  f.M_Zoomplus->trigger();
  QCOMPARE(f.zoom(), 2.25);
}

// The zoom of the window's file comes back when the window fits its screen at
// it, else the largest that fits; quitting keeps the file's zoom unless the
// player chose another.
void ZoomTest::zoomretrouve_data() {
  QTest::addColumn<QString>("ecrit");
  QTest::addColumn<double>("retrouve");
  QTest::addColumn<bool>("change");
  QTest::addColumn<QString>("garde");
  QTest::newRow("2 fits") << "zoom=2" << 2.0 << false << "2";
  QTest::newRow("3 does not") << "zoom=3" << 2.0 << false << "3";
  QTest::newRow("3, then Ctrl+-") << "zoom=3" << 2.0 << true << "1.75";
  QTest::newRow("none") << "" << 1.5 << false << "1.5";
}

void ZoomTest::zoomretrouve() {
  QFETCH(QString, ecrit);
  QFETCH(double, retrouve);
  QFETCH(bool, change);
  QFETCH(QString, garde);
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  test::Repondeur r;
  QScreen* moyen = ecran("bureau");
  ecrisfenetre(ecrit, moyen->geometry().topLeft() + QPoint(10, 10));
  commence(f, r);
  QCOMPARE(f.zoom(), retrouve);
  QVERIFY(moyen->availableGeometry().contains(f.frameGeometry()));
  if (change) {
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(f.zoom(), 1.75);
  }
  r.boite(QMessageBox::Ok);  // quit
  f.M_Quitter->trigger();
  const QSettings lu(FICHIER_FENETRE, QSettings::IniFormat);
  QCOMPARE(lu.value("fenetre/zoom").toString(), garde);
}

// The new-match dialog, open while the window is sized under it, takes the
// new zoom at once: its places, its fonts and its pictures.
void ZoomTest::debutsuitlezoom() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  ecrisfenetre("zoom=1", QPoint(100, 100));
  const Releve attendu = lisgeometries();
  test::Repondeur r;
  QStringList differences;
  r.ensuite([&](QWidget* w) {
    auto* d = qobject_cast<F_Debut2*>(w);
    QVERIFY(d);
    // Whatever is seen, the dialog is answered: a test that fails goes on.
    const auto fin = qScopeGuard([d] { d->Command1->click(); });
    if (f.zoom() != 1.0) differences << "not at zoom 1 to begin with";
    f.resize(f.width() * 2 + 10, f.height() * 2 + 60);
    if (!QTest::qWaitFor([&f] { return f.zoom() == 2.0; }, 10000))
      differences << QString("zoom %1 for %2 x %3").arg(f.zoom()).arg(f.width()).arg(f.height());
    Releve vu;
    releve(d, "F_Debut2", vu);
    for (const auto& [chemin, p] : attendu) {
      if (!chemin.startsWith("F_Debut2/") || chemin.contains("/qt_")) continue;
      const Place& v = vu[chemin];
      const QRect voulu(p.rect.topLeft() * 2, p.rect.size() * 2);
      if ((v.rect.topLeft() - voulu.topLeft()).manhattanLength() > 2 ||
          std::abs(v.rect.width() - voulu.width()) > 1 ||
          std::abs(v.rect.height() - voulu.height()) > 1 || v.points != p.points * 2)
        differences << ligne(chemin, v) + " at 2 for " + ligne(chemin, p);
    }
    if (d->size() != attendu.at("F_Debut2").rect.size() * 2) differences << "the dialog's size";
    // Centred on the table again.
    const QPoint ecart = d->frameGeometry().center() - f.frameGeometry().center();
    if (ecart.manhattanLength() > 2) differences << "not centred on the table";
  });
  r.boite(QMessageBox::Ok);
  r.sinon = [](QWidget* w) {  // the computer's announcement, should it make one
    if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
  };
  f.demarre();
  QTRY_COMPARE(f.jeu().tourjoueur, int16_t(-1));
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join("\n")));
}

// The boxes of check and radio buttons grow with the zoom, and so does the
// help window's text.
void ZoomTest::cochesetaide() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  chargelangue(f.jeu(), 0);
  test::Repondeur r;  // an error box, should the rules not load
  const auto indicateur = [](QAbstractButton* b, QStyle::SubElement quoi) {
    QStyleOptionButton o;
    o.initFrom(b);
    return b->style()->subElementRect(quoi, &o, b).size();
  };
  const auto tailles = [&f]() {
    frmaide aide(f.jeu(), f.echelle(), &f);
    aide.montre(AIDE_REGLES);
    std::vector<double> points;
    for (QTextBlock b = aide.zonetexte->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it)
        points.push_back(it.fragment().charFormat().font().pointSizeF());
    aide.hide();
    return points;
  };
  QSize radio[2], coche[2];
  std::vector<double> points[2];
  for (int i = 0; i < 2; ++i) {
    f.metzoom(i == 0 ? 1 : 3);
    F_Niveaux niveaux(f.jeu(), f.echelle(), &f);
    radio[i] = indicateur(niveaux.Option1[0], QStyle::SE_RadioButtonIndicator);
    coche[i] = indicateur(niveaux.triauto, QStyle::SE_CheckBoxIndicator);
    points[i] = tailles();
  }
  QCOMPARE(radio[1], radio[0] * 3);
  QCOMPARE(coche[1], coche[0] * 3);
  QVERIFY(!points[0].empty());
  QCOMPARE(points[1].size(), points[0].size());
  for (size_t i = 0; i < points[0].size(); ++i) QCOMPARE(points[1][i], points[0][i] * 3);
}

// A screen large enough for the larger zooms, a laptop's beside it and an
// office one's.
// The pictures follow the pixel ratio of the screen the window is on: read
// at twice the pixels on the dense screen, at one again back on an ordinary
// one (where Qt also puts the windows of a screen unplugged), the help
// window's picture too; and the game goes on.
void ZoomTest::pixelsdelecran() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  test::Repondeur r;
  QScreen* bureau = ecran("bureau");
  QScreen* dense = ecran("dense");
  QVERIFY(bureau && dense);
  ecrisfenetre("zoom=1", bureau->geometry().topLeft() + QPoint(10, 10));
  commence(f, r);
  // Every card shown has the pixels of its place on screen.
  const auto nettes = [&f](qreal dpr) {
    int vues = 0;
    for (int lieu = 0; lieu < L_Computer0; ++lieu) {
      const ImageCarte* w = f.images[lieu];
      if (w->isHidden() || !w->image()) continue;
      ++vues;
      if (w->image()->devicePixelRatio() != dpr || w->image()->size() != w->size() * dpr)
        return QString("%1: %2 px at %3").arg(w->objectName()).arg(w->image()->width()).arg(dpr);
    }
    return vues >= 5 ? QString() : QString("%1 cards shown").arg(vues);
  };
  QCOMPARE(f.cache().dpr(), 1.0);
  QCOMPARE(nettes(1), QString());

  f.regle->trigger();
  auto* aide = f.findChild<frmaide*>();
  QVERIFY(aide && aide->isVisible());
  for (QWidget* w : {static_cast<QWidget*>(&f), static_cast<QWidget*>(aide)}) {
    w->windowHandle()->setScreen(dense);
    w->move(dense->geometry().topLeft() + QPoint(10, 10));
  }
  QTRY_COMPARE(f.cache().dpr(), 2.0);
  QCOMPARE(nettes(2), QString());
  QCOMPARE(aide->screen(), dense);
  aide->Picture->update();
  QTRY_COMPARE(aide->Picture->pixmap().devicePixelRatio(), 2.0);
  QCOMPARE(aide->Picture->pixmap().size(), aide->Picture->size() * 2);
  aide->hide();

  f.windowHandle()->setScreen(bureau);
  QTRY_COMPARE(f.cache().dpr(), 1.0);
  QCOMPARE(nettes(1), QString());
  const int pioche = f.jeu().indexpioche;
  joue(f, premiereplace(f.jeu()));
  QTRY_VERIFY(f.jeu().indexpioche != pioche);
  QCOMPARE(nettes(1), QString());
}

// Without a zoom of the player's, the window takes the first start's zoom of
// the screen it opens on, and of the screen the desktop then puts it on (a
// Wayland compositor places it after it is shown); once the player has
// chosen one, the screen changes it only when it no longer fits.
void ZoomTest::premierzoomdelecran() {
  Repertoire rep;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine f(son, hasard, 0);
  f.fin = [] {};
  test::Repondeur r;
  QScreen* bureau = ecran("bureau");
  QScreen* dense = ecran("dense");
  QVERIFY(bureau && dense);
  ecrisfenetre("", dense->geometry().topLeft() + QPoint(10, 10));
  commence(f, r);
  const auto premier = [&f](QScreen* s) {
    const QRect d = s->availableGeometry();
    return f.zoomquitient(QSize(d.width(), d.height() * 7 / 10), LARGEUR_JEU);
  };
  QCOMPARE(premier(bureau), 1.5);
  QCOMPARE(premier(dense), 1.75);
  QCOMPARE(f.screen(), dense);
  QCOMPARE(f.zoom(), 1.75);

  f.windowHandle()->setScreen(bureau);
  f.move(bureau->geometry().topLeft() + QPoint(10, 10));
  QTRY_COMPARE(f.zoom(), 1.5);

  f.M_Zoommoins->trigger();
  QCOMPARE(f.zoom(), 1.25);
  f.windowHandle()->setScreen(dense);
  f.move(dense->geometry().topLeft() + QPoint(10, 10));
  QTRY_COMPARE(f.cache().dpr(), 2.0);
  QCOMPARE(f.zoom(), 1.25);
}

int main(int argc, char** argv) {
  QTemporaryDir dir;
  const QString config = dir.filePath("ecran.json");
  QFile f(config);
  if (f.open(QIODevice::WriteOnly))
    f.write(R"({"screens": [{"name": "grand", "x": 0, "y": 0, "width": 3840, "height": 2160,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "portable", "x": 3840, "y": 0, "width": 1920, "height": 1080,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "bureau", "x": 5760, "y": 0, "width": 1280, "height": 1024,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "dense", "x": 7040, "y": 0, "width": 3840, "height": 2400,
                "logicalDpi": 192, "logicalBaseDpi": 96, "dpr": 1}]})");
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  ZoomTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "zoom_test.moc"
