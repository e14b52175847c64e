#include "engine/journal_bilan.h"

#include <gtest/gtest.h>

#include "engine/partie.h"
#include "locale/langue.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

// Keeps what it is handed, and when: how many score sheets had been shown.
struct FauxHistorien : Historien {
  explicit FauxHistorien(const FauxIhm& i) : ihm(i) {}
  void enregistre(const BilanDonne& b) override {
    bilans.push_back(b);
    feuilles.push_back(ihm.scores);
  }
  AlerteHistorique alerte() override {
    alertes.push_back(ihm.scores);
    return prochaine;
  }
  const FauxIhm& ihm;
  std::vector<BilanDonne> bilans;
  std::vector<int> feuilles, alertes;  // score sheets shown at each call
  AlerteHistorique prochaine = AlerteHistorique::Aucune;
};

struct Bilan : ::testing::Test {
  Table t;
  FauxHistorien historien{t.ihm};
  // The deal's events as the game sends them; the player answers no to going
  // on, then cancels the quit question.
  void joue(int16_t joueur, int16_t ordi, bool ordicommence = false) {
    Journal& j = *t.jeu.journal;
    t.jeu.ordicommence = ordicommence ? -1 : 0;
    j.donne();
    j.annonce(1, "mariage", {}, 20);
    j.annonce(0, "tarvine", {}, 0);
    j.echange(0, Carte{1, 'C'}, Carte{8, 'C'});
    t.jeu.donneencours = -1;
    t.jeu.nbplis = 16;
    t.jeu.pointsjoueur = joueur;
    t.jeu.pointsordi = ordi;
    t.ihm.reponses = {bouton::NON, bouton::ANNULER};
    findonne(t.jeu);
  }
};

TEST_F(Bilan, AFinishedDealIsHandedOverOnceBeforeTheScoreSheet) {
  JournalBilan bilan(t.jeu, historien);
  t.jeu.journal = &bilan;
  t.jeu.niveau = 2;
  t.jeu.nbparties = 1;
  t.jeu.nbmanches = 1;
  t.jeu.numeromatch = 4;
  joue(80, 50, true);
  ASSERT_EQ(historien.bilans.size(), 1u);
  // Before the sheet shows the result: the history opened from it has the deal.
  EXPECT_EQ(historien.feuilles[0], 0);
  const BilanDonne& b = historien.bilans[0];
  EXPECT_GT(b.fin, 1'700'000'000);
  EXPECT_EQ(b.niveau, 2);
  EXPECT_EQ(b.premier, 1);
  EXPECT_EQ(b.pointsjoueur, 80);
  EXPECT_EQ(b.pointsordi, 50);
  EXPECT_EQ(b.gagnant, 0);
  EXPECT_EQ(b.annonces, (std::vector<AnnonceBilan>{{1, "mariage", 20}, {0, "tarvine", 0}}));
  EXPECT_EQ(b.echangesept, 0);
  EXPECT_EQ(b.plis, 16);
  EXPECT_EQ(b.match, 4);
  EXPECT_EQ(b.gagnantmatch, 0);  // one game, one set: this deal won the match

  // A draw inside a longer match: no winner, the match goes on.
  t.jeu.nbparties = 3;
  joue(60, 60);
  ASSERT_EQ(historien.bilans.size(), 2u);
  EXPECT_EQ(historien.bilans[1].gagnant, -1);
  EXPECT_EQ(historien.bilans[1].gagnantmatch, -1);
  EXPECT_EQ(historien.bilans[1].premier, 0);
}

TEST_F(Bilan, TheLastDealThatEndedIsKeptWholeForItsReview) {
  JournalBilan bilan(t.jeu, historien);
  t.jeu.journal = &bilan;
  EXPECT_EQ(bilan.dernieredonne(), nullptr);
  joue(80, 50);
  ASSERT_NE(bilan.dernieredonne(), nullptr);
  EXPECT_EQ(textederoulement(*bilan.dernieredonne()), historien.bilans.at(0).deroulement);
  EXPECT_EQ(bilan.dernieredonne()->pointsjoueur, 80);
  // A deal begun and left keeps the one before; the next one to end takes its place.
  bilan.donne();
  ASSERT_NE(bilan.dernieredonne(), nullptr);
  EXPECT_EQ(bilan.dernieredonne()->pointsjoueur, 80);
  joue(30, 90);
  EXPECT_EQ(bilan.dernieredonne()->pointsjoueur, 30);
}

TEST_F(Bilan, ADealLeftByANewMatchOrByQuittingIsNotKept) {
  {
    JournalBilan bilan(t.jeu, historien);
    t.jeu.journal = &bilan;
    bilan.donne();  // F2 during this deal: the next one begins
    bilan.donne();
    t.jeu.journal = nullptr;
  }  // quitting during the second one
  EXPECT_TRUE(historien.bilans.empty());

  // A result shown on the table when the program ends (the player quit from
  // the score sheet) is kept all the same.
  {
    JournalBilan bilan(t.jeu, historien);
    t.jeu.journal = &bilan;
    bilan.donne();
    bilan.fin();
    t.jeu.journal = nullptr;
  }
  EXPECT_EQ(historien.bilans.size(), 1u);
}

TEST_F(Bilan, TroubleIsToldOnceASessionInTheCurrentLanguage) {
  JournalBilan bilan(t.jeu, historien);
  t.jeu.journal = &bilan;
  chargelangue(t.jeu, 1);
  historien.prochaine = AlerteHistorique::Inaccessible;
  t.ihm.boites.clear();
  joue(80, 50);
  joue(30, 50);
  int alertes = 0;
  for (size_t i = 0; i < t.ihm.boites.size(); ++i) {
    const Boite& b = t.ihm.boites[i];
    if (b.texte != t.jeu.fenetrehistorique.inaccessible) continue;
    ++alertes;
    EXPECT_EQ(b.titre, "Tarvine");
    EXPECT_NE(b.texte.find("history"), std::string::npos);
    // Just before the question whether to go on.
    ASSERT_LT(i + 1, t.ihm.boites.size());
    const std::string& question = t.ihm.boites[i + 1].texte;
    EXPECT_TRUE(question == t.jeu.messagespartie[PARTIE_CONTINUER] ||
                question == t.jeu.messagespartie[PARTIE_REJOUER])
        << question;
  }
  EXPECT_EQ(alertes, 1);
  // Asked once each score sheet was closed.
  EXPECT_EQ(historien.alertes, (std::vector<int>{1, 2}));
  EXPECT_EQ(historien.bilans.size(), 2u);  // the game hands them over all the same
}

TEST_F(Bilan, TheBoxAboutAFileSetAsideNamesItAsItWasRenamed) {
  const std::string nom = "historique.sqlite.corrompu-2026-12-14-230102";
  for (int16_t langue : {0, 1}) {
    chargelangue(t.jeu, langue);
    const std::string texte = JournalBilan::textealerte(t.jeu, AlerteHistorique::Ecartee, nom);
    EXPECT_NE(texte.find(nom + (langue == 0 ? " et un nouvel" : " and a new")), std::string::npos)
        << texte;
    EXPECT_EQ(texte.find("%1"), std::string::npos);
    EXPECT_EQ(texte.find("..."), std::string::npos);
  }
}

}  // namespace
}  // namespace tarvine::test
