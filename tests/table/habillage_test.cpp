// Skins and backs on the table: the colours of a skin on the widgets, and
// the error boxes of a missing or broken back or skin picture.
#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QTest>

#include "engine/habillage.h"
#include "engine/hasard_rapide.h"
#include "sound/son_muet.h"
#include "support/dossier_temporaire.h"
#include "support/modal.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/tapis.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

// A working directory with the game's pictures, or some of them.
struct Table {
  test::DossierTemporaire dir{".jpg"};
  SonMuet son;
  HasardRapide hasard{7};
  F_Tarvine fenetre{son, hasard, 0};

  Table() {
    fenetre.jeu().fichiericf.clear();
    fenetre.jeu().fondcarte = 1;
  }
  void casse(const QString& nom) {
    const QString chemin = QString::fromStdString((dir.chemin() / nom.toStdString()).string());
    QFile::remove(chemin);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
};

QColor texte(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

}  // namespace

class HabillageTest : public QObject {
  Q_OBJECT
 private slots:
  void plage();
  void dosmanquant_data();
  void dosmanquant();
  void habillagemanquant_data();
  void habillagemanquant();
};

void HabillageTest::plage() {
  Table t;
  F_Tarvine& f = t.fenetre;
  appliquehabillage(f.jeu(), 4);
  f.synchronise();
  QCOMPARE(f.jeu().erreurhabillage, int16_t(0));
  // The game's skin, made twice as wide for dense screens, covers the table
  // exactly, in as many pixels as the screen has there.
  const QPixmap& fond = f.tapis()->fond();
  QVERIFY(!fond.isNull());
  const auto largeurs = f.largeursfond();
  QVERIFY(
      std::count(largeurs.begin(), largeurs.end(), qRound(fond.deviceIndependentSize().width())));
  QCOMPARE(fond.devicePixelRatio(), f.devicePixelRatio());
  // Black score frame, grey trick places, white on dark grey instructions.
  QCOMPARE(f.tapis()->Shape2(), QColor(Qt::black));
  QCOMPARE(f.tapis()->Line1(), QColor(Qt::black));
  QCOMPARE(f.images[L_cartejoueur]->fond(), QColor(0xC0C0C0));
  QCOMPARE(f.images[L_carteordi]->fond(), QColor(0x808080));
  QCOMPARE(texte(f.libelles[E_annonc1]), QColor(0xFFFFFF));
  QCOMPARE(f.libelles[E_annonc2]->palette().color(QPalette::Window), QColor(0x404040));
  QCOMPARE(texte(f.libelles[E_at]), QColor(0x404040));
  QCOMPARE(texte(f.Label3), QColor(0xE0E0E0));
  QCOMPARE(texte(f.libelles[E_Scorevous]), QColor(0xFF0000));
  // The backs are on the stock and on the hand between deals.
  QVERIFY(f.images[L_Tas]->image() != nullptr);
  QVERIFY(f.images[lieujeu(0)]->image() == f.images[L_Tas]->image());
}

void HabillageTest::dosmanquant_data() {
  QTest::addColumn<bool>("casse");
  QTest::newRow("missing") << false;
  QTest::newRow("broken") << true;
}

void HabillageTest::dosmanquant() {
  QFETCH(bool, casse);
  Table t;
  QFile::remove(QString::fromStdString((t.dir.chemin() / "3.jpg").string()));
  if (casse) t.casse("3.jpg");
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  appliquefondcarte(j);
  f.synchronise();
  const QPixmap* dos = f.images[L_Tas]->image();
  QVERIFY(dos);

  Repondeur r;
  j.fondcarte = 4;
  appliquefondcarte(j);
  f.synchronise();
  QCOMPARE(r.vues.size(), std::size_t(1));
  QCOMPARE(r.vues[0].texte.toStdString(), j.erreurdos);
  QCOMPARE(r.vues[0].titre, QString("Erreur Tarvine"));
  QCOMPARE(r.vues[0].icone, QMessageBox::NoIcon);
  QVERIFY(f.images[L_Tas]->image() == dos);  // the table keeps its pictures
}

void HabillageTest::habillagemanquant_data() {
  QTest::addColumn<int>("habillage");
  QTest::addColumn<bool>("casse");
  QTest::newRow("custom skin missing") << 6 << false;
  QTest::newRow("wood skin broken") << 2 << true;
}

void HabillageTest::habillagemanquant() {
  QFETCH(int, habillage);
  QFETCH(bool, casse);
  Table t;
  if (casse) t.casse(QString("fondjeu%1.jpg").arg(habillage));
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  appliquehabillage(j, 1);
  f.synchronise();
  const qint64 avant = f.tapis()->fond().cacheKey();
  const QColor cadre = f.tapis()->Shape2();

  Repondeur r;
  appliquehabillage(j, static_cast<int16_t>(habillage));
  f.synchronise();
  QCOMPARE(j.erreurhabillage, int16_t(-1));
  QCOMPARE(r.vues.size(), std::size_t(1));
  QCOMPARE(r.vues[0].icone, QMessageBox::Critical);
  QCOMPARE(r.vues[0].titre, QString("Erreur Tarvine"));
  QVERIFY(r.vues[0].texte.contains("fondjeu6.jpg"));
  QCOMPARE(f.tapis()->fond().cacheKey(), avant);
  QCOMPARE(f.tapis()->Shape2(), cadre);
}

QTEST_MAIN(HabillageTest)
#include "habillage_test.moc"
