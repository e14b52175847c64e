// The review window as the player sees it: the deal at once, before any
// verdict; the verdicts filling in to the same sums as the review itself;
// the moves by key and by button; closing it while it works; a deal that
// does not replay; the replay buttons; both languages and zoom 2.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <set>
#include <sstream>

#include "engine/affichage.h"
#include "fenetre_test.h"
#include "locale/langue.h"
#include "partie_sim.h"
#include "review/enregistreur.h"
#include "support/faux.h"
#include "windows/f_revue.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

// A deal of a random player who announces and exchanges, against the third
// level: it makes mistakes.
const Deroulement& donne() {
  static const Deroulement d = [] {
    sim::OptionsPlay o;
    o.seed = 11;
    o.deals = 1;
    o.announce = o.exchange = true;
    std::ostringstream out, err;
    sim::PartieSim p(o, out);
    JournalDeroulements j(p.jeu());
    p.espion = &j;
    p.joue(err);
    return j.deroulements.at(0);
  }();
  return d;
}

const Revue& revue() {
  static const Revue r = revoit(donne());
  return r;
}

struct Banc {
  FauxIhm ihm;
  FauxSon son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  std::set<std::string> demandees;  // the pictures asked of the table's cache
  QPixmap image{30, 45};
  std::unique_ptr<F_Revue> f;
  explicit Banc(int16_t langue = FRANCAIS, const Deroulement& d = donne(), double zoom = 1) {
    jeu.fichiericf.clear();
    chargelangue(jeu, langue);
    image.fill(Qt::white);
    f = std::make_unique<F_Revue>(
        jeu, Echelle(96, zoom),
        [this](const std::string& fichier) {
          demandees.insert(fichier);
          return &image;
        },
        d);
  }
};

QString texte(const QListWidgetItem* l) { return l ? l->text() : QStringLiteral("(none)"); }

}  // namespace

class FRevueTest : public QObject {
  Q_OBJECT
 private slots:
  void ladonnetoutdesuite();
  void lesverdictsarrivent();
  void touches_data();
  void touches();
  void ordredutab();
  void fermeeentravaillant_data();
  void fermeeentravaillant();
  void donnequinerejouepas();
  void rejouer_data();
  void rejouer();
  void rejouerunrecordillisible();
  void textestiennent_data();
  void textestiennent();
};

void FRevueTest::ladonnetoutdesuite() {
  // Before the event loop has run once, no verdict can be in: the deal is.
  Banc b;
  F_Revue& f = *b.f;
  QCOMPARE(f.jugees(), 0);
  QCOMPARE(int(f.etapes().size()), 16);
  QCOMPARE(f.decisions->count(), 16);
  QCOMPARE(f.resume->text(), QString("Préparation de la revue…"));
  QVERIFY2(f.commentaire->text().startsWith("Pli 1 sur 16 — "), qPrintable(f.commentaire->text()));
  QVERIFY2(f.verdict->text().endsWith("Le verdict de l'Expert arrive…"),
           qPrintable(f.verdict->text()));
  QVERIFY(texte(f.decisions->item(0)).endsWith("— verdict à venir"));
  // A screen reader reads the small table as a picture, named, the trick in words.
  QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(f.plateau);
  QVERIFY(lu);
  QCOMPARE(lu->role(), QAccessible::Graphic);
  QCOMPARE(lu->text(QAccessible::Name), QString("La table du pli"));
  const QString table = lu->text(QAccessible::Description);
  QVERIFY2(table.startsWith("Cartes de l'ordinateur : ") && table.contains(". Vos cartes : ") &&
               table.contains("Pioche : 21"),
           qPrintable(table));
  // Drawn with the table's pictures: the faces of both hands and the back.
  f.grab();
  const EtapeRevue& x = f.etapes().front();
  for (const auto& main : x.mains)
    for (const Carte& c : main)
      if (!c.vide()) QVERIFY(b.demandees.count(fichiercarte(b.jeu, c)));
  QVERIFY(b.demandees.count("0.jpg"));
}

void FRevueTest::lesverdictsarrivent() {
  Banc b;
  F_Revue& f = *b.f;
  f.show();
  QTRY_VERIFY_WITH_TIMEOUT(f.finie(), 120000);
  const Revue& r = revue();
  QCOMPARE(r.verdict.refus, Refus::Aucun);
  QCOMPARE(f.jugees(), int(r.decisions.size()));
  QCOMPARE(f.erreurs(), r.erreurs);
  QCOMPARE(f.perdus(), r.perdus);
  QVERIFY(r.erreurs > 0);
  QCOMPARE(f.resume->text(), QString("Décisions revues : %1 · erreurs : %2 · points perdus : %3")
                                 .arg(r.decisions.size())
                                 .arg(r.erreurs)
                                 .arg(r.perdus));
  QVERIFY(f.avancement->isHidden());
  // Each line says its verdict in short, a mistake in bold with its reason
  // read out; each trick shows its own.
  for (const DecisionRevue& x : r.decisions) {
    const int k = x.pli - 1;
    const QListWidgetItem* l = f.decisions->item(k);
    QVERIFY(l);
    QCOMPARE(l->text().contains("— erreur, "), x.erreur());
    QCOMPARE(l->font().bold(), x.erreur());
    QCOMPARE(l->text().endsWith("— bien joué"), x.perdus == 0);
    const QString raison = QString::fromStdString(raisonerreur(b.jeu.revue, b.jeu.nomscouleurs, x));
    if (x.erreur())
      QVERIFY2(l->data(Qt::AccessibleTextRole).toString().contains("Erreur : " + raison + "."),
               qPrintable(l->data(Qt::AccessibleTextRole).toString()));
    f.montre(k);
    QVERIFY(f.verdict->text().startsWith("Vous jouez "));
    QCOMPARE(f.verdict->text().contains("L'Expert préfère "), x.perdus > 0);
  }
  // The language changed while it is up.
  chargelangue(b.jeu, ANGLAIS);
  f.mettextes();
  QCOMPARE(f.windowTitle(), QString("Review the deal"));
  QCOMPARE(f.resume->text(), QString("Decisions reviewed: %1 · mistakes: %2 · points given up: %3")
                                 .arg(r.decisions.size())
                                 .arg(r.erreurs)
                                 .arg(r.perdus));
  QVERIFY(texte(f.decisions->item(0)).startsWith("Trick 1: the "));
  QCOMPARE(f.Suivant->text(), QString("Next"));
}

void FRevueTest::touches_data() {
  QTest::addColumn<int>("depart");
  QTest::addColumn<QString>("ou");  // the control with the focus
  QTest::addColumn<int>("touche");
  QTest::addColumn<int>("arrivee");
  QTest::newRow("right in the list") << 0 << "decisions" << int(Qt::Key_Right) << 1;
  QTest::newRow("left on a button") << 5 << "Suivant" << int(Qt::Key_Left) << 4;
  QTest::newRow("left at the start") << 0 << "decisions" << int(Qt::Key_Left) << 0;
  QTest::newRow("right at the end") << 15 << "plateau" << int(Qt::Key_Right) << 15;
  QTest::newRow("end on the table") << 2 << "plateau" << int(Qt::Key_End) << 15;
  QTest::newRow("home on Close") << 9 << "Fermer" << int(Qt::Key_Home) << 0;
  QTest::newRow("down in the list") << 3 << "decisions" << int(Qt::Key_Down) << 4;
}

void FRevueTest::touches() {
  QFETCH(int, depart);
  QFETCH(QString, ou);
  QFETCH(int, touche);
  QFETCH(int, arrivee);
  Banc b;
  F_Revue& f = *b.f;
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  f.montre(depart);
  auto* w = f.findChild<QWidget*>(ou);
  QVERIFY(w);
  w->setFocus();
  QTest::keyClick(w, Qt::Key(touche));
  QCOMPARE(f.courante(), arrivee);
  QCOMPARE(f.decisions->currentRow(), arrivee);
  QVERIFY2(f.commentaire->text().startsWith(QString("Pli %1 sur 16").arg(arrivee + 1)),
           qPrintable(f.commentaire->text()));
  // The moves that lead nowhere are greyed.
  QCOMPARE(f.Precedent->isEnabled(), arrivee > 0);
  QCOMPARE(f.Debut->isEnabled(), arrivee > 0);
  QCOMPARE(f.Suivant->isEnabled(), arrivee < 15);
  QCOMPARE(f.Fin->isEnabled(), arrivee < 15);
  // Escape closes it.
  QTest::keyClick(w, Qt::Key_Escape);
  QVERIFY(f.isHidden());
}

void FRevueTest::ordredutab() {
  // Tab goes from the table to the list, the moves, the replays and Close.
  Banc b;
  QStringList ordre;
  QWidget* w = b.f->plateau;
  do {
    if (w->focusPolicy() & Qt::TabFocus) ordre << w->objectName();
    w = w->nextInFocusChain();
  } while (w != b.f->plateau);
  QCOMPARE(ordre.join(' '),
           QString("plateau decisions Debut Precedent Suivant Fin Rejouer Echanger Fermer"));
}

void FRevueTest::fermeeentravaillant_data() {
  QTest::addColumn<bool>("apresunverdict");
  QTest::newRow("at once") << false;
  QTest::newRow("after the first verdict") << true;
}

void FRevueTest::fermeeentravaillant() {
  // Closed while it judges, it stops: the verdicts still to come are not
  // made, and the window goes without waiting for them.
  QFETCH(bool, apresunverdict);
  Banc b;
  F_Revue& f = *b.f;
  f.show();
  if (apresunverdict) QTRY_VERIFY_WITH_TIMEOUT(f.jugees() >= 1, 60000);
  QVERIFY(f.travaille());
  QTest::keyClick(f.decisions, Qt::Key_Escape);
  QVERIFY(f.isHidden());
  QTRY_VERIFY_WITH_TIMEOUT(!f.travaille(), 30000);
  QCoreApplication::processEvents();
  QVERIFY2(f.jugees() < int(revue().decisions.size()), qPrintable(QString::number(f.jugees())));
  QVERIFY(!f.finie());
  // And one made and dropped while it works is gone at once too.
  Banc autre;
  autre.f->show();
  QVERIFY(autre.f->travaille());
  autre.f.reset();
}

void FRevueTest::donnequinerejouepas() {
  // A computer's card of the fifth trick it never held: the tricks before
  // it, the fifth with no card, the reason above, no verdict, no replay.
  Deroulement d = donne();
  int vus = 0;
  for (Evenement& e : d.evenements)
    if (e.sorte == Evenement::Joue && e.camp == 1 && ++vus == 5) {
      e.carte = e.carte == Carte{1, 'C'} ? Carte{2, 'C'} : Carte{1, 'C'};
      break;
    }
  Banc b(FRANCAIS, d);
  F_Revue& f = *b.f;
  f.rejouer = [](const Deroulement&, bool) {};
  f.show();
  QCOMPARE(int(f.etapes().size()), 5);
  QCOMPARE(f.resume->text(), QString("Donne incohérente : elle ne se rejoue pas ainsi (pli 5)."));
  QVERIFY(f.finie());
  QVERIFY(!f.travaille());
  QVERIFY(!f.Rejouer->isEnabled() && !f.Echanger->isEnabled());
  f.montre(4);
  QCOMPARE(f.verdict->text(), QString("Vous n'avez pas joué de carte à ce pli."));
}

void FRevueTest::rejouer_data() {
  QTest::addColumn<QString>("bouton");
  QTest::addColumn<bool>("echange");
  QTest::newRow("as it was") << "Rejouer" << false;
  QTest::newRow("hands swapped") << "Echanger" << true;
}

void FRevueTest::rejouer() {
  QFETCH(QString, bouton);
  QFETCH(bool, echange);
  {
    // Nobody to replay it: both greyed.
    Banc b;
    b.f->show();
    QVERIFY(!b.f->Rejouer->isEnabled() && !b.f->Echanger->isEnabled());
  }
  Banc b;
  F_Revue& f = *b.f;
  std::vector<std::pair<std::string, bool>> demandes;
  bool fermee = false;
  f.rejouer = [&](const Deroulement& d, bool e) {
    fermee = f.isHidden();
    demandes.emplace_back(textederoulement(d), e);
  };
  pendant(f, [&] {
    auto* b = f.findChild<QPushButton*>(bouton);
    QVERIFY(b && b->isEnabled());
    b->click();
  });
  f.ouvre();
  QCOMPARE(demandes.size(), size_t(1));
  QVERIFY(demandes[0].first == textederoulement(donne()));
  QCOMPARE(demandes[0].second, echange);
  QVERIFY(fermee);
}

void FRevueTest::rejouerunrecordillisible() {
  // A deal whose record cannot be read back from its text (here an option
  // out of range; in play, a record too long for the history): reviewed,
  // but its replays greyed, saying why.
  Deroulement d = donne();
  d.options.langue = 2;
  Banc b(FRANCAIS, d);
  F_Revue& f = *b.f;
  f.rejouer = [](const Deroulement&, bool) { QFAIL("no replay"); };
  f.show();
  QCOMPARE(int(f.etapes().size()), 16);
  QVERIFY(!f.Rejouer->isEnabled() && !f.Echanger->isEnabled());
  QCOMPARE(f.Echanger->accessibleDescription(), QString("Donne illisible."));
  QTRY_VERIFY_WITH_TIMEOUT(f.finie(), 120000);
  QCOMPARE(f.jugees(), int(revue().decisions.size()));
}

void FRevueTest::textestiennent_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<double>("zoom");
  QTest::newRow("French, zoom 1") << 0 << 1.0;
  QTest::newRow("English, zoom 1") << 1 << 1.0;
  QTest::newRow("French, zoom 2") << 0 << 2.0;
  QTest::newRow("English, zoom 2") << 1 << 2.0;
}

void FRevueTest::textestiennent() {
  // Every caption whole at its size, at every trick, the window within a
  // screen of 1280 x 1024 (where the table's largest zoom is 2).
  QFETCH(int, langue);
  QFETCH(double, zoom);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  if (ecran.width() < 1280 || ecran.height() < 1024) QSKIP("a screen smaller than 1280 x 1024");
  Banc b(static_cast<int16_t>(langue), donne(), zoom);
  F_Revue& f = *b.f;
  f.show();
  QTRY_VERIFY_WITH_TIMEOUT(f.finie(), 120000);
  f.hide();
  pendant(f, [&] {
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    for (int k = 0; k < 16; ++k) {
      f.montre(k);
      const QStringList coupes = textescoupes(&f);
      QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(" | ")));
    }
    QVERIFY2(ecran.contains(f.geometry()),
             qPrintable(QString("%1x%2").arg(f.width()).arg(f.height())));
    QCOMPARE(f.font().pointSizeF(), Echelle(96, zoom).police(8.25).pointSizeF());
    f.reject();
  });
  f.ouvre();
}

int main(int argc, char** argv) {
  // On Qt's offscreen platform, a screen of 1280 x 1024.
  QTemporaryDir dossier;
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    const QString config = dossier.filePath("ecran.json");
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
      f.write(R"({"screens": [{"name": "bureau", "x": 0, "y": 0, "width": 1280, "height": 1024,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  }
  QApplication app(argc, argv);
  FRevueTest t;
  return QTest::qExec(&t, argc, argv);
}
#include "f_revue_test.moc"
