// The history window as the player sees it: ten deals drawn in its charts
// and table, in both languages and after the switch, its export, what it
// says when there is nothing to show or the file cannot be read, at zoom 1
// and 2, and the score sheet's button to it.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <map>
#include <sstream>

#include "fenetre_test.h"
#include "history/base_historique.h"
#include "locale/langue.h"
#include "partie_sim.h"
#include "review/enregistreur.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"
#include "ui/centrage.h"
#include "windows/f_historique.h"
#include "windows/f_score.h"

using namespace tarvine;
using namespace tarvine::test;

namespace {

const QString FICHIER = QStringLiteral("historique.sqlite");

// Ten deals: level 1 then level 2; the player wins the even ones, the
// eighth is a draw; the computer's mariage in each, the player's tierce in
// the first two; the player exchanges the seven in the fourth; the last one
// ends the match, won by the computer, in the same second as the one before.
std::vector<BilanDonne> dixdonnes() {
  std::vector<BilanDonne> donnes;
  for (int i = 0; i < 10; ++i) {
    BilanDonne b;
    b.fin = 1'800'000'000 + 60 * std::min(i, 8);  // the last two in the same second
    b.niveau = static_cast<int16_t>(i < 5 ? 1 : 2);
    b.premier = i % 2;
    b.pointsjoueur = i == 7 ? 70 : i % 2 ? 40 + i : 100 + i;
    b.pointsordi = 70;
    b.gagnant = i == 7 ? -1 : i % 2 ? 1 : 0;
    b.annonces = {{1, "mariage", 20}};
    if (i < 2) b.annonces.push_back({0, "tierce", 20});
    b.echangesept = i == 3 ? 0 : -1;
    b.plis = 16;
    b.match = 1;
    b.nbparties = 3;
    b.nbmanches = 2;
    b.gagnantmatch = i == 9 ? 1 : -1;
    donnes.push_back(b);
  }
  return donnes;
}

void ecris(const std::vector<BilanDonne>& donnes) {
  BaseHistorique base(FICHIER, "fixture");
  QCOMPARE(base.ouvre(), Ouverture::Prete);
  for (const BilanDonne& b : donnes) QCOMPARE(base.ecris(b, "tarvine"), Ecriture::Faite);
}

struct Banc {
  DossierTemporaire dossier;
  FauxIhm ihm;
  FauxSon son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  explicit Banc(int16_t langue = FRANCAIS) {
    jeu.fichiericf.clear();
    chargelangue(jeu, langue);
  }
};

QStringList nomsseries(QChartView* v) {
  QStringList noms;
  for (QAbstractSeries* s : v->chart()->series()) {
    if (auto* barres = qobject_cast<QBarSeries*>(s)) {
      for (QBarSet* b : barres->barSets()) noms << b->label();
    } else {
      noms << s->name();
    }
  }
  return noms;
}

// The bars of a chart of two sets: "label=value" where a value is not 0.
QStringList barres(QChartView* v, const QStringList& categories) {
  QStringList vus;
  auto* serie = qobject_cast<QBarSeries*>(v->chart()->series().value(0));
  if (!serie) return {"no bars"};
  for (QBarSet* b : serie->barSets())
    for (int i = 0; i < b->count(); ++i)
      if (b->at(i) != 0)
        vus << b->label() + " " + categories.value(i) + "=" + QString::number(b->at(i));
  return vus;
}

QStringList categories(QChartView* v) {
  for (QAbstractAxis* a : v->chart()->axes(Qt::Horizontal))
    if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) return c->categories();
  return {};
}

QStringList colonne(QTableWidget* t, int c) {
  QStringList vus;
  for (int r = 0; r < t->rowCount(); ++r) vus << t->item(r, c)->text();
  return vus;
}

// The cut texts of what the player sees: the page not shown and the table's
// empty corner button are left out.
QStringList coupes(QWidget* f) {
  QStringList vus;
  for (const QString& c : textescoupes(f)) {
    const QString nom = c.section(": ", 0, 0);
    const QWidget* w = nom.isEmpty() ? nullptr : f->findChild<QWidget*>(nom);
    if (w && w->isVisible()) vus << c;
  }
  return vus;
}

// Another program's connection to the file, for the time of one case.
struct Connexion {
  Connexion() { QSqlDatabase::addDatabase("QSQLITE", "autre"); }
  ~Connexion() { QSqlDatabase::removeDatabase("autre"); }
};

enum class Etat { Absent, Vide, Hasard, Etrangere, Dossier, Verrouillee, EnEcriture };

}  // namespace

class FHistoriqueTest : public QObject {
  Q_OBJECT
 private slots:
  void dixdonnes();
  void exporte();
  void rien_data();
  void rien();
  void zoom_data();
  void zoom();
  void feuille();
  void niveaux();
  void clavieretlecteur();
  void revoir_data();
  void revoir();
  void place_data();
  void place();
};

void FHistoriqueTest::dixdonnes() {
  Banc b;
  ecris(::dixdonnes());
  F_Historique f(b.jeu, Echelle(96), FICHIER);
  f.recharge();
  QCOMPARE(f.pages->currentIndex(), 0);
  QCOMPARE(f.total->text(), QString("Donnes dans l'historique : 10"));
  QCOMPARE(f.windowTitle(), QString("Historique"));

  // Level 1: won, lost, won, lost, won; level 2: lost, won, drawn, won, lost.
  // Each level by the name the options give it.
  QCOMPARE(nomsseries(f.gagnees), (QStringList{"Débutant", "Amateur"}));
  const auto serie = [&](int i) {
    return static_cast<QLineSeries*>(f.gagnees->chart()->series()[i])->points();
  };
  QCOMPARE(serie(0).first(), QPointF(1, 100));
  QCOMPARE(serie(0).last(), QPointF(5, 60));
  QCOMPARE(serie(1).first(), QPointF(6, 0));
  QCOMPARE(serie(1).last(), QPointF(10, 40));

  QCOMPARE(barres(f.points, categories(f.points)),
           (QStringList{"Vous 40=4", "Vous 60=1", "Vous 100=5", "Ordinateur 60=10"}));
  QCOMPARE(barres(f.annonces, categories(f.annonces)),
           (QStringList{"Vous Tierce=2", "Ordinateur Mariage=10"}));

  // The table: newest first, and sorted by number, not by text.
  QCOMPARE(f.dernieres->rowCount(), 10);
  QCOMPARE(f.dernieres->item(0, 0)->text(),
           QDateTime::fromSecsSinceEpoch(1'800'000'480).toString("yyyy-MM-dd HH:mm"));
  QCOMPARE(f.dernieres->item(0, 5)->text(), QString("Ordinateur"));
  QCOMPARE(f.dernieres->item(0, 6)->text(), QString("Mariage 20 (Ordinateur)"));
  QCOMPARE(f.dernieres->item(0, 9)->text(), QString("1 : Ordinateur"));
  QCOMPARE(f.dernieres->item(2, 5)->text(), QString("Nul"));
  QCOMPARE(f.dernieres->item(6, 7)->text(), QString("Vous"));
  QCOMPARE(f.dernieres->item(9, 6)->text(), QString("Mariage 20 (Ordinateur), Tierce 20 (Vous)"));
  f.dernieres->sortByColumn(3, Qt::AscendingOrder);
  QCOMPARE(colonne(f.dernieres, 3),
           (QStringList{"41", "43", "45", "49", "70", "100", "102", "104", "106", "108"}));
  // Back to the newest first, whatever the order before: the same second
  // keeps the order of play.
  f.dernieres->sortByColumn(3, Qt::DescendingOrder);
  f.dernieres->sortByColumn(0, Qt::DescendingOrder);
  QCOMPARE(colonne(f.dernieres, 3).mid(0, 3), (QStringList{"49", "108", "70"}));

  // The language switch reaches the open window: charts, table and buttons.
  basculelangue(b.jeu);
  f.mettextes();
  QCOMPARE(f.windowTitle(), QString("History"));
  QCOMPARE(f.total->text(), QString("Deals in the history: 10"));
  QCOMPARE(f.dernieres->horizontalHeaderItem(3)->text(), QString("You"));
  QCOMPARE(nomsseries(f.gagnees), (QStringList{"Beginner", "Intermediate"}));
  QCOMPARE(barres(f.annonces, categories(f.annonces)),
           (QStringList{"You Tierce=2", "Computer Marriage=10"}));
  QCOMPARE(f.Exporter->text(), QString("Export…"));
  QCOMPARE(colonne(f.dernieres, 5).count("Draw"), 1);
  QCOMPARE(f.dernieres->rowCount(), 10);
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QVERIFY2(coupes(&f).isEmpty(), qPrintable(coupes(&f).join("; ")));
}

void FHistoriqueTest::exporte() {
  Banc b;
  const std::vector<BilanDonne> donnes = ::dixdonnes();
  ecris(donnes);
  F_Historique f(b.jeu, Echelle(96), FICHIER);
  f.recharge();
  f.choisitfichier = [] { return QString("export.csv"); };
  f.Exporter->click();
  QFile csv("export.csv");
  QVERIFY(csv.open(QIODevice::ReadOnly));
  const QStringList lignes = QString::fromUtf8(csv.readAll()).split('\n');
  QCOMPARE(lignes.size(), 12);  // the header, ten deals, the last line's end
  QVERIFY(lignes[11].isEmpty());
  const QStringList tete = lignes[0].split(',');
  const auto champ = [&](int ligne, const char* nom) {
    return lignes[ligne].split(',').value(tete.indexOf(nom));
  };
  for (int i = 0; i < 10; ++i) {
    const BilanDonne& d = donnes[i];
    const QString camps[] = {"joueur", "ordi"};
    const QString vue = QStringList{champ(i + 1, "id"),         champ(i + 1, "niveau"),
                                    champ(i + 1, "premier"),    champ(i + 1, "pointsjoueur"),
                                    champ(i + 1, "pointsordi"), champ(i + 1, "gagnant"),
                                    champ(i + 1, "sept"),       champ(i + 1, "plis"),
                                    champ(i + 1, "annonces")}
                            .join(' ');
    QStringList faites;
    for (const AnnonceBilan& a : d.annonces)
      faites << camps[a.camp] + " " + QString::fromStdString(a.type) + " " +
                    QString::number(a.points);
    const QString attendue = QStringList{QString::number(i + 1),
                                         QString::number(d.niveau),
                                         camps[d.premier],
                                         QString::number(d.pointsjoueur),
                                         QString::number(d.pointsordi),
                                         d.gagnant < 0 ? "nul" : camps[d.gagnant],
                                         d.echangesept < 0 ? "" : camps[d.echangesept],
                                         QString::number(d.plis),
                                         faites.join("; ")}
                                 .join(' ');
    QCOMPARE(vue, attendue);
  }
  QCOMPARE(champ(10, "gagnantmatch"), QString("ordi"));
  // The player is told where it went, in full.
  QCOMPARE(int(b.ihm.boites.size()), 1);
  QCOMPARE(b.ihm.boites[0].texte, "L'historique a été exporté dans le fichier :\r\n" +
                                      QDir::current().absoluteFilePath("export.csv").toStdString());
  b.ihm.boites.clear();

  // A file that cannot be written: the player is told; cancelled: nothing.
  f.choisitfichier = [] { return QString("pas/de/dossier/export.csv"); };
  f.Exporter->click();
  QCOMPARE(int(b.ihm.boites.size()), 1);
  QCOMPARE(b.ihm.boites[0].texte, b.jeu.fenetrehistorique.erreurexport);
  QCOMPARE(b.ihm.boites[0].style, style::OK | style::EXCLAMATION);
  f.choisitfichier = [] { return QString(); };
  f.Exporter->click();
  QCOMPARE(int(b.ihm.boites.size()), 1);
}

void FHistoriqueTest::rien_data() {
  QTest::addColumn<int>("etat");
  QTest::addColumn<bool>("lisible");
  QTest::newRow("no file") << int(Etat::Absent) << true;
  QTest::newRow("zero-length") << int(Etat::Vide) << true;
  QTest::newRow("random bytes") << int(Etat::Hasard) << false;
  QTest::newRow("foreign schema") << int(Etat::Etrangere) << false;
  QTest::newRow("a directory") << int(Etat::Dossier) << false;
  QTest::newRow("held by another program") << int(Etat::Verrouillee) << false;
  // The other edition writing a deal does not stop the window from reading.
  QTest::newRow("being written") << int(Etat::EnEcriture) << true;
}

// Nothing to draw: one clear sentence instead of empty axes, in the window's
// language; a file that cannot be read is said so, and left as it was.
void FHistoriqueTest::rien() {
  QFETCH(int, etat);
  QFETCH(bool, lisible);
  for (int16_t langue : {FRANCAIS, ANGLAIS}) {
    Banc b(langue);
    const TextesHistorique& h = b.jeu.fenetrehistorique;
    const Connexion connexion;
    {
      QSqlDatabase autre = QSqlDatabase::database("autre", false);
      autre.setDatabaseName(FICHIER);
      QSqlQuery q(autre);
      switch (static_cast<Etat>(etat)) {
        case Etat::Absent:
          break;
        case Etat::Vide:
          ecritfichier("historique.sqlite", "");
          break;
        case Etat::Hasard: {
          std::string octets(4096, '\0');
          for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>(i * 7919 % 251);
          ecritfichier("historique.sqlite", octets);
          break;
        }
        case Etat::Etrangere:
          QVERIFY(autre.open());
          QVERIFY(q.exec("CREATE TABLE clients (nom TEXT)"));
          break;
        case Etat::Dossier:
          QVERIFY(QDir().mkpath(FICHIER + "/dedans"));
          break;
        case Etat::Verrouillee:
          ecris({});
          QVERIFY(autre.open());
          QVERIFY(q.exec("PRAGMA journal_mode = DELETE"));
          QVERIFY(q.exec("BEGIN EXCLUSIVE"));
          QVERIFY(
              q.exec("INSERT INTO matchs (debut, edition, nbparties, nbmanches) "
                     "VALUES ('', '', 1, 1)"));
          break;
        case Etat::EnEcriture:
          ecris({});
          QVERIFY(autre.open());
          QVERIFY(q.exec("BEGIN IMMEDIATE"));
          QVERIFY(
              q.exec("INSERT INTO matchs (debut, edition, nbparties, nbmanches) "
                     "VALUES ('', '', 1, 1)"));
          break;
      }
      const QFileInfo avant(FICHIER);

      QWidget table;
      table.setGeometry(100, 80, 700, 500);
      table.show();
      F_Historique f(b.jeu, Echelle(96), FICHIER, &table);
      QString vu;
      pendant(f, [&] {
        vu = f.message->isVisible() ? f.message->text() : "charts";
        QCOMPARE(f.focusWidget(), f.Fermer);
        QVERIFY2(coupes(&f).isEmpty(), qPrintable(coupes(&f).join("; ")));
        f.Fermer->click();
      });
      f.ouvre();
      QVERIFY(f.isHidden());
      QCOMPARE(f.windowTitle(), QString::fromStdString(h.titre));
      QCOMPARE(vu, QString::fromStdString(lisible ? h.vide : h.indisponible));
      QVERIFY(!f.Exporter->isEnabled());  // nothing to export
      QCOMPARE(f.dernieres->rowCount(), 0);
      QCOMPARE(QFileInfo::exists(FICHIER), etat != int(Etat::Absent));  // looking makes no file
      QCOMPARE(QFileInfo(FICHIER).size(), avant.size());
      q.exec("ROLLBACK");
    }
  }
}

void FHistoriqueTest::zoom_data() {
  QTest::addColumn<double>("zoom");
  QTest::newRow("1") << 1.0;
  QTest::newRow("2") << 2.0;
}

// The window's texts grow with the zoom and none is cut.
void FHistoriqueTest::zoom() {
  QFETCH(double, zoom);
  Banc b(ANGLAIS);
  ecris(::dixdonnes());
  F_Historique f(b.jeu, Echelle(96, zoom), FICHIER);
  f.recharge();
  f.show();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QCOMPARE(f.gagnees->chart()->titleFont().pointSizeF(), Echelle(96, zoom).police(9).pointSizeF());
  QCOMPARE(f.font().pointSizeF(), Echelle(96, zoom).police(8.25).pointSizeF());
  QVERIFY(f.dernieres->verticalHeader()->defaultSectionSize() >=
          QFontMetrics(f.dernieres->font()).height());
  QVERIFY2(coupes(&f).isEmpty(), qPrintable(coupes(&f).join("; ")));
}

// The score sheet's button: beside the review's over OK, in the sheet's
// language, and it opens the history.
void FHistoriqueTest::feuille() {
  for (int16_t langue : {FRANCAIS, ANGLAIS}) {
    Banc b(langue);
    F_Score s(b.jeu, Echelle(96));
    int ouvertures = 0;
    s.ouvrehistorique = [&] { ++ouvertures; };
    QCOMPARE(s.historique->text().toStdString(), b.jeu.fenetrehistorique.boutonscores);
    QCOMPARE(s.revoir->text().toStdString(), b.jeu.revue.bouton);
    // Between the lower table (5295 twips) and OK, side by side, at zoom 1.
    const QRect h = s.historique->geometry(), r = s.revoir->geometry();
    QVERIFY(h.top() >= 353 && h.bottom() < s.Command1->geometry().top());
    QCOMPARE(r.top(), h.top());
    QVERIFY(r.left() > h.right());
    for (QWidget* w : s.findChildren<QWidget*>())
      for (const QWidget* b : {s.historique, s.revoir})
        if (w != b) QVERIFY2(!w->geometry().intersects(b->geometry()), qPrintable(w->objectName()));
    QVERIFY(s.Command1->isDefault());
    pendant(s, [&] {
      s.historique->click();
      s.Command1->click();
    });
    s.ouvre();
    QCOMPARE(ouvertures, 1);
    QVERIFY2(textescoupes(&s).isEmpty(), qPrintable(textescoupes(&s).join("; ")));
  }
}

// A level keeps its colour whatever other levels the history holds, each its
// own; the legend names it as the options do, one this version does not know
// by its number.
void FHistoriqueTest::niveaux() {
  const auto couleurs = [](const std::vector<int>& niveaux, int16_t langue) {
    Banc b(langue);
    std::vector<BilanDonne> donnes;
    for (int n : niveaux) {
      BilanDonne d;
      d.niveau = static_cast<int16_t>(n);
      d.gagnant = 0;
      donnes.push_back(d);
    }
    ecris(donnes);
    F_Historique f(b.jeu, Echelle(96), FICHIER);
    f.recharge();
    std::map<QString, QColor> vues;
    for (QAbstractSeries* s : f.gagnees->chart()->series())
      vues[s->name()] = static_cast<QLineSeries*>(s)->color();
    QFile::remove(FICHIER);
    return vues;
  };
  const auto tous = couleurs({1, 2, 3, 4}, FRANCAIS);
  QCOMPARE(int(tous.size()), 4);
  QSet<QRgb> differentes;
  for (const auto& [nom, c] : tous) differentes << c.rgb();
  QCOMPARE(differentes.size(), 4);
  const auto seuls = couleurs({4, 2}, FRANCAIS);
  QCOMPARE(seuls.at("Expert"), tous.at("Expert"));
  QCOMPARE(seuls.at("Amateur"), tous.at("Amateur"));
  const auto anglais = couleurs({4, 3, 9}, ANGLAIS);
  QCOMPARE(anglais.at("Master"), tous.at("Expert"));
  QCOMPARE(anglais.at("Expert"), tous.at("Confirmé"));
  QVERIFY(anglais.count("Level 9"));
}

// The table is one Tab stop, and a screen reader names the charts and the
// table by their titles.
void FHistoriqueTest::clavieretlecteur() {
  Banc b;
  ecris(::dixdonnes());
  F_Historique f(b.jeu, Echelle(96), FICHIER);
  f.recharge();
  f.show();
  QVERIFY(test::active(&f));
  f.dernieres->setFocus();
  QTest::keyClick(f.dernieres, Qt::Key_Down);
  QCOMPARE(f.focusWidget(), f.dernieres);
  QTest::keyClick(f.dernieres, Qt::Key_Tab);
  QCOMPARE(f.focusWidget(), f.Exporter);
  QTest::keyClick(f.Exporter, Qt::Key_Backtab);
  QCOMPARE(f.focusWidget(), f.dernieres);
  const TextesHistorique& h = b.jeu.fenetrehistorique;
  QCOMPARE(f.gagnees->accessibleName(), QString::fromStdString(h.titregagnees).replace('\n', ' '));
  QCOMPARE(f.points->accessibleName().toStdString(), h.titrepoints);
  QCOMPARE(f.annonces->accessibleName().toStdString(), h.titreannonces);
  QCOMPARE(f.dernieres->accessibleName().toStdString(), h.titredernieres);
  basculelangue(b.jeu);
  f.mettextes();
  QCOMPARE(f.dernieres->accessibleName(), QString("The last 100 deals"));
}

void FHistoriqueTest::revoir_data() {
  QTest::addColumn<int>("ligne");  // newest first
  QTest::addColumn<QString>("refus");
  QTest::newRow("kept whole") << 0 << "";
  QTest::newRow("kept before deals were kept whole")
      << 1 << "Donne jouée avant que les donnes soient gardées en entier.";
  QTest::newRow("cut short") << 2 << "Donne incomplète.";
  QTest::newRow("a card the computer never held")
      << 3 << "Donne incohérente : elle ne se rejoue pas ainsi (pli 4).";
}

// Enter, a double click or the button on a deal kept whole opens its review;
// on any other the button is greyed, the reason is under the table, and
// asking for it tells it. The file is only read.
void FHistoriqueTest::revoir() {
  QFETCH(int, ligne);
  QFETCH(QString, refus);
  Banc b;
  std::string texte;
  {
    sim::OptionsPlay o;
    o.seed = 3;
    std::ostringstream out, err;
    sim::PartieSim p(o, out);
    JournalDeroulements j(p.jeu());
    p.espion = &j;
    QVERIFY(p.joue(err));
    texte = textederoulement(j.deroulements.at(0));
  }
  // The fourth computer's card changed for one it never held; the end cut off.
  std::string incoherent = texte;
  size_t p = 0;
  for (int n = 0; n < 4; ++n) p = incoherent.find("\nj 1 ", p + 1);
  incoherent.replace(p + 5, 2, incoherent.substr(p + 5, 2) == "1C" ? "2C" : "1C");
  const std::string coupe = texte.substr(0, texte.rfind("\nl "));
  std::vector<BilanDonne> donnes = ::dixdonnes();
  donnes.resize(4);
  const std::string textes[] = {incoherent, coupe, "", texte};  // oldest first
  for (size_t i = 0; i < 4; ++i) donnes[i].deroulement = textes[i];
  ecris(donnes);
  QFile fichier(FICHIER);
  QVERIFY(fichier.open(QIODevice::ReadOnly));
  const QByteArray avant = fichier.readAll();
  fichier.close();

  F_Historique f(b.jeu, Echelle(96), FICHIER);
  std::vector<std::string> revues;
  f.ouvrerevue = [&](const Deroulement& d) { revues.push_back(textederoulement(d)); };
  pendant(f, [&] {
    QCOMPARE(f.dernieres->currentRow(), 0);  // the newest, ready for Enter
    // Only the deal kept before deals were kept whole is known at once: greyed.
    QCOMPARE(f.dernieres->item(ligne, 3)->foreground().color(),
             ligne == 1 ? f.palette().color(QPalette::Disabled, QPalette::Text)
                        : f.dernieres->item(0, 3)->foreground().color());
    f.dernieres->selectRow(ligne);
    QCOMPARE(f.revoir->isEnabled(), refus.isEmpty());
    QCOMPARE(f.refus->text(), refus);
    QCOMPARE(f.refus->isVisible(), !refus.isEmpty());
    QCOMPARE(f.revoir->accessibleDescription(), refus);
    f.dernieres->setFocus();
    QTest::keyClick(f.dernieres, Qt::Key_Return);
    QVERIFY(f.isVisible());  // Enter is the table's, not the default button's
    if (refus.isEmpty()) {
      QCOMPARE(revues.size(), size_t(1));
      QVERIFY(revues[0] == texte);
      f.revoir->click();
      const QRect ou = f.dernieres->visualRect(f.dernieres->model()->index(ligne, 1));
      QTest::mouseClick(f.dernieres->viewport(), Qt::LeftButton, {}, ou.center());
      QTest::mouseDClick(f.dernieres->viewport(), Qt::LeftButton, {}, ou.center());
      QCOMPARE(revues.size(), size_t(3));
    } else {
      QVERIFY(revues.empty());
      QCOMPARE(b.ihm.boites.size(), size_t(1));
      QCOMPARE(QString::fromStdString(b.ihm.boites[0].texte), refus);
      QCOMPARE(QString::fromStdString(b.ihm.boites[0].titre), QString("Revoir la donne"));
    }
    f.Fermer->click();
  });
  f.ouvre();
  QVERIFY(fichier.open(QIODevice::ReadOnly));
  QVERIFY(fichier.readAll() == avant);
}

void FHistoriqueTest::place_data() {
  QTest::addColumn<double>("zoom");
  QTest::addColumn<QRect>("table");
  QTest::newRow("zoom 1") << 1.0 << QRect(20, 30, 760, 700);
  QTest::newRow("zoom 1, a larger table") << 1.0 << QRect(100, 80, 1000, 760);
  QTest::newRow("zoom 2, a smaller table") << 2.0 << QRect(60, 40, 1100, 850);
  // The largest zoom at which the table fits this 800 x 800 screen is 1.25.
  QTest::newRow("zoom 1.25, the table filling the screen") << 1.25 << QRect(0, 0, 800, 780);
}

// Centred on the table, never larger than it nor than the screen, the
// Annonces column whole with its head.
void FHistoriqueTest::place() {
  QFETCH(double, zoom);
  QFETCH(QRect, table);
  Banc b;
  ecris(::dixdonnes());
  QWidget t;
  t.setGeometry(table);
  t.show();
  QVERIFY(QTest::qWaitForWindowExposed(&t));
  F_Historique f(b.jeu, Echelle(96, zoom), FICHIER, &t);
  QRect vue;
  int colonne = 0, texte = 0, tete = 0;
  pendant(f, [&] {
    vue = f.frameGeometry();
    const QFontMetrics m(f.dernieres->font());
    colonne = f.dernieres->columnWidth(6);
    texte = m.horizontalAdvance(f.dernieres->item(9, 6)->text());
    tete = f.dernieres->horizontalHeader()->sectionSize(6);
    f.Fermer->click();
  });
  f.ouvre();
  const QRect dispo = t.screen()->availableGeometry();
  // The offscreen platform's frame may push it by its few pixels.
  const QString ou =
      QString("%1,%2 %3x%4").arg(vue.x()).arg(vue.y()).arg(vue.width()).arg(vue.height());
  QVERIFY2(vue.width() <= dispo.width() && vue.height() <= dispo.height(), qPrintable(ou));
  QVERIFY2(vue.width() <= t.frameGeometry().width() + 8 &&
               vue.height() <= t.frameGeometry().height() + 8,
           qPrintable(ou));
  // Where it is, where the desktop lets the game place it (a Wayland
  // compositor tells no program).
  if (placelibre()) {
    QVERIFY2(dispo.adjusted(-8, -8, 8, 8).contains(vue), qPrintable(ou));
    if (dispo.contains(t.frameGeometry()))
      QVERIFY2((vue.center() - t.frameGeometry().center()).manhattanLength() <= 8, qPrintable(ou));
  }
  QVERIFY2(colonne > texte && tete == colonne,
           qPrintable(QString("%1 %2").arg(colonne).arg(texte)));
}

QTEST_MAIN(FHistoriqueTest)
#include "f_historique_test.moc"
