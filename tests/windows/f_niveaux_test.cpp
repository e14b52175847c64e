// The options dialog as the player sees it: what it shows of the file, how
// its controls react, and what OK, Annuler, Enter and Escape leave behind.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <memory>

#include "fenetre_test.h"
#include "locale/langue.h"
#include "settings/fichier_icf.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/f_niveaux.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// Records 1..21: sorting on, right button off, trick wait 3, level 3,
// animation on, double-click on, music 2, skin 4, back 2, "au sept" on
// for 15 s, quinte variant off.
constexpr std::array<int16_t, 21> REGLAGES = {1, 0, 3, 3, 1, 0, 0, 0, 0,  0, 0,
                                              0, 1, 2, 0, 0, 4, 2, 1, 15, 0};

// A game over recording doors, in a temporary directory with a settings
// file, and its options dialog.
struct Banc {
  // Members are built in this order and destroyed in reverse: the directory exists before the
  // settings file is written into it, and the dialog, built on the game in t, goes before that
  // game does.
  DossierTemporaire dossier;
  Table t;
  std::unique_ptr<F_Niveaux> f;

  // The settings file and the language come before the dialog, which is built on a game that
  // already has its file name and its texts. Element i of the array is record i + 1 of the file,
  // so a test that changes record 13 writes to reglages[12].
  explicit Banc(std::array<int16_t, 21> reglages = REGLAGES, int16_t langue = FRANCAIS) {
    ecritfichier("tarvine.icf", fichierreglages(reglages));
    t.jeu.fichiericf = "tarvine.icf";
    chargelangue(t.jeu, langue);
    f = std::make_unique<F_Niveaux>(t.jeu, Echelle(96));
  }

  // Opens the dialog, does the action while it is up, and returns once it is
  // hidden again.
  void ouvre(std::function<void(F_Niveaux&)> action) {
    // The action is handed over before the call to ouvre, which comes back only when the dialog is
    // closed; set afterwards, it would come too late. The action must therefore end by closing the
    // dialog, with a button or a key.
    pendant(*f, [this, action] { action(*f); });
    f->ouvre();
    // A failed check returns from this helper only, and the calling test goes on with its next
    // line.
    QVERIFY(f->isHidden());
  }
};

}  // namespace

// Qt Test runs the private slots one by one, and a slot whose name ends in _data gives the rows
// for the slot of the same name without it. Each test builds its own Banc, so no setting passes
// from one to the next.
class FNiveauxTest : public QObject {
  Q_OBJECT
 private slots:
  void fenetresansmenusystemecentree();
  void ouverturemontrelefichier();
  void entreeetechap_data();
  void entreeetechap();
  void boutonsexclusifs_data();
  void boutonsexclusifs();
  void curseursept_data();
  void curseursept();
  void curseurinactifsansausept();
  void annulerremetlaquinte_data();
  void annulerremetlaquinte();
  void okecritlefichier();
  void expertquatriemeniveau();
  void premierokreappliquelhabillage();
  void habillageintrouvable();
  void langue();
  void lecteur();
  void textestiennent_data();
  void textestiennent();
};

void FNiveauxTest::fenetresansmenusystemecentree() {
  // Only the game of the bench is used here: its own dialog has no parent, and centring needs one
  // built over a table.
  Banc b;
  QWidget table;
  table.setGeometry(200, 150, 700, 500);
  table.show();
  F_Niveaux f(b.t.jeu, Echelle(96), &table);
  const Qt::WindowFlags drapeaux = f.windowFlags();
  QVERIFY(drapeaux & Qt::CustomizeWindowHint);
  QVERIFY(drapeaux & Qt::WindowTitleHint);
  QVERIFY(!(drapeaux & Qt::WindowCloseButtonHint));
  QVERIFY(!(drapeaux & Qt::WindowSystemMenuHint));
  QVERIFY(!(drapeaux & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  // At 96 dpi a pixel is 1440 / 96 = 15 twips, hence 6675 / 15 = 445 and 4485 / 15 = 299.
  QCOMPARE(f.size(), QSize(445, 299));  // 6675 x 4485 twips at 96 dpi
  QCOMPARE(f.windowTitle(), QString("Niveaux & Options"));

  QPoint centre;
  bool modal = false;
  pendant(f, [&] {
    // The position and the modal state are those of the dialog while it is up, so they are noted
    // here and checked once ouvre has returned.
    centre = f.frameGeometry().center();
    modal = QApplication::activeModalWidget() == &f;
    f.OK->click();
  });
  f.ouvre();
  QVERIFY(modal);
  // Centred on the table where the desktop lets the game place it.
  if (placelibre()) {
    // Three pixels of play absorb the rounding of the two centres and small differences in the
    // frames.
    QVERIFY(qAbs(centre.x() - table.frameGeometry().center().x()) <= 3);
    QVERIFY(qAbs(centre.y() - table.frameGeometry().center().y()) <= 3);
  }
}

void FNiveauxTest::ouverturemontrelefichier() {
  Banc b;
  // Whatever the controls held before, an opening shows the file.
  b.f->Option1[0]->setChecked(true);
  // These values differ from the file's on purpose of the check: index 4 against music 2, and 30 s
  // below against 15 s. A dialog that kept its old state would fail.
  b.f->listemusique->setCurrentIndex(4);
  b.f->tpssept->setValue(30);
  b.ouvre([](F_Niveaux& f) {
    QVERIFY(f.Option1[2]->isChecked());
    QVERIFY(f.triauto->isChecked());
    QVERIFY(f.animcartes->isChecked());
    QVERIFY(!f.optcinquante->isChecked());
    QVERIFY(!f.bdroit->isChecked());
    QVERIFY(f.doubleclique->isChecked());
    QVERIFY(f.auseptoption->isChecked());
    QCOMPARE(f.tpssept->value(), 15);
    QVERIFY(f.tpssept->isEnabled());
    QCOMPARE(f.result->text(), QString("=15 s"));
    QVERIFY(f.result->isVisible());
    QCOMPARE(f.Tempsattente->value(), 3);
    // A list's index is its record less one: music 2 is index 1, skin 4 index 3, back 2 index 1.
    // The level buttons count the same way, level 3 being Option1[2].
    QCOMPARE(f.listemusique->currentIndex(), 1);
    QCOMPARE(f.listemusique->currentText(), QString("Musique 2"));
    QCOMPARE(f.listefondjeu->currentIndex(), 3);
    QCOMPARE(f.listefondcarte->currentIndex(), 1);
    f.Annuler->click();
  });
}

void FNiveauxTest::entreeetechap_data() {
  QTest::addColumn<int>("touche");
  QTest::addColumn<int>("niveau");
  QTest::newRow("Enter is OK") << int(Qt::Key_Return) << 1;
  QTest::newRow("keypad Enter is OK") << int(Qt::Key_Enter) << 1;
  QTest::newRow("Escape is Annuler") << int(Qt::Key_Escape) << 3;
}

void FNiveauxTest::entreeetechap() {
  QFETCH(int, touche);
  QFETCH(int, niveau);
  Banc b;
  b.ouvre([touche](F_Niveaux& f) {
    // The file holds level 3 and this click chooses level 1, so the level found afterwards tells
    // which way the key closed the dialog: 1 for OK, 3 for Annuler.
    f.Option1[0]->click();
    // The key goes to a list, as after choosing a music: the list leaves it
    // to the dialog.
    QTest::keyClick(f.listemusique, static_cast<Qt::Key>(touche));
  });
  QCOMPARE(valeur(icf::NIVEAU), int16_t(niveau));
  QCOMPARE(b.t.jeu.niveau, int16_t(niveau));
}

void FNiveauxTest::boutonsexclusifs_data() {
  QTest::addColumn<int>("droitavant");
  QTest::addColumn<int>("doubleavant");
  QTest::addColumn<QString>("coche");
  QTest::addColumn<bool>("droitapres");
  QTest::addColumn<bool>("doubleapres");
  QTest::addColumn<int>("bips");
  // The two boxes may both be off but not both on. The beep is expected only when ticking one
  // unticks the other, so the last three rows expect none.
  QTest::newRow("right button over double-click") << 0 << 1 << "bdroit" << true << false << 1;
  QTest::newRow("double-click over right button") << 1 << 0 << "doubleclique" << false << true << 1;
  QTest::newRow("right button alone") << 0 << 0 << "bdroit" << true << false << 0;
  QTest::newRow("double-click alone") << 0 << 0 << "doubleclique" << false << true << 0;
  QTest::newRow("right button off") << 1 << 0 << "bdroit" << false << false << 0;
}

void FNiveauxTest::boutonsexclusifs() {
  QFETCH(int, droitavant);
  QFETCH(int, doubleavant);
  QFETCH(QString, coche);
  QFETCH(bool, droitapres);
  QFETCH(bool, doubleapres);
  QFETCH(int, bips);
  auto reglages = REGLAGES;
  reglages[1] = static_cast<int16_t>(droitavant);
  reglages[12] = static_cast<int16_t>(doubleavant);
  Banc b(reglages);
  b.ouvre([&](F_Niveaux& f) {
    // The count is taken once the dialog is up, so that only beeps caused by the click are
    // compared.
    const int avant = b.t.ihm.bips;
    auto* boite = f.findChild<QCheckBox*>(coche);
    // The click lands 8 pixels from the left edge, on the box itself; the middle of a wide widget
    // can fall beyond its text, where a check box does not react.
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(8, boite->height() / 2));
    QCOMPARE(f.bdroit->isChecked(), droitapres);
    QCOMPARE(f.doubleclique->isChecked(), doubleapres);
    QCOMPARE(b.t.ihm.bips - avant, bips);
    f.OK->click();
  });
  QCOMPARE(valeur(icf::BOUTONDROIT), int16_t(droitapres));
  QCOMPARE(valeur(icf::DOUBLECLIQUE), int16_t(doubleapres));
}

void FNiveauxTest::curseursept_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<int>("touche");
  QTest::addColumn<int>("fois");
  QTest::addColumn<int>("valeur");
  QTest::addColumn<QString>("texte");
  // Each row starts from the file's 15 s. Up lowers the value, an arrow moves it by 5 and a page
  // key by 10, held between 10 and 30: three Ups give 10 and stay there, two PageDowns give 25
  // then 30. The value 30 is shown as infinite.
  QTest::newRow("up to the top end") << 0 << int(Qt::Key_Up) << 3 << 10 << "=10 s";
  QTest::newRow("one step down") << 0 << int(Qt::Key_Down) << 1 << 20 << "=20 s";
  QTest::newRow("a large step") << 0 << int(Qt::Key_PageDown) << 1 << 25 << "=25 s";
  QTest::newRow("bottom end") << 0 << int(Qt::Key_Down) << 5 << 30
                              << "= Infini (Appuyer sur \"Terminer\")";
  QTest::newRow("bottom end, English")
      << 1 << int(Qt::Key_PageDown) << 2 << 30 << "= Infinite (Push on \"Stop\")";
  QTest::newRow("top end, English") << 1 << int(Qt::Key_PageUp) << 1 << 10 << "=10 s";
}

void FNiveauxTest::curseursept() {
  QFETCH(int, langue);
  QFETCH(int, touche);
  QFETCH(int, fois);
  QFETCH(int, valeur);
  QFETCH(QString, texte);
  Banc b(REGLAGES, static_cast<int16_t>(langue));
  b.ouvre([&](F_Niveaux& f) {
    for (int i = 0; i < fois; ++i) QTest::keyClick(f.tpssept, static_cast<Qt::Key>(touche));
    QCOMPARE(f.tpssept->value(), valeur);
    QCOMPARE(f.result->text(), texte);
    // The height the wrapped words need at the label's width must not exceed the label's own
    // height; the infinite wording is the long case, in both languages.
    QVERIFY2(f.result->heightForWidth(f.result->width()) <= f.result->height(),
             "the words fit their label");
    f.OK->click();
  });
  // The name is qualified because the local valeur fetched from the row hides the function that
  // reads the file.
  QCOMPARE(tarvine::test::valeur(icf::ATTENTEAUSEPT), int16_t(valeur));
  QCOMPARE(b.t.jeu.attentesept, int16_t(valeur));
}

void FNiveauxTest::curseurinactifsansausept() {
  auto reglages = REGLAGES;
  // Records 19 and 20: "au sept" off, with a wait of 20 s still stored.
  reglages[18] = 0;
  reglages[19] = 20;
  Banc b(reglages);
  b.ouvre([](F_Niveaux& f) {
    QVERIFY(!f.tpssept->isEnabled());
    QVERIFY(f.result->isHidden());
    // A disabled slider ignores the key, so the 20 s stay; one step would have made them 25.
    QTest::keyClick(f.tpssept, Qt::Key_Down);
    QCOMPARE(f.tpssept->value(), 20);
    f.auseptoption->click();
    QVERIFY(f.tpssept->isEnabled());
    QVERIFY(f.result->isVisible());
    QCOMPARE(f.result->text(), QString("=20 s"));
    // Switched off again before OK, so that the file is written with the option at 0 and must
    // still keep the 20 s.
    f.auseptoption->click();
    QVERIFY(!f.tpssept->isEnabled());
    QVERIFY(f.result->isHidden());
    f.OK->click();
  });
  QCOMPARE(valeur(icf::OPTIONAUSEPT), int16_t(0));
  QCOMPARE(valeur(icf::ATTENTEAUSEPT), int16_t(20));
}

void FNiveauxTest::annulerremetlaquinte_data() {
  QTest::addColumn<bool>("echap");
  QTest::newRow("Annuler") << false;
  QTest::newRow("Escape") << true;
}

void FNiveauxTest::annulerremetlaquinte() {
  QFETCH(bool, echap);
  Banc b;
  b.ouvre([&](F_Niveaux& f) {
    f.optcinquante->click();
    QCOMPARE(b.t.jeu.optcinquante, int16_t(1));  // the game reads the box at once
    if (echap)
      QTest::keyClick(&f, Qt::Key_Escape);
    else
      f.Annuler->click();
  });
  // Since the tick had already reached the game, cancelling has to undo it in three places: the
  // game's value, the box and, by not writing, the file.
  QCOMPARE(b.t.jeu.optcinquante, int16_t(0));
  QVERIFY(!b.f->optcinquante->isChecked());
  QCOMPARE(valeur(icf::QUINTEAPRES), int16_t(0));
}

void FNiveauxTest::okecritlefichier() {
  Banc b;
  b.ouvre([](F_Niveaux& f) {
    f.Option1[0]->click();
    f.triauto->click();
    QTest::keyClick(f.Tempsattente, Qt::Key_Down);
    f.listemusique->setCurrentIndex(4);
    f.listefondcarte->setCurrentIndex(3);
    f.OK->click();
  });
  // Pairs of record number and expected value. Records 1, 3, 4, 14 and 18 follow the actions
  // above, for instance wait 3 plus one step is 4 and list index 4 is music 5; records 5, 13, 17,
  // 19 and 20 must come through the writing unchanged.
  const std::pair<int, int16_t> attendu[] = {{1, 0},  {3, 4},  {4, 1},  {5, 1},  {13, 1},
                                             {14, 5}, {17, 4}, {18, 4}, {19, 1}, {20, 15}};
  for (const auto& [n, v] : attendu) QCOMPARE(valeur(n), v);
  QCOMPARE(b.t.jeu.niveau, int16_t(1));
  QCOMPARE(b.t.jeu.attentepli, int16_t(4));
  QCOMPARE(b.t.jeu.fondcarte, int16_t(4));
  QCOMPARE(b.t.jeu.triauto, int16_t(0));
}

void FNiveauxTest::expertquatriemeniveau() {
  std::array<int16_t, 21> reglages = REGLAGES;
  reglages[3] = 4;
  Banc b(reglages);
  b.ouvre([](F_Niveaux& f) {
    QVERIFY(f.Option1[3]->isChecked());
    QCOMPARE(f.Option1[3]->text(), QString("Expert"));
    // Below "Confirmé", inside the level frame, without moving anything
    // else: the first three levels and the game options' frame stay where
    // they were, and no frame or choice covers another.
    const Echelle e(96);
    // In pixels the third choice starts at 960 / 15 = 64 and is 17 high, so the fourth has to find
    // its room below it and still inside Frame1, whose growth must stop short of Frame2.
    QVERIFY(f.Option1[3]->y() > f.Option1[2]->y() + f.Option1[2]->height() / 2);
    QVERIFY(f.Frame1->rect().contains(f.Option1[3]->geometry()));
    const double hauts[3] = {240, 600, 960};
    for (int i = 0; i < 3; ++i)
      QCOMPARE(f.Option1[i]->geometry(), e.rect(800, hauts[i], 2295, 255));
    QCOMPARE(f.Frame2->geometry(), e.rect(40, 1440, 3255, 3015));
    QVERIFY(!f.Option1[3]->geometry().intersects(f.Option1[2]->geometry()));
    QVERIFY(!f.Frame1->geometry().intersects(f.Frame2->geometry()));
    QVERIFY(f.Frame1->height() >= f.Option1[3]->geometry().bottom() + 2);
    // Leaving the fourth level and coming back proves that a click can choose it, not only the
    // value loaded from the file.
    f.Option1[2]->click();
    f.Option1[3]->click();
    f.OK->click();
  });
  QCOMPARE(valeur(4), int16_t(4));
  QCOMPARE(b.t.jeu.niveau, int16_t(4));
}

void FNiveauxTest::premierokreappliquelhabillage() {
  Banc b;
  ModeleTable& table = b.t.jeu.table;
  // The game starts with skin 0 although the file says 4, so an OK that changes nothing still has
  // a skin to apply.
  QCOMPARE(b.t.jeu.habillage, int16_t(0));
  b.ouvre([](F_Niveaux& f) { f.OK->click(); });
  QCOMPARE(table.habillage.fond, std::string("fondjeu4.jpg"));
  QCOMPARE(b.t.jeu.habillage, int16_t(4));
  QCOMPARE(valeur(icf::FONDJEU), int16_t(4));

  // The second OK of the run leaves the skin alone.
  table.habillage.fond.clear();
  // With the name emptied beforehand, a skin applied again would fill it in; it must still be
  // empty after this OK.
  b.ouvre([](F_Niveaux& f) { f.OK->click(); });
  QCOMPARE(table.habillage.fond, std::string());
}

void FNiveauxTest::habillageintrouvable() {
  Banc b;
  // Index 5 of the list is skin 6, the one whose picture is declared missing here.
  b.t.ihm.manquants.insert("fondjeu6.jpg");
  int listeapresok = -1;
  b.ouvre([&](F_Niveaux& f) {
    f.listefondjeu->setCurrentIndex(5);
    f.OK->click();
    // Read straight after the click, before another opening can reload the list from the file: the
    // dialog itself must have gone back to index 3, skin 4.
    listeapresok = f.listefondjeu->currentIndex();
  });
  QCOMPARE(listeapresok, 3);
  QCOMPARE(b.t.ihm.boites.size(), size_t(1));
  QCOMPARE(b.t.ihm.boites[0].texte, b.t.jeu.messagesannonces[ANNONCE_HABILLAGEABSENT]);
  QCOMPARE(b.t.ihm.boites[0].titre, b.t.jeu.messagesannonces[ANNONCE_TITREERREUR]);
  QCOMPARE(valeur(icf::FONDJEU), int16_t(4));
  b.ouvre([](F_Niveaux& f) {
    QCOMPARE(f.listefondjeu->currentText(), QString("Habillage Plage"));
    f.Annuler->click();
  });
}

void FNiveauxTest::langue() {
  Banc b;
  b.ouvre([&](F_Niveaux& f) {
    f.listefondcarte->setCurrentIndex(3);
    f.tpssept->setValue(30);
    // The game's texts change first, then mettextes carries them to the open dialog. The choices
    // made but not yet confirmed must survive it: back index 3, music index 1 and the slider at
    // 30, whose wording is translated too.
    basculelangue(b.t.jeu);
    f.mettextes();
    QCOMPARE(f.windowTitle(), QString("Options and Skills"));
    QCOMPARE(f.Frame1->title(), QString("Skills"));
    QCOMPARE(f.Frame3->title(), QString("Options de contrôle"));
    QCOMPARE(f.Option1[1]->text(), QString("Intermediate"));
    QCOMPARE(f.listemusique->itemText(4), QString("Music 5 (personal .wav)"));
    QCOMPARE(f.listefondcarte->currentIndex(), 3);
    QCOMPARE(f.listefondcarte->currentText(), QString("Middle Age"));
    QCOMPARE(f.listemusique->currentIndex(), 1);
    QCOMPARE(f.result->text(), QString("= Infinite (Push on \"Stop\")"));
    QCOMPARE(f.OK->text(), QString("OK"));
    QCOMPARE(f.Label8->text() + f.Label10->text(), QString("oo"));
    f.Annuler->click();
  });
}

void FNiveauxTest::lecteur() {
  // A screen reader names each list by its label, then its choice, and
  // follows both; the two "o" read as one word.
  Banc b;
  const auto nom = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
  };
  // This local valeur asks the accessible interface for a widget's value and hides, within this
  // test, the function that reads the settings file.
  const auto valeur = [](QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
  };
  b.ouvre([&](F_Niveaux& f) {
    QCOMPARE(nom(f.listefondjeu), QString("Choix de l'habillage du jeu : Habillage Plage"));
    QCOMPARE(valeur(f.listefondjeu), QString("Habillage Plage"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.listefondjeu)->role(), QAccessible::ComboBox);
    QCOMPARE(nom(f.listemusique), QString("Choix de la Musique : Musique 2"));
    f.listefondcarte->setCurrentIndex(3);
    QCOMPARE(nom(f.listefondcarte), QString("Choix du dos des cartes : Moyen-age"));
    QCOMPARE(nom(f.Label8), QString("infini"));
    // Label8 alone is read out, as the whole word; Label10 is hidden from the reader, or a stray
    // "o" would follow it.
    QVERIFY(QAccessible::queryAccessibleInterface(f.Label10)->state().invisible);
    basculelangue(b.t.jeu);
    f.mettextes();
    QCOMPARE(nom(f.listefondcarte), QString("Cards Background: Middle Age"));
    QCOMPARE(nom(f.Label8), QString("infinity"));
    f.Annuler->click();
  });
}

void FNiveauxTest::textestiennent_data() {
  QTest::addColumn<int>("langue");
  QTest::newRow("French") << 0;
  QTest::newRow("English") << 1;
}

void FNiveauxTest::textestiennent() {
  QFETCH(int, langue);
  Banc b(REGLAGES, static_cast<int16_t>(langue));
  b.ouvre([](F_Niveaux& f) {
    // At 30 the result label carries its longest wording, which makes this the state where a cut
    // text would show.
    f.tpssept->setValue(30);
    const QStringList coupes = textescoupes(&f);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join("; ")));
    // The two "o" touch, to read as one sign, after the top end's mark.
    QCOMPARE(f.Label10->x() - f.Label8->x(), 5);
    QCOMPARE(f.Label7->y(), f.tpssept->y());
    f.Annuler->click();
  });
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included below it for its slots to be found.
QTEST_MAIN(FNiveauxTest)
#include "f_niveaux_test.moc"
