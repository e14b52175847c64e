// The main window in each edition: start, answer the new-match dialog, play
// a card by dragging it onto the trick place, check that the widgets show
// the table model, and quit. Then the gestures the window turns into plays.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <tuple>

#include "announcements/sept.h"
#include "engine/affichage.h"
#include "engine/hasard_rapide.h"
#include "engine/pli.h"
#include "sound/son_muet.h"
#include "support/debut_match.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/cache_images.h"
#include "table/carte_simple.h"
#include "table/contour_conseil.h"
#include "table/f_annonceordi.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/pause.h"
#include "table/reflexion.h"
#include "table/tapis.h"
#include "ui/centrage.h"
#include "ui/place_fenetre.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

using Table = test::TableEssai;

// Every picture and label of the window agrees with the table model.
void accord(F_Tarvine& f) {
  const ModeleTable& t = f.jeu().table;
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    const Image& im = t.images[lieu];
    const ImageCarte* w = f.images[lieu];
    QVERIFY2(w->isHidden() == !im.visible, qPrintable(w->objectName()));
    QVERIFY2(w->image() == f.cache().image(im.fichier), qPrintable(w->objectName()));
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

// Runs the action once, as the event loop of a trick pause first turns:
// inside the pause, however long the machine takes to get there.
class DansLaPause {
 public:
  explicit DansLaPause(std::function<void()> action) {
    guetteur_.setInterval(0);
    QObject::connect(&guetteur_, &QTimer::timeout, [this, action] {
      if (!pauseencours()) return;
      guetteur_.stop();
      action();
      faite = true;
    });
    guetteur_.start();
  }
  bool faite = false;

 private:
  QTimer guetteur_;
};

// Starts the program and the first deal, choosing 3 games and 2 sets.
void commence(Table& t, Repondeur& r) {
  repondaudebut(r, [](F_Debut2& d) {
    d.O_nbparties[1]->setChecked(true);
    d.O_nbmanches[1]->setChecked(true);
  });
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
  void gestes_data();
  void gestes();
  void autresboutons();
  void pauserefuselesgestes();
  void debutfermeparsesboutons();
  void entreeapresquitterannule();
  void facemanquante();
  void cartessimples();
  void septsousfenetre();
  void annonceordientiere();
  void placeordivide();
  void aideparf1();
  void conseil();
  void expertjouedanslafenetre();
  void reflexionlaisselafenetrevivre();
  void menuspendantlareflexion();
  void placeretenue();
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
  int premieres = 0;           // what waits for the table to be on screen starts once
  bool avantdialogue = false;  // the table on screen before the dialog is built
  t.fenetre.premiereimage = [&] {
    if (++premieres == 1) avantdialogue = !t.fenetre.findChild<F_Debut2*>();
  };
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  QVERIFY(f.isVisible());
  QTRY_COMPARE(premieres, 1);
  QVERIFY(avantdialogue);
  QCOMPARE(f.windowTitle(), QString::fromStdString(j.messagespartie[PARTIE_TITRE]));
  QCOMPARE(f.Command1->text(), plis);
  QCOMPARE(j.nbparties, int16_t(3));
  QCOMPARE(j.nbmanches, int16_t(2));
  QCOMPARE(f.width(), f.echelle().px(9000));
  accord(f);
  QVERIFY(!f.tapis()->fond().isNull());

  const int slot = premierslot(j);
  const Carte jouee = j.mainjoueur[slot];
  // During the pause before the trick is resolved the card lies on the
  // trick place, in the model and on screen: looked at as the pause's own
  // event loop first turns.
  j.attentepli = 1;
  bool vue = false;
  DansLaPause pause([&] {
    vue = j.table.images[L_cartejoueur].fichier == fichiercarte(j, jouee) &&
          f.images[L_cartejoueur]->image() == f.cache().image(fichiercarte(j, jouee)) &&
          f.images[lieujeu(slot)]->isHidden();
  });
  glisse(f, slot, f.images[L_cartejoueur]);
  QCOMPARE(j.plijoueur, jouee);
  QTRY_VERIFY(pause.faite);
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
  QCOMPARE(r.vues.back().titre, QString::fromStdString(j.messagespartie[PARTIE_TITREQUITTER]));
}

void FTarvineTest::gestes_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("zoom 1") << 1.0;
  QTest::newRow("zoom 1.5") << 1.5;
}

void FTarvineTest::gestes() {
  QFETCH(double, zoom);
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  f.metzoom(zoom);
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
  DansLaPause geste([&] { QTest::mouseClick(f.images[lieujeu(slot)], Qt::RightButton); });
  f.attendre(0.3);
  QVERIFY(geste.faite);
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
  // Once the Cancel is given and the dialog is the modal window again,
  // "Quitter" then OK.
  QTimer guetteur;
  guetteur.setInterval(10);
  QObject::connect(&guetteur, &QTimer::timeout, &t.fenetre, [&] {
    auto* d = t.fenetre.findChild<F_Debut2*>();
    if (r.restantes() != 1 || !d || QApplication::activeModalWidget() != d) return;
    guetteur.stop();
    QVERIFY(d->isVisible());
    d->Command3->click();
  });
  guetteur.start();
  r.boite(QMessageBox::Ok);
  t.fenetre.demarre();
  QVERIFY(t.fini);
}

void FTarvineTest::autresboutons() {
  // A middle or side button does nothing and leaves no stale button behind.
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  const int slot = premierslot(j);
  ImageCarte* carte = f.images[lieujeu(slot)];
  j.modebdroit = -1;
  // A right click while the computer has the turn is recorded, and plays nothing.
  j.tourjoueur = 0;
  QTest::mouseClick(carte, Qt::RightButton);
  j.tourjoueur = -1;
  QCOMPARE(f.dernierbouton(), BOUTON_DROIT);
  for (Qt::MouseButton b : {Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton}) {
    QTest::mouseClick(carte, b);
    QCOMPARE(f.dernierbouton(), int16_t(0));
    QVERIFY(!j.mainjoueur[slot].vide());
  }
  // Nor does it select during an announcement.
  f.Command3->click();
  QCOMPARE(j.modeannonce, int16_t(-1));
  QTest::mouseClick(carte, Qt::RightButton);
  QCOMPARE(j.selectionannonce[slot], int16_t(-1));
  QTest::mouseClick(carte, Qt::MiddleButton);
  QCOMPARE(j.selectionannonce[slot], int16_t(-1));
  f.Command3->click();

  // The double-click mode: after a left click, a middle double click plays nothing.
  j.modebdroit = 0;
  j.modedoubleclique = -1;
  j.table.mainglissable = false;
  QTest::mouseClick(carte, Qt::LeftButton);
  QTest::mouseDClick(carte, Qt::MiddleButton);
  QVERIFY(!j.mainjoueur[slot].vide());
  QTest::mouseClick(carte, Qt::LeftButton);
  QTest::mouseDClick(carte, Qt::LeftButton);
  QVERIFY(j.mainjoueur[slot].vide());
}

void FTarvineTest::entreeapresquitterannule() {
  // "Quitter", then Cancel: Enter starts the match, it does not ask again.
  Table t(0);
  Repondeur r;
  bool defaut = false;
  r.ensuite([&defaut](QWidget* w) {
    auto* d = qobject_cast<F_Debut2*>(w);
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    // The desktop gives the dialog back its activation once the box is gone.
    (void)test::active(d);
    defaut = d->Command1->isDefault();
    QTest::keyClick(d, Qt::Key_Return);
  });
  r.boite(QMessageBox::Cancel);
  r.boite(QMessageBox::Ok);  // who leads; or, wrongly, quit
  t.fenetre.demarre();
  QVERIFY(defaut);
  QVERIFY(!t.fini);
  QCOMPARE(r.vues.size(), std::size_t(2));
  QCOMPARE(r.vues[1].titre, QString("Qui commence ?"));
  QCOMPARE(t.fenetre.jeu().donneencours, int16_t(-1));
}

void FTarvineTest::facemanquante() {
  // The card the player is dealt first with this seed.
  std::string fichier;
  Carte carte;
  {
    Table a(0);
    Repondeur r;
    commence(a, r);
    const Jeu& j = a.fenetre.jeu();
    carte = j.mainjoueur[premierslot(j)];
    fichier = fichiercarte(j, carte);
  }
  // The same deal in a game directory without that face.
  Table t(0);
  QVERIFY(QFile::remove(QString::fromStdString(fichier)));
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  const int slot = premierslot(j);
  QCOMPARE(j.mainjoueur[slot], carte);
  QVERIFY(!f.cache().carte(fichier));
  const QPixmap* simple = f.cache().image(fichier);
  QVERIFY(simple);
  QCOMPARE(f.images[lieujeu(slot)]->image(), simple);  // the hand shows it plain

  // Played: the error box, with the plain card on the trick place...
  bool surtable = false;
  r.ensuite([&](QWidget* w) {
    surtable = f.images[L_cartejoueur]->image() == simple && f.images[L_cartejoueur]->isVisible();
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  const std::size_t boites = r.vues.size();
  glisse(f, slot, f.images[L_cartejoueur]);
  QCOMPARE(r.vues.size(), boites + 1);
  QCOMPARE(r.vues.back().titre, QString("Erreur Tarvine"));
  QCOMPARE(r.vues.back().texte.toStdString(), j.erreurdos);
  QVERIFY(surtable);
  // ...and the deal goes on: the trick is resolved, collected, and the
  // next lead comes.
  QCOMPARE(j.plijoueur, carte);
  QTRY_COMPARE(j.nbplis, int16_t(1));
  QTRY_COMPARE(j.tourjoueur, int16_t(-1));
  accord(f);
}

void FTarvineTest::cartessimples() {
  // Names the game draws by itself, and the others.
  struct {
    const char* fichier;
    NomCarte::Sorte sorte;
    const char* rang;
  } cas[] = {{"8P.jpg", NomCarte::Face, "A"},        {"4HE.jpg", NomCarte::Face, "J"},
             {"4H.jpg", NomCarte::Face, "V"},        {"7T.jpg", NomCarte::Face, "10"},
             {"./5c.JPG", NomCarte::Face, "D"},      {"2.jpg", NomCarte::Dos, ""},
             {"1CE.jpg", NomCarte::Aucune, ""},      {"9C.jpg", NomCarte::Aucune, ""},
             {"fondjeu1.jpg", NomCarte::Aucune, ""}, {"", NomCarte::Aucune, ""},
             {"8X.jpg", NomCarte::Aucune, ""}};
  for (const auto& c : cas) {
    const NomCarte n = lisnomcarte(c.fichier);
    QCOMPARE(int(n.sorte), int(c.sorte));
    QCOMPARE(QString(textrang(n)), QString(c.rang));
    QCOMPARE(cartesimple(c.fichier, QSize(108, 162)).isNull(), c.sorte == NomCarte::Aucune);
  }
  // A plain face is light, a plain back dark; both fill the place.
  const QImage face = cartesimple("8P.jpg", QSize(108, 162));
  const QImage dos = cartesimple("0.jpg", QSize(108, 162));
  QCOMPARE(face.size(), QSize(108, 162));
  QVERIFY(qGray(face.pixel(54, 5)) > 200);
  QVERIFY(qGray(dos.pixel(54, 81)) < 160);
}

void FTarvineTest::septsousfenetre() {
  // The "Au Sept !" countdown goes on under the score sheet; it ends the
  // pause once the sheet is closed.
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  j.attentesept = 1;
  debutpausesept(j);
  f.synchronise();
  QVERIFY(f.Timer3.isActive());
  bool fini = false, attend = false;
  QString affiche;
  r.ensuite([&](QWidget* w) {
    fini = QTest::qWaitFor([&] { return j.comptesept >= 100; }, 5000);
    attend = j.table.annulesept && f.annulesept->isVisible();
    affiche = f.libelles[E_ausepttiming]->text();
    w->close();
  });
  f.Command4->click();
  QVERIFY(fini);
  QVERIFY(attend);
  QCOMPARE(affiche, QString("0"));
  QTRY_VERIFY(!j.table.annulesept);
  QVERIFY(f.annulesept->isHidden());
  QVERIFY(!f.Timer3.isActive());
}

void FTarvineTest::annonceordientiere() {
  // The window of the computer's announced cards and "Vos Plis" show the
  // whole card.
  test::DossierTemporaire rep{".jpg", ".rtf"};
  const Echelle e(96);
  CacheImages cache(e.carte(0, 0).size(), 1);
  const std::vector<CarteAnnoncee> cartes = {{0, Carte{5, 'H'}}, {1, Carte{6, 'H'}}};
  F_annonceordi a(e, cache, "20 Points", 2345, cartes, {"5H.jpg", "6H.jpg"}, nullptr);
  QCOMPARE(a.carteann[1]->geometry().bottom(), a.height() - 1);
  QCOMPARE(a.height(), 162);
}

void FTarvineTest::placeordivide() {
  // The player led: the computer's place comes to the front before its card
  // (its announcements, in boxes, come first). Empty, it lies under the
  // player's card; with its card, over it.
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  ModeleTable& m = f.jeu().table;
  const auto rang = [&f](int lieu) { return f.tapis()->children().indexOf(f.images[lieu]); };
  m.images[L_cartejoueur].fichier = "8C.jpg";
  m.images[L_carteordi].fichier.clear();
  m.devant(L_cartejoueur);
  m.devant(L_carteordi);
  f.synchronise();
  QVERIFY(rang(L_carteordi) < rang(L_cartejoueur));
  m.images[L_carteordi].fichier = "8P.jpg";
  f.synchronise();
  QVERIFY(rang(L_carteordi) > rang(L_cartejoueur));
  // The computer led: its card under the player's place, as always.
  m.images[L_cartejoueur].fichier.clear();
  m.devant(L_carteordi);
  m.devant(L_cartejoueur);
  f.synchronise();
  QVERIFY(rang(L_carteordi) < rang(L_cartejoueur));
}

void FTarvineTest::aideparf1() {
  // F1 opens the help window on the rules; it can be made larger and
  // maximised, and its text follows.
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  QVERIFY(test::active(&f));
  QTest::keyClick(&f, Qt::Key_F1);
  QWidget* aide = nullptr;
  QTRY_VERIFY((aide = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "frmaide" && w->isVisible()) return w;
    return static_cast<QWidget*>(nullptr);
  }()));
  QVERIFY(r.vues.size() == 1);  // who leads: no error box
  QVERIFY(aide->windowFlags() & Qt::WindowMaximizeButtonHint);
  auto* texte = aide->findChild<QTextBrowser*>("zonetexte");
  auto* fermer = aide->findChild<QPushButton*>("CancelButton");
  const qreal hauteur = texte->document()->size().height();
  aide->resize(aide->width() * 2, aide->height());
  QTRY_COMPARE(texte->width(), aide->width());
  QCOMPARE(fermer->geometry().right(), aide->width() - 1);
  QVERIFY(texte->document()->size().height() < hauteur);  // the lines are longer
  aide->showMaximized();
  QTRY_VERIFY(aide->isMaximized());
  QTRY_COMPARE(texte->geometry().bottom(), aide->height() - 1);
  aide->hide();
}

void FTarvineTest::conseil() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();

  // F5, in the help menu, and no other action of the window answers to it.
  QCOMPARE(f.conseil->shortcut(), QKeySequence(Qt::Key_F5));
  QVERIFY(f.aide->actions().contains(f.conseil));
  for (const QAction* a : f.findChildren<QAction*>())
    if (a != f.conseil) QVERIFY2(a->shortcut() != f.conseil->shortcut(), qPrintable(a->text()));

  const auto avant = std::make_tuple(j.mainjoueur, j.pointsjoueur, j.pointsordi, j.tourjoueur,
                                     j.indexpioche, j.vues, j.annoncesfaites);
  f.conseil->trigger();
  QTRY_VERIFY(f.contourconseil->isVisible());
  // The outline is on one of the hand's cards; the caption says why.
  int entoure = -1;
  for (const auto& trace : f.contourconseil->traces())
    for (int i = 0; i < 5; ++i)
      if (trace.plein && f.images[lieujeu(i)]->geometry().contains(trace.visible.boundingRect()))
        entoure = i;
  QVERIFY(entoure >= 0);
  QVERIFY(!j.mainjoueur[entoure].vide());
  QVERIFY(f.legendeconseil->isVisible());
  QVERIFY(f.legendeconseil->text().startsWith("Conseil : "));
  QVERIFY(f.legendeconseil->text().size() > QString("Conseil : ").size());
  // The hint changes nothing of the game.
  QVERIFY(std::make_tuple(j.mainjoueur, j.pointsjoueur, j.pointsordi, j.tourjoueur, j.indexpioche,
                          j.vues, j.annoncesfaites) == avant);
  QCOMPARE(j.modeannonce, int16_t(0));  // not the announcement selection
  accord(f);

  // A click that plays nothing leaves it; it goes when the card is played.
  QTest::mousePress(f.images[lieujeu(entoure)], Qt::LeftButton);
  QTest::mouseRelease(f.images[lieujeu(entoure)], Qt::LeftButton);
  QVERIFY(f.contourconseil->isVisible());
  glisse(f, entoure, f.images[L_cartejoueur]);
  QVERIFY(!f.contourconseil->isVisible());
  QVERIFY(!f.legendeconseil->isVisible());
  QTRY_VERIFY(j.tourjoueur == -1 && j.gagnantpli == 0);

  // The English caption, after the language switch.
  QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
  f.conseil->trigger();
  QTRY_VERIFY(f.legendeconseil->isVisible());
  QVERIFY(f.legendeconseil->text().startsWith("Hint: "));
}

void FTarvineTest::expertjouedanslafenetre() {
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  std::vector<double> decisions;
  j.dureesexpert = &decisions;
  j.niveau = 4;
  // Three tricks against the Expert: it answers, or leads, through the window.
  for (int pli = 0; pli < 3; ++pli) {
    QTRY_VERIFY(j.tourjoueur == -1 && j.gagnantpli == 0);
    const int n = j.nbplis;
    int slot = -1;
    for (int i = 0; i < 5 && slot < 0; ++i)
      if (!j.mainjoueur[i].vide() && (j.ordicommence == 0 || cartejouable(j, i))) slot = i;
    glisse(f, slot, f.images[L_cartejoueur]);
    QTRY_VERIFY(j.nbplis == n + 1 && j.tourjoueur == -1 && j.gagnantpli == 0);
    accord(f);
  }
  QVERIFY(!decisions.empty());
}

void FTarvineTest::reflexionlaisselafenetrevivre() {
  // The work waits for a timer of the window's thread: it can only end if
  // the window goes on while it runs.
  std::mutex m;
  std::condition_variable cv;
  bool tic = false, vu = false;
  QTimer::singleShot(20, [&] {
    std::lock_guard l(m);
    tic = true;
    cv.notify_all();
  });
  reflexion([&] {
    std::unique_lock l(m);
    vu = cv.wait_for(l, std::chrono::seconds(20), [&] { return tic; });
  });
  QVERIFY(vu);
}

void FTarvineTest::menuspendantlareflexion() {
  // While the computer thinks the menus answer, but those that would change
  // the deal under the call in progress are refused: no new match, no
  // options, no reset, no announcement; the score sheet still opens.
  Table t(0);
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  const Jeu& j = f.jeu();
  const auto main = j.mainjoueur;
  const int16_t parties = j.statpartiesjoueur;
  QStringList ouvertes;
  r.sinon = [&ouvertes](QWidget* w) {
    ouvertes << w->metaObject()->className();
    w->close();
  };
  std::mutex m;
  std::condition_variable cv;
  bool essaye = false;
  QTimer::singleShot(0, [&] {
    for (QAction* a : {f.M_Debut, f.M_Niveaux, f.M_reinitscores}) a->trigger();
    f.Command3->click();
    f.Command4->click();  // the score sheet: looked at, then closed
    std::lock_guard l(m);
    essaye = true;
    cv.notify_all();
  });
  bool fini = false;
  f.reflechir([&] {
    std::unique_lock l(m);
    fini = cv.wait_for(l, std::chrono::seconds(20), [&] { return essaye; });
  });
  QVERIFY(fini);
  QCOMPARE(ouvertes, QStringList{"tarvine::F_Score"});
  QCOMPARE(j.mainjoueur, main);
  QCOMPARE(j.modeannonce, int16_t(0));
  QCOMPARE(j.statpartiesjoueur, parties);
  QCOMPARE(j.donneencours, int16_t(-1));
}

// The window's place comes back from its file and is written there on
// quitting where the desktop lets the game place its windows; a Wayland
// compositor places the window itself, and the file keeps the place an X11
// session wrote, the zoom being written as everywhere.
void FTarvineTest::placeretenue() {
  Table t(0);
  {
    QFile f(FICHIER_FENETRE);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[fenetre]\nzoom=1\nx=123\ny=45\n");
  }
  Repondeur r;
  commence(t, r);
  F_Tarvine& f = t.fenetre;
  if (placelibre()) QCOMPARE(f.pos(), QPoint(123, 45));
  if (placelibre()) f.move(150, 60);
  f.quitter();
  QVERIFY(t.fini);
  const QSettings lu(FICHIER_FENETRE, QSettings::IniFormat);
  QCOMPARE(lu.value("fenetre/zoom").toString(), QString("1"));
  const QPoint place(lu.value("fenetre/x").toInt(), lu.value("fenetre/y").toInt());
  QCOMPARE(place, placelibre() ? f.pos() : QPoint(123, 45));
}

QTEST_MAIN(FTarvineTest)
#include "f_tarvine_test.moc"
