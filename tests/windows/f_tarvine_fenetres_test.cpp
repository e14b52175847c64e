// The options dialog and the score sheet from the table: F11 and the
// "Scores" button open them (the same window each time), Ctrl+Alt+L changes
// their captions while they are up, and the statistics reset asks first;
// the history opens from the Jeu menu and from the score sheet.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <optional>
#include <sstream>

#include "engine/hasard_rapide.h"
#include "fenetre_test.h"
#include "history/base_historique.h"
#include "partie_sim.h"
#include "review/enregistreur.h"
#include "settings/fichier_icf.h"
#include "sound/son_muet.h"
#include "support/dossier_temporaire.h"
#include "table/f_tarvine.h"
#include "windows/apropos.h"
#include "windows/f_niveaux.h"
#include "windows/f_score.h"
#include "windows/frmaide.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// The answerer of one test case: gone with it, so that one left waiting
// cannot act on the next case's windows.
Repondeur* repondeur = nullptr;

// The next modal window that comes up gets the action (which closes it).
void quandmodal(std::function<void(QWidget*)> action) {
  repondeur->ensuite(std::move(action), true);
}

void basculelangue(QWidget* w) {
  QTest::keyClick(w, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
}

struct Banc {
  Repondeur reponses{5};
  DossierTemporaire dossier;
  SonMuet son;
  HasardRapide hasard{1234};
  F_Tarvine fenetre{son, hasard, 0};
  Banc() {
    ecritfichier("tarvine.icf", fichierreglages({1,  0, 3, 3, 1, 0, 12, 9, 31, 27, 50,
                                                 40, 1, 2, 4, 3, 4, 2,  1, 15, 1}));
    repondeur = &reponses;
    fenetre.fin = [] {};
    fenetre.modulehistorique = TARVINE_MODULE_HISTORIQUE;
    fenetre.modulerevue = TARVINE_MODULE_REVUE;
    fenetre.show();
  }
};

// A deal of the driver, kept whole.
const Deroulement& unedonne() {
  static const Deroulement d = [] {
    sim::OptionsPlay o;
    o.seed = 4;
    std::ostringstream out, err;
    sim::PartieSim p(o, out);
    JournalDeroulements j(p.jeu());
    p.espion = &j;
    p.joue(err);
    return j.deroulements.at(0);
  }();
  return d;
}

}  // namespace

class FTarvineFenetresTest : public QObject {
  Q_OBJECT
 private slots:
  void optionsparf11();
  void scoresparlebouton();
  void historique();
  void historiquesansmodule_data();
  void historiquesansmodule();
  void revueparlafeuille();
  void revueparlhistorique();
  void revuesansmodule();
  void reinitialisation_data();
  void reinitialisation();
  void aproposarretelejeu();
  void enfantsdelatable();
};

void FTarvineFenetresTest::optionsparf11() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  F_Niveaux* premiere = nullptr;
  QString titres;
  quandmodal([&](QWidget* w) {
    premiere = qobject_cast<F_Niveaux*>(w);
    QVERIFY(premiere);
    titres = w->windowTitle();
    basculelangue(w);
    titres += " / " + w->windowTitle() + " / " + premiere->listemusique->itemText(0);
    QTest::keyClick(premiere->listemusique, Qt::Key_Escape);
  });
  f.M_Niveaux->trigger();
  QVERIFY(premiere && premiere->isHidden());
  QCOMPARE(titres, QString("Niveaux & Options / Options and Skills / Music 1"));

  // Back to French, and OK: the first OK of the run applies the file's back
  // and skin, which this directory lacks, so the table says so for each and
  // keeps its own skin.
  F_Niveaux* seconde = nullptr;
  QStringList erreurs;
  std::function<void(QWidget*)> repond = [&](QWidget* boite) {
    auto* m = qobject_cast<QMessageBox*>(boite);
    if (!m) return;
    erreurs << m->text().section('\n', 0, 0);
    quandmodal(repond);
    m->button(QMessageBox::Ok)->click();
  };
  quandmodal([&](QWidget* w) {
    seconde = qobject_cast<F_Niveaux*>(w);
    QVERIFY(seconde);
    basculelangue(w);
    quandmodal(repond);
    seconde->OK->click();
  });
  f.M_Niveaux->trigger();
  QCOMPARE(seconde, premiere);
  QCOMPARE(premiere->windowTitle(), QString("Niveaux & Options"));
  QVERIFY2(erreurs.contains("L'Habillage Sélectionné n'a pas été trouvé !"),
           qPrintable(erreurs.join(" | ")));
  QCOMPARE(f.jeu().habillage, int16_t(0));
  QCOMPARE(valeur(icf::FONDJEU), int16_t(4));
}

void FTarvineFenetresTest::scoresparlebouton() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  f.jeu().pointsjoueur = 64;
  QStringList vus;
  quandmodal([&](QWidget* w) {
    auto* s = qobject_cast<F_Score*>(w);
    QVERIFY(s);
    vus << s->SC_titre->text() << s->meilleurscoremoi->text() << s->Label1->text();
    basculelangue(w);
    vus << s->Label1->text() << s->SC_titre->text();
    s->Command1->click();
  });
  f.Command4->click();
  QCOMPARE(vus.join(" / "),
           QString("FEUILLE DE SCORES / 64 / STATISTIQUES : / STATISTICS : / FEUILLE DE SCORES"));
  QCOMPARE(valeur(icf::SCOREMAXJOUEUR), int16_t(64));
}

void FTarvineFenetresTest::historique() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  {
    BaseHistorique base("historique.sqlite", "fixture");
    QCOMPARE(base.ouvre(), Ouverture::Prete);
    for (int i = 0; i < 3; ++i) {
      BilanDonne d;
      d.pointsjoueur = 80 + i;
      d.pointsordi = 60;
      d.gagnant = 0;
      QCOMPARE(base.ecris(d, "tarvine"), Ecriture::Faite);
    }
  }
  const QList<QAction*> jeu = f.M_Jeu->actions();
  QCOMPARE(jeu.indexOf(f.M_Historique), jeu.indexOf(f.M_Debut) + 1);

  // From the menu, then Ctrl+Alt+L while it is up: the window comes from
  // its module, loaded at this first opening.
  QWidget* premiere = nullptr;
  QStringList vus;
  quandmodal([&](QWidget* w) {
    premiere = w;
    QCOMPARE(w->objectName(), QString("F_Historique"));
    vus << f.M_Historique->text() << w->windowTitle()
        << w->findChild<QTableWidget*>("dernieres")->item(0, 3)->text();
    basculelangue(w);
    vus << w->windowTitle() << w->findChild<QLabel*>("total")->text();
    w->findChild<QPushButton*>("Fermer")->click();
  });
  f.M_Historique->trigger();
  QVERIFY(premiere && premiere->isHidden());
  QCOMPARE(vus.join(" / "),
           QString("&Historique / Historique / 82 / History / Deals in the history: 3"));
  QCOMPARE(f.M_Historique->text(), QString("&History"));

  // From the score sheet: the same window, over the sheet.
  QWidget* seconde = nullptr;
  quandmodal([&](QWidget* w) {
    auto* s = qobject_cast<F_Score*>(w);
    QVERIFY(s);
    QCOMPARE(s->historique->text(), QString("History..."));
    quandmodal([&](QWidget* h) {
      seconde = h;
      QVERIFY(s->isVisible());
      h->findChild<QPushButton*>("Fermer")->click();
    });
    s->historique->click();
    s->Command1->click();
  });
  f.Command4->click();
  QCOMPARE(seconde, premiere);
  QCOMPARE(seconde->findChild<QTableWidget*>("dernieres")->rowCount(), 3);
}

void FTarvineFenetresTest::historiquesansmodule_data() {
  QTest::addColumn<QString>("module");
  QTest::newRow("missing") << "absent/tarvine-historique.so";
  QTest::newRow("not a library") << "tarvine.icf";
  QTest::newRow("another library") << TARVINE_MODULE_HISTORIEN;
}

// A module that cannot be loaded: the player is told which file, and the
// game goes on; with the module back, the window opens.
void FTarvineFenetresTest::historiquesansmodule() {
  QFETCH(QString, module);
  Banc b;
  F_Tarvine& f = b.fenetre;
  f.modulehistorique = QDir::current().absoluteFilePath(module).toStdString();
  b.reponses.boite(QMessageBox::Ok);
  f.M_Historique->trigger();
  QCOMPARE(b.reponses.vues.size(), size_t(1));
  const BoiteVue& vue = b.reponses.vues.front();
  QVERIFY2(vue.texte.startsWith("La fenêtre de l'historique ne peut pas s'ouvrir"),
           qPrintable(vue.texte));
  QVERIFY(vue.texte.contains(QString::fromStdString(f.modulehistorique)));
  QCOMPARE(vue.icone, QMessageBox::Warning);
  QVERIFY(f.isVisible() && f.M_Historique->isEnabled());

  f.modulehistorique = TARVINE_MODULE_HISTORIQUE;
  bool vue2 = false;
  quandmodal([&](QWidget* w) {
    vue2 = w->objectName() == "F_Historique";
    w->close();
  });
  f.M_Historique->trigger();
  QVERIFY(vue2);
}

void FTarvineFenetresTest::revueparlafeuille() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  const Deroulement* derniere = nullptr;
  f.dernieredonne = [&] { return derniere; };
  // No deal has ended yet: nothing to review.
  bool grise = false;
  quandmodal([&](QWidget* w) {
    auto* s = qobject_cast<F_Score*>(w);
    QVERIFY(s);
    grise = !s->revoir->isEnabled();
    s->Command1->click();
  });
  f.Command4->click();
  QVERIFY(grise);

  derniere = &unedonne();
  QStringList vus;
  quandmodal([&](QWidget* w) {
    auto* s = qobject_cast<F_Score*>(w);
    QVERIFY(s && s->revoir->isEnabled());
    vus << s->revoir->text();
    // The review, from its module, over the sheet; Ctrl+Alt+L while it is up.
    quandmodal([&](QWidget* r) {
      vus << r->objectName() << r->windowTitle();
      QCOMPARE(r->parentWidget(), s);
      basculelangue(r);
      vus << r->windowTitle() << r->findChild<QPushButton*>("Rejouer")->text();
      QTest::keyClick(r->findChild<QWidget*>("decisions"), Qt::Key_Escape);
    });
    s->revoir->click();
    vus << s->revoir->text();
    QVERIFY(!f.jeu().rejouee);
    // Again, and the replay with the hands swapped: the review and the sheet
    // close, and the deal is dealt again on its own.
    quandmodal([&](QWidget* r) { r->findChild<QPushButton*>("Echanger")->click(); });
    s->revoir->click();
    vus << (s->isVisible() ? "the sheet is up" : "the sheet is closed");
  });
  f.Command4->click();
  QCOMPARE(vus.join(" / "), QString("Revoir la donne... / F_Revue / Revoir la donne / Review the "
                                    "deal / Replay this deal / Review the deal... / the sheet is "
                                    "closed"));
  const Jeu& j = f.jeu();
  QVERIFY(j.rejouee && j.donneseule);
  QCOMPARE(j.talon, unedonne().paquet[10]);
  // The other side leads: each has the other's hand.
  QCOMPARE(j.departordi == -1 ? 1 : 0, 1 - unedonne().premier);
}

void FTarvineFenetresTest::revueparlhistorique() {
  // Enter on the history's row opens the review over the history.
  Banc b;
  F_Tarvine& f = b.fenetre;
  {
    BaseHistorique base("historique.sqlite", "fixture");
    QCOMPARE(base.ouvre(), Ouverture::Prete);
    BilanDonne d;
    d.deroulement = textederoulement(unedonne());
    QCOMPARE(base.ecris(d, "tarvine"), Ecriture::Faite);
  }
  QWidget* dessous = nullptr;
  QString commentaire;
  quandmodal([&](QWidget* h) {
    auto* table = h->findChild<QTableWidget*>("dernieres");
    quandmodal([&](QWidget* r) {
      dessous = r->parentWidget();
      commentaire = r->findChild<QLabel*>("commentaire")->text();
      r->close();
    });
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Return);
    h->findChild<QPushButton*>("Fermer")->click();
  });
  f.M_Historique->trigger();
  QVERIFY(dessous && dessous->objectName() == "F_Historique");
  QVERIFY2(commentaire.startsWith("Pli 1 sur 16 — "), qPrintable(commentaire));
}

// Its module missing: the player is told which file, and the game goes on.
void FTarvineFenetresTest::revuesansmodule() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  f.dernieredonne = [] { return &unedonne(); };
  f.modulerevue = QDir::current().absoluteFilePath("absent/tarvine-revue.so").toStdString();
  quandmodal([&](QWidget* w) {
    auto* s = qobject_cast<F_Score*>(w);
    QVERIFY(s);
    b.reponses.boite(QMessageBox::Ok);
    s->revoir->click();
    s->Command1->click();
  });
  f.Command4->click();
  QCOMPARE(b.reponses.vues.size(), size_t(1));
  const BoiteVue& vue = b.reponses.vues.front();
  QVERIFY2(vue.texte.startsWith("La fenêtre de revue ne peut pas s'ouvrir"), qPrintable(vue.texte));
  QVERIFY(vue.texte.contains(QString::fromStdString(f.modulerevue)));
  QVERIFY(f.isVisible());
}

void FTarvineFenetresTest::reinitialisation_data() {
  QTest::addColumn<int>("reponse");
  QTest::addColumn<int>("boites");
  QTest::addColumn<int>("parties");
  QTest::newRow("Yes") << int(QMessageBox::Yes) << 2 << 0;
  QTest::newRow("No") << int(QMessageBox::No) << 1 << 31;
}

void FTarvineFenetresTest::reinitialisation() {
  QFETCH(int, reponse);
  QFETCH(int, boites);
  QFETCH(int, parties);
  Banc b;
  int vues = 0;
  std::function<void(QWidget*)> repond = [&](QWidget* w) {
    auto* boite = qobject_cast<QMessageBox*>(w);
    QVERIFY(boite);
    ++vues;
    if (vues == 1) {
      QCOMPARE(boite->icon(), QMessageBox::Warning);
      boite->button(static_cast<QMessageBox::StandardButton>(reponse))->click();
      quandmodal(repond);
    } else {
      boite->button(QMessageBox::Ok)->click();
    }
  };
  quandmodal(repond);
  // The boxes are modal: both have come and gone when the command returns.
  b.fenetre.M_reinitscores->trigger();
  QCOMPARE(vues, boites);
  QVERIFY(!QApplication::activeModalWidget());
  QCOMPARE(valeur(icf::PARTIESJOUEUR), int16_t(parties));
  QCOMPARE(valeur(icf::NIVEAU), int16_t(3));  // the settings stay
}

// Under the about window (F12) the game stands still: Timer2, which collects
// the trick and plays the next turn, stops, and starts again when it closes.
void FTarvineFenetresTest::aproposarretelejeu() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  QVERIFY(f.Timer2.isActive());
  bool arrete = true, vue = false;
  quandmodal([&](QWidget* w) {
    vue = qobject_cast<F_apropos*>(w) != nullptr;
    arrete = !f.Timer2.isActive();
    w->close();
  });
  f.apropos->trigger();
  QVERIFY(vue);
  QVERIFY(arrete);
  QVERIFY(f.Timer2.isActive());
}

// Every window the table opens is a child of it, the help window too, so
// that any desktop (a Wayland compositor among them) keeps it over the table;
// F1 on the help window already open brings it forward again.
void FTarvineFenetresTest::enfantsdelatable() {
  Banc b;
  F_Tarvine& f = b.fenetre;
  ecritfichier("tarvine.rtf", "{\\rtf1\\ansi Les r\\'e8gles\\par }");
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QStringList seules;
  int vues = 0;
  const auto regarde = [&](QWidget* w) {
    ++vues;
    const QWindow* p = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    while (p && p != f.windowHandle()) p = p->transientParent();
    if (!p) seules << w->metaObject()->className();
  };
  // Each window once, answered No or closed.
  const auto ouvre = [&](const std::function<void()>& commande) {
    quandmodal([&](QWidget* w) {
      regarde(w);
      if (auto* m = qobject_cast<QMessageBox*>(w); m && m->button(QMessageBox::No))
        m->button(QMessageBox::No)->click();
    });
    commande();
    QTRY_VERIFY(!QApplication::activeModalWidget());
  };
  ouvre([&] { f.M_Niveaux->trigger(); });
  ouvre([&] { f.Command4->click(); });
  ouvre([&] { f.M_Historique->trigger(); });
  ouvre([&] { f.apropos->trigger(); });
  ouvre([&] { f.M_reinitscores->trigger(); });
  QCOMPARE(vues, 5);

  f.regle->trigger();
  auto* aide = f.findChild<frmaide*>();
  QVERIFY(aide);
  QVERIFY(QTest::qWaitForWindowExposed(aide));
  regarde(aide);
  QVERIFY2(seules.isEmpty(), qPrintable(seules.join(", ")));
  // A compositor gives the focus as it sees fit; elsewhere F1 gives it to
  // the help window again.
  if (!QGuiApplication::platformName().startsWith("wayland")) {
    QVERIFY(active(&f));
    QTest::keyClick(&f, Qt::Key_F1);
    QTRY_COMPARE(QApplication::activeWindow(), aide);
  }
  QVERIFY(aide->isVisible());
}

QTEST_MAIN(FTarvineFenetresTest)
#include "f_tarvine_fenetres_test.moc"
