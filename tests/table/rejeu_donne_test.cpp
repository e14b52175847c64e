// A recorded deal played again from the table, as it was or with the hands
// swapped: the same cards to the same side (or each side the other's), on
// its own outside any match, nothing written into the statistics, marked in
// the history, the new-match dialog at its end; a match under way given up
// only if the player agrees; a record that cannot be played again refused
// with its reason. Whole deals played from the keyboard in the window.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <set>

#include "engine/journal_bilan.h"
#include "engine/partie.h"
#include "review/deroulement.h"
#include "review/rejeu.h"
#include "review/revue.h"
#include "settings/fichier_options.h"
#include "support/modal.h"
#include "support/table_essai.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/pause.h"
#include "windows/f_score.h"

using namespace tarvine;
using tarvine::test::Repondeur;

namespace {

void touche(F_Tarvine& f, Qt::Key k) {
  QWidget* w = f.focusWidget();
  QTest::keyClick(w ? w : &f, k);
}

bool atable(const Jeu& j) {
  return j.donneencours == -1 && j.tourjoueur == -1 && j.gagnantpli == 0 &&
         !QApplication::activeModalWidget() && !pauseencours();
}

// The cards dealt to a side, as recorded.
std::set<int> mainenregistree(const Deroulement& d, int camp) {
  std::set<int> r;
  for (const Evenement& e : d.evenements)
    if (e.sorte == Evenement::Pioche && e.n < 10 && e.camp == camp)
      r.insert(identitecarte(e.carte));
  return r;
}

std::array<int16_t, 8> statistiques(const Jeu& j) {
  return {j.statpartiesjoueur, j.statpartiesordi, j.statmanchesjoueur,  j.statmanchesordi,
          j.statmatchjoueur,   j.statmatchordi,   j.statscoremaxjoueur, j.statscoremaxordi};
}

std::set<int> mainjoueur(const Jeu& j) {
  std::set<int> r;
  for (const Carte& c : j.mainjoueur)
    if (!c.vide()) r.insert(identitecarte(c));
  return r;
}

// The deals handed to the history, as its writer gets them.
struct Historique : Historien {
  std::vector<BilanDonne> donnes;
  void enregistre(const BilanDonne& b) override { donnes.push_back(b); }
};

// The table with the history's observer as the program sets it up, every window
// answered: the new-match dialog starts a match of `parties` games, the
// questions after a deal get `suite`, the question of giving up a match
// `abandon`, the question to quit Cancel, any other box its default button;
// the score sheet is looked at, then `surfeuille` acts on it (OK by default).
struct Essai {
  test::TableEssai t;
  F_Tarvine& f = t.fenetre;
  Jeu& j = f.jeu();
  Historique historique;
  JournalBilan bilan;
  Repondeur r;

  int parties = 0;  // index of the games a set in the dialog
  QMessageBox::StandardButton suite = QMessageBox::No;
  QMessageBox::StandardButton abandon = QMessageBox::Cancel;
  std::function<void(F_Score&)> surfeuille;

  int debuts = 0, feuilles = 0;
  QStringList boites;  // the texts of the boxes, in order
  QString titrefeuille;
  bool lignesmatch = true;  // the sheet showed the rows of games and sets

  explicit Essai(int langue) : t(static_cast<int16_t>(langue), 7), bilan(j, historique, j.journal) {
    j.journal = &bilan;
    f.dernieredonne = [this] { return bilan.dernieredonne(); };
    r.sinon = [this](QWidget* w) { repond(w); };
  }
  ~Essai() { j.journal = nullptr; }

  // A box shows a text's line ends as "\n".
  QString texte(int message) const {
    return QString::fromStdString(j.messagespartie[message]).remove('\r');
  }

  void repond(QWidget* w) {
    if (!w->isVisible()) return;
    if (auto* d = qobject_cast<F_Debut2*>(w)) {
      ++debuts;
      d->O_nbparties[static_cast<size_t>(parties)]->click();
      d->Command1->click();
      return;
    }
    if (auto* s = qobject_cast<F_Score*>(w)) {
      ++feuilles;
      titrefeuille = s->SC_titre->text();
      lignesmatch = !s->Label4->isHidden() && !s->SC_nbparties->isHidden() &&
                    !s->SC_nbmanchesvous->isHidden();
      if (surfeuille) surfeuille(*s);
      if (s->isVisible()) s->Command1->click();
      return;
    }
    if (auto* b = qobject_cast<QMessageBox*>(w)) {
      boites << b->text();
      QMessageBox::StandardButton bouton = QMessageBox::NoButton;
      if (b->text() == texte(PARTIE_REJOUER) || b->text() == texte(PARTIE_CONTINUER))
        bouton = suite;
      else if (b->text() == texte(PARTIE_NOUVELLE))
        bouton = abandon;
      else if (b->text() == texte(PARTIE_QUITTER))
        bouton = QMessageBox::Cancel;
      if (QAbstractButton* bb = bouton ? b->button(bouton) : b->defaultButton()) bb->click();
      return;
    }
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Return);
  }

  // The leftmost card the rule allows, trick after trick, until the score
  // sheet; no pause before a trick is collected (each deal reads it again).
  void joue() {
    const int avant = feuilles;
    for (int pas = 0; pas < 400 && feuilles == avant; ++pas) {
      j.attentepli = 0;
      QVERIFY(QTest::qWaitFor([&] { return atable(j) || feuilles != avant; }, 10000));
      if (feuilles != avant) break;
      if (f.annulesept->isVisible()) {
        touche(f, Qt::Key_Escape);
        continue;
      }
      touche(f, Qt::Key_Home);
      for (int essai = 0; essai < 5 && atable(j); ++essai) {
        const int16_t plis = j.nbplis;
        const int slot = f.slotclavier();
        const Carte c = j.mainjoueur[slot];
        touche(f, Qt::Key_Return);
        if (j.mainjoueur[slot] == c && j.nbplis == plis && atable(j)) touche(f, Qt::Key_Right);
      }
    }
    QVERIFY(feuilles > avant);
  }

  // Plays the first deal of the program (started if it is not); the player
  // stops there.
  void premieredonne() {
    if (!f.isVisible()) f.demarre();
    QVERIFY(test::active(&f));
    joue();
    QVERIFY(QTest::qWaitFor([&] { return !QApplication::activeModalWidget(); }, 10000));
    QVERIFY(bilan.dernieredonne());
  }

  bool attable() {
    return QTest::qWaitFor([&] { return atable(j); }, 10000);
  }
};

}  // namespace

class RejeuDonneTest : public QObject {
  Q_OBJECT
 private slots:
  void rejoue_data();
  void rejoue();
  void matchencours();
  void depuislafeuille_data();
  void depuislafeuille();
};

void RejeuDonneTest::rejoue_data() {
  QTest::addColumn<int>("langue");
  QTest::addColumn<bool>("echange");
  QTest::newRow("tarvine") << 0 << false;
  QTest::newRow("tarvine, mains échangées") << 0 << true;
  QTest::newRow("etarvine") << 1 << false;
  QTest::newRow("etarvine, hands swapped") << 1 << true;
}

void RejeuDonneTest::rejoue() {
  QFETCH(int, langue);
  QFETCH(bool, echange);
  Essai e(langue);
  Jeu& j = e.j;
  // Greyed until a deal has ended; read by their names.
  e.f.demarre();
  emit e.f.M_Jeu->aboutToShow();
  QVERIFY(!e.f.M_Rejouer->isEnabled() && !e.f.M_Rejouerechange->isEnabled());
  e.premieredonne();
  emit e.f.M_Jeu->aboutToShow();
  QVERIFY(e.f.M_Rejouer->isEnabled() && e.f.M_Rejouerechange->isEnabled());
  QStringList noms;
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(e.f.M_Jeu);
  for (int i = 0; i < menu->childCount(); ++i) noms << menu->child(i)->text(QAccessible::Name);
  for (const std::string& nom :
       {j.fenetreprincipale.M_Rejouer, j.fenetreprincipale.M_Rejouerechange})
    QVERIFY2(noms.contains(QString::fromStdString(nom).remove('&')), qPrintable(noms.join(", ")));

  const Deroulement d = *e.bilan.dernieredonne();
  const std::string avant = test::litfichier("tarvine.icf");
  const std::array<int16_t, 8> stats = statistiques(j);
  // A level that is not the file's: the deal is played at its own.
  ecritniveau(j, d.options.niveau == 1 ? 2 : 1);
  const std::string fichierniveau = test::litfichier("tarvine.icf");

  (echange ? e.f.M_Rejouerechange : e.f.M_Rejouer)->trigger();
  QVERIFY(e.attable() || j.donneencours == -1);
  QVERIFY(j.rejouee && j.donneseule);
  QCOMPARE(mainjoueur(j), mainenregistree(d, echange ? 1 : 0));
  QCOMPARE(j.departordi == -1 ? 1 : 0, echange ? 1 - d.premier : d.premier);
  QCOMPARE(j.talon, d.paquet[10]);
  QCOMPARE(j.niveau, d.options.niveau);
  QCOMPARE(e.debuts, 1);

  // Played to its end: the deal alone on the sheet, then the question of a
  // match's end; yes opens the new-match dialog.
  e.suite = QMessageBox::Yes;
  e.joue();
  QVERIFY(QTest::qWaitFor([&] { return e.debuts == 2; }, 10000));
  QVERIFY(!e.lignesmatch);
  const QString titre = e.titrefeuille;
  QVERIFY2(titre == e.texte(PARTIE_NUL) || titre.endsWith(e.texte(PARTIE_DONNESEULE)),
           qPrintable(titre));
  QVERIFY(e.boites.contains(e.texte(PARTIE_REJOUER)));
  QVERIFY(!e.boites.contains(e.texte(PARTIE_NOUVELLE)));
  QCOMPARE(test::litfichier("tarvine.icf"), fichierniveau);
  QVERIFY(statistiques(j) == stats);
  QVERIFY(avant != fichierniveau);
  // The new match is a match again, at the file's level.
  QVERIFY(!j.donneseule && !j.rejouee);
  QCOMPARE(j.niveau, d.options.niveau == 1 ? 2 : 1);

  // In the history: the replay marked, kept whole, in a match of its own
  // that nobody won.
  const std::vector<BilanDonne>& donnes = e.historique.donnes;
  QCOMPARE(donnes.size(), size_t(2));
  QVERIFY(!donnes[0].rejeu && donnes[1].rejeu);
  QVERIFY(donnes[1].match != donnes[0].match);
  QCOMPARE(donnes[1].gagnantmatch, -1);
  QCOMPARE(donnes[1].nbparties + donnes[1].nbmanches, 2);
  Deroulement rejouee;
  QCOMPARE(lisderoulement(donnes[1].deroulement, rejouee).refus, Refus::Aucun);
  QVERIFY(rejouee.options.rejeu);
  QCOMPARE(rejouee.paquet, d.paquet);
}

void RejeuDonneTest::matchencours() {
  Essai e(0);
  Jeu& j = e.j;
  e.parties = 1;  // three games a set: the match goes on after the first deal
  e.suite = QMessageBox::Yes;
  e.premieredonne();
  QVERIFY(e.attable());
  QCOMPARE(j.nbparties, int16_t(3));
  const Deroulement d = *e.bilan.dernieredonne();

  // A record that cannot be played again: its reason, and nothing else.
  Deroulement faux = d;
  int pli = 0;
  for (Evenement& ev : faux.evenements)
    if (ev.sorte == Evenement::Joue && ev.camp == 1) {
      ev.carte = ev.carte == Carte{1, 'C'} ? Carte{2, 'C'} : Carte{1, 'C'};
      pli = ev.n;
      break;
    }
  const auto etat = [&] {
    return std::tuple(j.mainjoueur, j.talon, j.nbplis, j.partiesjoueur + j.partiesordi, j.nbparties,
                      j.numeromatch, j.donneseule, j.rejouee);
  };
  const auto avant = etat();
  const int boites = static_cast<int>(e.boites.size());
  for (const Deroulement& mauvais : {faux, Deroulement{}}) {
    e.f.rejoue(mauvais, false);
    QVERIFY(atable(j));
    QCOMPARE(etat(), avant);
  }
  Deroulement lu;
  const Verdict v = verifiederoulement(textederoulement(faux), lu);
  QCOMPARE(v.refus, Refus::Incoherent);
  QVERIFY(v.pli >= pli);
  QCOMPARE(
      e.boites.mid(boites),
      QStringList({QString::fromStdString(texterefus(j.revue, v)),
                   QString::fromStdString(j.revue.refus[static_cast<size_t>(Refus::Tronque)])}));

  // The match under way: Cancel keeps it as it was.
  e.f.M_Rejouer->trigger();
  QCOMPARE(e.boites.last(), e.texte(PARTIE_NOUVELLE));
  QVERIFY(atable(j));
  QCOMPARE(etat(), avant);

  // OK gives it up for the deal on its own.
  e.abandon = QMessageBox::Ok;
  e.f.M_Rejouerechange->trigger();
  QVERIFY(j.rejouee && j.donneseule);
  QCOMPARE(j.partiesjoueur + j.partiesordi, 0);
  QCOMPARE(j.nbparties, int16_t(1));
  QCOMPARE(mainjoueur(j), mainenregistree(d, 1));

  // From the sheet of the Scores button in the middle of the deal: asked,
  // the sheet closes, and the deal starts again.
  QVERIFY(e.attable());
  e.surfeuille = [&](F_Score&) { e.f.rejoue(d, false); };
  const int n = static_cast<int>(e.boites.size());
  e.f.Command4->click();
  QVERIFY(e.attable());
  QCOMPARE(e.boites.mid(n, 1), QStringList(e.texte(PARTIE_NOUVELLE)));
  QCOMPARE(mainjoueur(j), mainenregistree(d, 0));
  QCOMPARE(j.nbplis, int16_t(0));
  QVERIFY(j.donneseule);
}

void RejeuDonneTest::depuislafeuille_data() {
  QTest::addColumn<int>("parties");
  QTest::addColumn<int>("abandon");
  QTest::addColumn<bool>("demande");
  QTest::addColumn<bool>("rejouee");
  QTest::newRow("the match's end") << 0 << int(QMessageBox::Cancel) << false << true;
  QTest::newRow("a game won, the match kept") << 1 << int(QMessageBox::Cancel) << true << false;
  QTest::newRow("a game won, the match given up") << 1 << int(QMessageBox::Ok) << true << true;
}

// The replay asked for from the score sheet at a deal's end, as its buttons
// do: the match's question first when the match goes on, and no question to
// go on when the deal starts.
void RejeuDonneTest::depuislafeuille() {
  QFETCH(int, parties);
  QFETCH(int, abandon);
  QFETCH(bool, demande);
  QFETCH(bool, rejouee);
  Essai e(1);
  Jeu& j = e.j;
  e.parties = parties;
  e.abandon = static_cast<QMessageBox::StandardButton>(abandon);
  e.suite = QMessageBox::Yes;
  e.surfeuille = [&](F_Score&) {
    e.surfeuille = {};
    e.f.rejoue(*e.bilan.dernieredonne(), true);
  };
  const Deroulement* derniere = nullptr;
  e.f.demarre();
  QVERIFY(test::active(&e.f));
  e.joue();
  derniere = e.bilan.dernieredonne();
  QVERIFY(derniere);
  QVERIFY(e.attable());
  if (e.titrefeuille == e.texte(PARTIE_NUL)) QSKIP("a draw: the match goes on whatever its length");
  QVERIFY2(e.boites.contains(e.texte(PARTIE_NOUVELLE)) == demande,
           qPrintable(e.boites.join(" | ")));
  QCOMPARE(j.rejouee, rejouee);
  QCOMPARE(j.donneseule, rejouee);
  const bool question =
      e.boites.contains(e.texte(PARTIE_CONTINUER)) || e.boites.contains(e.texte(PARTIE_REJOUER));
  QCOMPARE(question, !rejouee);
  if (rejouee) QCOMPARE(mainjoueur(j), mainenregistree(*derniere, 1));
}

QTEST_MAIN(RejeuDonneTest)
#include "rejeu_donne_test.moc"
