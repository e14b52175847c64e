// The help window: the document of each mode and language, loaded again
// from the top each time the window becomes active, the error box and the
// hiding when a document is missing or unreadable, the moving title, and
// the window itself.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <filesystem>

#include "engine/aide.h"
#include "fenetre_test.h"
#include "locale/langue.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/frmaide.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

const Echelle E96(96);

// A document that says which file it is, long enough to scroll.
std::string documentrtf(const std::string& nom) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20 ";
  rtf += "DOCUMENT " + nom + "\\par ";
  for (int i = 0; i < 120; ++i) rtf += "Ligne " + std::to_string(i) + " du document\\par ";
  return rtf + "}";
}

const char* const DOCUMENTS[] = {"tarvine.rtf", "tarvine2.rtf", "etarvine.rtf", "etarvine2.rtf"};

struct Banc {
  DossierTemporaire dossier;
  Table t;
  QWidget table;
  std::unique_ptr<frmaide> aide;

  explicit Banc(int16_t langue = FRANCAIS) {
    chargelangue(t.jeu, langue);
    for (const char* d : DOCUMENTS) ecritfichier(d, documentrtf(d));
    table.setGeometry(40, 40, 700, 520);
    table.show();
    aide = std::make_unique<frmaide>(t.jeu, E96, &table);
  }
  QString texte() const { return aide->zonetexte->toPlainText(); }
  // Back to the table, then to the help window, as the player clicks.
  bool reactive() { return active(&table) && active(aide.get()); }
};

}  // namespace

class AideTest : public QObject {
  Q_OBJECT
 private slots:
  void document_data();
  void document();
  void fenetre();
  void changedelangue();
  void retouraudebut();
  void autreentree();
  void manquant_data();
  void manquant();
  void titremobile();
};

void AideTest::document_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("titre");
  QTest::addColumn<QString>("fichier");
  QTest::newRow("rules, French") << 0 << 0 << "Règles du Jeu"
                                 << "tarvine.rtf";
  QTest::newRow("guide, French") << 0 << -1 << "Comment jouer"
                                 << "tarvine2.rtf";
  QTest::newRow("rules, English") << 1 << 0 << "Game Rules"
                                  << "etarvine.rtf";
  QTest::newRow("guide, English") << 1 << -1 << "How to play"
                                  << "etarvine2.rtf";
  QTest::newRow("any other mode is the guide") << 0 << 1 << "Comment jouer"
                                               << "tarvine2.rtf";
}

void AideTest::document() {
  QFETCH(int, langue);
  QFETCH(int, mode);
  QFETCH(QString, titre);
  QFETCH(QString, fichier);
  const DocumentAide d = documentaide(
      [&] {
        Textes t;
        chargelangue(t, static_cast<int16_t>(langue));
        return t;
      }(),
      static_cast<int16_t>(mode));
  QCOMPARE(QString::fromStdString(d.titre), titre);
  QCOMPARE(QString::fromStdString(d.fichier), fichier);

  Banc b(static_cast<int16_t>(langue));
  b.aide->montre(static_cast<int16_t>(mode));
  QVERIFY(b.aide->isVisible());
  QVERIFY(!b.aide->isModal());
  QVERIFY(b.texte().startsWith("DOCUMENT " + fichier));
  QCOMPARE(b.aide->windowTitle(), titre);
  QCOMPARE(b.aide->regle->text(), titre);
  QVERIFY(b.t.ihm.boites.empty());
}

void AideTest::fenetre() {
  Banc b;
  b.aide->montre(AIDE_REGLES);
  frmaide& f = *b.aide;
  QCOMPARE(f.size(), QSize(577, 368));  // 8655 x 5520 twips
  // No close box (the window closes by its button), but a maximise button.
  QVERIFY(!(f.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)));
  QVERIFY(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  // A child of the table, kept over it; centred on it where the desktop
  // lets the game place it.
  QCOMPARE(f.parentWidget(), &b.table);
  QCOMPARE(f.windowHandle()->transientParent(), b.table.windowHandle());
  if (placelibre()) {
    QVERIFY(qAbs(f.frameGeometry().center().x() - b.table.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(f.frameGeometry().center().y() - b.table.frameGeometry().center().y()) <= 3);
  }
  QCOMPARE(f.zonetexte->geometry().bottom(), f.height() - 1);
  QCOMPARE(f.CancelButton->text(), QString("Fermer"));
  QCOMPARE(f.CancelButton->geometry(), QRect(488, 0, 89, 33));

  // Larger, then smaller than at first: the close button keeps to the right
  // edge, the text fills the rest; the title turns back before the button.
  f.resize(900, 500);
  QCOMPARE(f.zonetexte->geometry(), QRect(0, 32, 900, 468));
  QCOMPARE(f.CancelButton->geometry().right(), 899);
  f.resize(380, 200);
  QCOMPARE(f.size(), QSize(380, 200));
  QCOMPARE(f.CancelButton->geometry().right(), 379);
  for (int i = 0; i < 400; ++i) {
    f.pas();
    QVERIFY(f.regle->x() <= E96.px(380 * 15 - (8655 - 6120) + 30));  // within a step
  }
  f.resize(577, 368);
  QCOMPARE(f.zonetexte->geometry().bottom(), f.height() - 1);
  f.CancelButton->click();
  QVERIFY(f.isHidden());
  basculelangue(b.t.jeu);
  f.mettextes();
  QCOMPARE(f.CancelButton->text(), QString("Close"));
}

void AideTest::changedelangue() {
  // In English the rules come from etarvine.rtf; after a switch the next
  // activation loads the French document, caption and title.
  Banc b(ANGLAIS);
  b.aide->montre(AIDE_REGLES);
  QVERIFY(b.texte().startsWith("DOCUMENT etarvine.rtf"));
  QVERIFY(active(b.aide.get()));
  basculelangue(b.t.jeu);
  QVERIFY(b.reactive());
  QVERIFY(b.texte().startsWith("DOCUMENT tarvine.rtf"));
  QCOMPARE(b.aide->windowTitle(), QString("Règles du Jeu"));
  QCOMPARE(b.aide->regle->text(), QString("Règles du Jeu"));
  // The switch itself, with the window up, brings the other language at once.
  basculelangue(b.t.jeu);
  b.aide->mettextes();
  QVERIFY(b.texte().startsWith("DOCUMENT etarvine.rtf"));
  QCOMPARE(b.aide->windowTitle(), QString("Game Rules"));
  QCOMPARE(b.aide->CancelButton->text(), QString("Close"));
}

void AideTest::retouraudebut() {
  Banc b;
  b.aide->montre(AIDE_COMMENTJOUER);
  QVERIFY(active(b.aide.get()));
  QScrollBar* barre = b.aide->zonetexte->verticalScrollBar();
  QVERIFY(barre->maximum() > 0);
  barre->setValue(barre->maximum());
  QVERIFY(b.reactive());
  QCOMPARE(barre->value(), 0);
  QVERIFY(b.texte().startsWith("DOCUMENT tarvine2.rtf"));
  // Put back while it is up, the same window shows the rules from the top.
  barre->setValue(barre->maximum() / 2);
  b.aide->montre(AIDE_REGLES);
  QCOMPARE(barre->value(), 0);
  QVERIFY(b.texte().startsWith("DOCUMENT tarvine.rtf"));
}

void AideTest::autreentree() {
  // With the guide missing but the rules there, the guide gives the error
  // and the rules still open.
  Banc b;
  std::filesystem::remove("tarvine2.rtf");
  b.aide->montre(AIDE_COMMENTJOUER);
  QVERIFY(b.aide->isHidden());
  QCOMPARE(b.t.ihm.boites.size(), std::size_t{1});
  b.aide->montre(AIDE_REGLES);
  QVERIFY(b.aide->isVisible());
  QVERIFY(b.texte().startsWith("DOCUMENT tarvine.rtf"));
  QCOMPARE(b.t.ihm.boites.size(), std::size_t{1});
}

void AideTest::manquant_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<QString>("contenu");  // "" missing, "/" a folder of that name
  QTest::addColumn<QString>("texte");
  QTest::addColumn<QString>("titre");
  const QString fr = "Le fichier de règle du jeu n'a pas été trouvé !";
  const QString en = "The file with the rules has not been found in the directory !";
  QTest::newRow("missing, French") << 0 << "" << fr << "Erreur Tarvine";
  QTest::newRow("missing, English") << 1 << "" << en << "Tarvine Error";
  QTest::newRow("empty file") << 0 << "\n" << fr << "Erreur Tarvine";
  QTest::newRow("not RTF") << 1 << "<html>rules</html>" << en << "Tarvine Error";
  QTest::newRow("a folder of that name") << 0 << "/" << fr << "Erreur Tarvine";
}

void AideTest::manquant() {
  QFETCH(int, langue);
  QFETCH(QString, contenu);
  QFETCH(QString, texte);
  QFETCH(QString, titre);
  Banc b(static_cast<int16_t>(langue));
  const std::string nom = langue == 0 ? "tarvine.rtf" : "etarvine.rtf";
  std::filesystem::remove(nom);
  if (contenu == "/")
    std::filesystem::create_directory(nom);
  else if (!contenu.isEmpty())
    ecritfichier(nom, contenu.trimmed().toStdString());

  // Shown from the menu, and again when it becomes active after the file
  // went away: each time one box, and the window hidden.
  b.aide->montre(AIDE_REGLES);
  QVERIFY(b.aide->isHidden());
  QCOMPARE(b.t.ihm.boites.size(), std::size_t{1});
  QCOMPARE(QString::fromStdString(b.t.ihm.boites[0].texte), texte);
  QCOMPARE(b.t.ihm.boites[0].style, style::OK);
  QCOMPARE(QString::fromStdString(b.t.ihm.boites[0].titre), titre);

  std::filesystem::remove_all(nom);
  ecritfichier(nom, documentrtf(nom));
  b.aide->montre(AIDE_REGLES);
  QVERIFY(active(b.aide.get()));
  std::filesystem::remove(nom);
  QVERIFY(!b.reactive() || b.aide->isHidden());
  QTRY_VERIFY(b.aide->isHidden());
  QCOMPARE(b.t.ihm.boites.size(), std::size_t{2});
}

void AideTest::titremobile() {
  Banc b;
  frmaide& f = *b.aide;
  QCOMPARE(f.gauchetitre(), frmaide::GAUCHE_MIN);
  // It starts to the right and glides back and forth between its two ends.
  f.pas();
  QCOMPARE(f.gauchetitre(), frmaide::GAUCHE_MIN + frmaide::PAS_TITRE);
  double plusagauche = 1e9, plusadroite = -1e9;
  int demitours = 0;
  double avant = f.gauchetitre();
  int sens = 1;
  for (int i = 0; i < 1000; ++i) {
    f.pas();
    plusagauche = std::min(plusagauche, f.gauchetitre());
    plusadroite = std::max(plusadroite, f.gauchetitre());
    const int s = f.gauchetitre() > avant ? 1 : -1;
    if (s != sens) ++demitours;
    sens = s;
    avant = f.gauchetitre();
    QCOMPARE(f.regle->x(), E96.px(f.gauchetitre()));
  }
  QCOMPARE(plusagauche, frmaide::GAUCHE_MIN);
  QCOMPARE(plusadroite, frmaide::GAUCHE_MAX);
  QCOMPARE(demitours, 6);  // 148 steps one way: 1000 steps turn six times

  // The timer moves it only while the window is up, and the title keeps its
  // place between openings.
  const double ici = f.gauchetitre();
  QTest::qWait(60);
  QCOMPARE(f.gauchetitre(), ici);
  f.montre(AIDE_REGLES);
  QTRY_VERIFY(f.gauchetitre() != ici);
  QCOMPARE(f.Timer1.interval(), 16);
  f.CancelButton->click();
  const double cache = f.gauchetitre();
  QTest::qWait(60);
  QCOMPARE(f.gauchetitre(), cache);
}

QTEST_MAIN(AideTest)
#include "aide_test.moc"
