// The two trick viewers: what they show during a deal, their answers when a
// side has no trick, nothing outside a deal, their sizes, the stacking of the
// cards, the picture files by language and the sharpness of the pictures.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "engine/voirplis.h"
#include "fenetre_test.h"
#include "locale/langue.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/f_mesplis.h"
#include "windows/f_sonpli.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

const Echelle E96(96);
const QSize PLACE = E96.carte(0, 0).size();  // 108 x 162

// A game in the middle of a deal, with the player's won cards and the
// computer's, in a temporary game directory.
struct Banc {
  DossierTemporaire dossier;
  Table t;

  explicit Banc(int16_t langue = FRANCAIS, int joueur = 0, int ordi = 0) {
    chargelangue(t.jeu, langue);
    t.jeu.donneencours = -1;
    for (int i = 0; i < joueur; ++i) t.jeu.plisjoueur[i] = carte(i);
    for (int i = 0; i < ordi; ++i) t.jeu.plisordi[i] = carte(31 - i);
    t.jeu.nbcartesjoueur = static_cast<int16_t>(joueur);
    t.jeu.nbcartesordi = static_cast<int16_t>(ordi);
  }
  static Carte carte(int identite) { return cartedidentite(identite); }
};

// A plain JPEG of a colour, twice the size of a card place, as the game's are.
void ecritcarte(const std::string& fichier, QColor couleur) {
  QImage image(PLACE * 2, QImage::Format_RGB32);
  image.fill(couleur);
  QVERIFY(image.save(QString::fromStdString(fichier), "JPG"));
}

}  // namespace

class ViewersTest : public QObject {
  Q_OBJECT
 private slots:
  void pasdepli_data();
  void pasdepli();
  void horsdonne_data();
  void horsdonne();
  void mesplis_data();
  void mesplis();
  void empilement();
  void sonpli();
  void fichiers_data();
  void fichiers();
  void imagenette_data();
  void imagenette();
  void imagemanquante();
};

void ViewersTest::pasdepli_data() {
  QTest::addColumn<bool>("miens");
  QTest::addColumn<int>("langue");
  QTest::addColumn<QString>("texte");
  QTest::newRow("my tricks, French") << true << 0 << "Vous n'avez pas de Plis !";
  QTest::newRow("my tricks, English") << true << 1 << "You don't have any tricks !";
  QTest::newRow("its trick, French") << false << 0 << "L'ordinateur n'a pas de pli !";
  QTest::newRow("its trick, English") << false << 1 << "Computer doesn't have tricks !";
}

void ViewersTest::pasdepli() {
  QFETCH(bool, miens);
  QFETCH(int, langue);
  QFETCH(QString, texte);
  // The other side has won tricks: only the side asked about counts.
  Banc b(static_cast<int16_t>(langue), miens ? 0 : 6, miens ? 4 : 0);
  (miens ? voirmesplis : voirsonpli)(b.t.jeu);
  QVERIFY(b.t.ihm.mesplis.empty() && b.t.ihm.sonplis.empty());
  QCOMPARE(b.t.ihm.boites.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(b.t.ihm.boites[0].texte), texte);
  QCOMPARE(b.t.ihm.boites[0].style, style::OK);
  QCOMPARE(b.t.ihm.boites[0].titre, std::string("Tarvine"));
}

void ViewersTest::horsdonne_data() {
  QTest::addColumn<int>("joueur");
  QTest::addColumn<int>("ordi");
  QTest::newRow("before the first deal") << 0 << 0;
  QTest::newRow("after a deal, cards still in the piles") << 18 << 14;
}

void ViewersTest::horsdonne() {
  QFETCH(int, joueur);
  QFETCH(int, ordi);
  Banc b(FRANCAIS, joueur, ordi);
  b.t.jeu.donneencours = 0;
  voirmesplis(b.t.jeu);
  voirsonpli(b.t.jeu);
  QVERIFY(b.t.ihm.mesplis.empty() && b.t.ihm.sonplis.empty());
  QVERIFY(b.t.ihm.boites.empty());
}

void ViewersTest::mesplis_data() {
  QTest::addColumn<int>("cartes");
  QTest::addColumn<int>("largeur");  // twips
  QTest::newRow("one trick") << 2 << 1625;
  QTest::newRow("two tricks") << 4 << 1985;
  QTest::newRow("fifteen tricks") << 30 << 6665;
  QTest::newRow("every trick") << 32 << 7025;
}

void ViewersTest::mesplis() {
  QFETCH(int, cartes);
  QFETCH(int, largeur);
  Banc b(FRANCAIS, cartes, 2);
  voirmesplis(b.t.jeu);
  QCOMPARE(b.t.ihm.mesplis.size(), std::size_t{1});
  QCOMPARE(static_cast<int>(b.t.ihm.mesplis[0].size()), cartes);
  QCOMPARE(largeurmesplis(cartes), double(largeur));

  QWidget table;
  table.setGeometry(60, 50, 700, 500);
  table.show();
  F_mesplis f(b.t.jeu, E96, chargeurplis(PLACE, 1), &table);
  QCOMPARE(f.windowTitle(), QString("Vos Plis ..."));
  QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
  bool modale = false;
  QPoint centre;
  std::array<bool, 32> vus{};
  pendant(f, [&] {
    modale = f.isModal();
    centre = f.frameGeometry().center();
    for (int i = 0; i < 32; ++i) vus[i] = f.Plis[i]->isVisible();
    f.close();  // the window's close box
  });
  f.ouvre(b.t.ihm.mesplis[0]);
  QVERIFY(modale);
  QVERIFY(f.isHidden());
  QCOMPARE(f.size(), QSize(E96.px(largeur), 226));
  // The last column fits exactly, and the lower card of a column whole.
  QCOMPARE(f.Plis[cartes - 1]->geometry().right(), f.width() - 1);
  QCOMPARE(f.Plis[1]->geometry().bottom(), f.height() - 1);
  for (int i = 0; i < 32; ++i) QCOMPARE(vus[i], i < cartes);
  // Centred on the table where the desktop lets the game place it.
  if (placelibre()) {
    QVERIFY(qAbs(centre.x() - table.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(centre.y() - table.frameGeometry().center().y()) <= 3);
  }
}

void ViewersTest::empilement() {
  // Each card lies above the ones won before it: the lower card of a column
  // covers the foot of the upper one, and each column the column before but
  // its left edge.
  Banc b(FRANCAIS, 32);
  F_mesplis f(b.t.jeu, E96, chargeurplis(PLACE, 1));
  f.prepare(fichiersmesplis(b.t.jeu));
  const auto sous = [&f](int x, int y) { return f.childAt(x, y); };
  QCOMPARE(sous(5, 10), f.Plis[0]);   // the corner of the first card
  QCOMPARE(sous(5, 100), f.Plis[1]);  // the lower card over its foot
  QCOMPARE(sous(30, 10), f.Plis[2]);  // the next column over the first
  QCOMPARE(sous(f.width() - 5, 150), f.Plis[31]);
  for (int i = 0; i < 32; i += 2) QCOMPARE(f.Plis[i]->x(), f.Plis[i + 1]->x());
}

void ViewersTest::sonpli() {
  Banc b(FRANCAIS, 0, 4);
  b.t.jeu.plisordi[2] = Carte{8, 'P'};
  b.t.jeu.plisordi[3] = Carte{2, 'C'};
  QWidget table;
  table.setGeometry(60, 50, 700, 500);
  table.show();
  F_sonpli f(b.t.jeu, E96, chargeurplis(PLACE, 1), &table);
  QCOMPARE(f.size(), QSize(215, 161));  // 3225 x 2415 twips
  QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QCOMPARE(f.windowTitle(), QString(" Dernier pli adverse"));
  QCOMPARE(f.Command1->text(), QString("OK"));
  // The button lies over the lower part of the cards.
  QVERIFY(f.Plis[0]->geometry().intersects(f.Command1->geometry()));
  QVERIFY(f.Plis[1]->geometry().intersects(f.Command1->geometry()));

  auto regarde = [&]() -> std::array<std::string, 2> {
    std::array<std::string, 2> vus;
    pendant(f, [&] {
      vus = f.fichiers;
      f.Command1->click();
    });
    voirsonpli(b.t.jeu);
    f.ouvre(b.t.ihm.sonplis.back());
    if (!f.isHidden()) return {};  // OK hides it
    return vus;
  };
  QCOMPARE(regarde(), (std::array<std::string, 2>{"2C.jpg", "8P.jpg"}));

  // The same window, a trick later and in English: the new last trick.
  b.t.jeu.plisordi[4] = Carte{5, 'H'};
  b.t.jeu.plisordi[5] = Carte{7, 'T'};
  b.t.jeu.nbcartesordi = 6;
  basculelangue(b.t.jeu);
  QCOMPARE(regarde(), (std::array<std::string, 2>{"7T.jpg", "5HE.jpg"}));
  QCOMPARE(f.windowTitle(), QString(" Last Computer Trick"));
  QCOMPARE(f.Command1->text(), QString("OK"));
}

void ViewersTest::fichiers_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<int>("rang");
  QTest::addColumn<QString>("couleur");
  QTest::addColumn<QString>("fichier");
  QTest::newRow("jack of hearts, French") << 0 << 4 << "H"
                                          << "4H.jpg";
  QTest::newRow("jack of hearts, English") << 1 << 4 << "H"
                                           << "4HE.jpg";
  QTest::newRow("king of spades, English") << 1 << 6 << "P"
                                           << "6PE.jpg";
  QTest::newRow("seven of clubs, French") << 0 << 1 << "T"
                                          << "1T.jpg";
  QTest::newRow("seven of clubs, English") << 1 << 1 << "T"
                                           << "1T.jpg";
  QTest::newRow("ten of diamonds, English") << 1 << 7 << "C"
                                            << "7C.jpg";
}

void ViewersTest::fichiers() {
  QFETCH(int, langue);
  QFETCH(int, rang);
  QFETCH(QString, couleur);
  QFETCH(QString, fichier);
  Banc b(static_cast<int16_t>(langue), 2, 2);
  const Carte c{static_cast<int16_t>(rang), couleur.toLatin1()[0]};
  b.t.jeu.plisjoueur[1] = c;
  b.t.jeu.plisordi[1] = c;  // stored last: the first place of the other viewer
  // Only the file of this language exists in the game directory.
  ecritcarte(fichier.toStdString(), Qt::darkRed);

  F_mesplis mes(b.t.jeu, E96, chargeurplis(PLACE, 1));
  voirmesplis(b.t.jeu);
  mes.prepare(b.t.ihm.mesplis.back());
  QCOMPARE(QString::fromStdString(mes.fichiers[1]), fichier);
  QVERIFY(!mes.Plis[1]->pixmap().isNull());

  F_sonpli son(b.t.jeu, E96, chargeurplis(PLACE, 1));
  voirsonpli(b.t.jeu);
  son.prepare(b.t.ihm.sonplis.back());
  QCOMPARE(QString::fromStdString(son.fichiers[0]), fichier);
  QVERIFY(!son.Plis[0]->pixmap().isNull());
  QVERIFY(b.t.ihm.boites.empty());
}

void ViewersTest::imagenette_data() {
  QTest::addColumn<double>("dpr");
  QTest::newRow("ordinary screen") << 1.0;
  QTest::newRow("dense screen") << 2.0;
  QTest::newRow("fractional scaling") << 1.5;
}

void ViewersTest::imagenette() {
  // The picture is decoded to the place's size in device pixels: drawn one
  // to one, never stretched up from a smaller picture.
  QFETCH(double, dpr);
  DossierTemporaire d;
  ecritcarte("8C.jpg", Qt::darkBlue);
  const QPixmap p = imageplis("8C.jpg", PLACE, dpr);
  QCOMPARE(p.size(), PLACE * dpr);
  QCOMPARE(p.devicePixelRatio(), dpr);
  QCOMPARE(p.deviceIndependentSize().toSize(), PLACE);
}

void ViewersTest::imagemanquante() {
  // A missing or broken picture leaves its place empty: no box, no failure.
  Banc b(FRANCAIS, 4, 2);
  ecritfichier("3C.jpg", "not a picture");
  F_mesplis f(b.t.jeu, E96, chargeurplis(PLACE, 1));
  f.prepare(fichiersmesplis(b.t.jeu));
  for (int i = 0; i < 4; ++i) {
    QVERIFY(f.Plis[i]->isVisibleTo(&f));
    QVERIFY(f.Plis[i]->pixmap().isNull());
  }
  QVERIFY(imageplis("", PLACE, 1).isNull());
  QVERIFY(b.t.ihm.boites.empty());
}

QTEST_MAIN(ViewersTest)
#include "viewers_test.moc"
