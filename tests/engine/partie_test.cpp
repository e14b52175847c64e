/*
 * Tests what happens around the end of a deal and the start of a match. findonne turns the points
 * into games, sets and matches, saves the statistics in tarvine.icf, shows the score sheet and
 * then asks whether to go on. Its tests set the points and the scripted answers first, call it,
 * and compare the counters in t.jeu, the sheet, the sounds, the boxes and the file. Deals played
 * again must stay out of the statistics, and a simulated run at the end checks the file against
 * its own trace.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <regex>
#include <sstream>

#include "engine/affichage.h"
#include "engine/partie.h"
#include "partie_sim.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/scores.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

// The temporary folder is declared first so that it is in place before the constructor creates
// tarvine.icf, which is named without a path.
struct Partie : ::testing::Test {
  DossierTemporaire dossier;
  Table t;
  Partie() {
    // The name has to be set before creeicf, which creates the file under it.
    t.jeu.fichiericf = "tarvine.icf";
    creeicf(t.jeu);
  }
  // A deal ends with these points; the player answers no to going on, then
  // cancels the quit question.
  void finit(int16_t joueur, int16_t ordi) {
    // The counters of games and sets are left alone, so that calls in a row continue the same
    // match. Boxes and sounds are cleared to keep those of one deal.
    t.jeu.donneencours = -1;
    t.jeu.pointsjoueur = joueur;
    t.jeu.pointsordi = ordi;
    // These two answers stop the game between deals. Going on would deal new cards and change the
    // state before the test could read it.
    t.ihm.reponses = {bouton::NON, bouton::ANNULER};
    t.ihm.boites.clear();
    t.son.sons.clear();
    findonne(t.jeu);
  }
  // The first box since finit cleared the list, which is the question asked after the sheet.
  std::string question() const { return t.ihm.boites.at(0).texte; }
  icf::Lignes fichier() const { return icf::lire("tarvine.icf"); }
};

TEST_F(Partie, GamesSetsAndMatchAreCounted) {
  t.jeu.nbparties = 3;
  t.jeu.nbmanches = 2;
  struct Donne {
    int16_t joueur, ordi;
    const char* titre;
    const char* son;
    int16_t partiesjoueur, partiesordi, manchesjoueur, manchesordi;
  };
  // The four last numbers are the counters after the deal. In the fifth row the player's third
  // game wins the set, so both sides' games return to 0 and the sets become 1 to 0. In the last
  // row the second set wins the match, and the sets stay at 2 to 1 until a new match begins.
  const Donne donnes[] = {
      {70, 60, "Vous avez gagné la partie !", "gain.WAV", 1, 0, 0, 0},
      {40, 90, "Vous avez perdu la partie !", "defaite.WAV", 1, 1, 0, 0},
      {40, 90, "Vous avez perdu la partie !", "defaite.WAV", 1, 2, 0, 0},
      {80, 50, "Vous avez gagné la partie !", "gain.WAV", 2, 2, 0, 0},
      {80, 50, "Vous avez gagné la manche !", "gain.WAV", 0, 0, 1, 0},
      {10, 120, "Vous avez perdu la partie !", "defaite.WAV", 0, 1, 1, 0},
      {10, 120, "Vous avez perdu la partie !", "defaite.WAV", 0, 2, 1, 0},
      {10, 120, "Vous avez perdu la manche !", "defaite.WAV", 0, 0, 1, 1},
      {65, 65, "Match Nul !", nullptr, 0, 0, 1, 1},
      {90, 40, "Vous avez gagné la partie !", "gain.WAV", 1, 0, 1, 1},
      {90, 40, "Vous avez gagné la partie !", "gain.WAV", 2, 0, 1, 1},
      {90, 40, "Vous avez gagné le Match !", "gain2.WAV", 0, 0, 2, 1},
  };
  for (const Donne& d : donnes) {
    SCOPED_TRACE(d.titre);
    finit(d.joueur, d.ordi);
    EXPECT_EQ(t.jeu.feuille.SC_titre, d.titre);
    EXPECT_EQ(t.son.sons, d.son ? std::vector<std::string>{d.son} : std::vector<std::string>{});
    // The sound tells the cases apart here: gain2.WAV goes with a won match, which asks for a new
    // one instead of the next deal.
    EXPECT_EQ(question(),
              std::string(d.son && std::string(d.son) == "gain2.WAV" ? "Voulez vous rejouer ?"
                                                                     : "On continue ?"));
    EXPECT_EQ(t.jeu.partiesjoueur, d.partiesjoueur);
    EXPECT_EQ(t.jeu.partiesordi, d.partiesordi);
    EXPECT_EQ(t.jeu.manchesjoueur, d.manchesjoueur);
    EXPECT_EQ(t.jeu.manchesordi, d.manchesordi);
    EXPECT_EQ(t.jeu.feuille.SC_nbpartiesvous, d.partiesjoueur);
  }
  EXPECT_EQ(t.ihm.scores, 12) << "the sheet is shown after every deal";
  // Unlike the counters in t.jeu, the file's totals are not reset when a set ends: six games won,
  // five lost and one draw make the twelve deals.
  const icf::Lignes l = fichier();
  EXPECT_EQ(l[icf::PARTIESJOUEUR].valeur, 6);  // games won by the player
  EXPECT_EQ(l[icf::PARTIESORDI].valeur, 5);    // by the computer
  EXPECT_EQ(l[icf::MANCHESJOUEUR].valeur, 2);  // sets
  EXPECT_EQ(l[icf::MANCHESORDI].valeur, 1);
  EXPECT_EQ(l[icf::MATCHJOUEUR].valeur, 1);  // matches
  EXPECT_EQ(l[icf::MATCHORDI].valeur, 0);
  EXPECT_EQ(l[icf::SCOREMAXJOUEUR].valeur, 90);  // best scores, the lost deals' too
  EXPECT_EQ(l[icf::SCOREMAXORDI].valeur, 120);
}

TEST_F(Partie, OneGameOneSetEndsTheMatchAtEveryDeal) {
  // A single lost deal is at once a game, a set and a match for the computer, and each of the
  // three totals in the file goes up by one.
  finit(50, 80);
  EXPECT_EQ(t.jeu.feuille.SC_titre, "Vous avez perdu le Match !");
  EXPECT_EQ(question(), "Voulez vous rejouer ?");
  EXPECT_EQ(t.son.sons, std::vector<std::string>{"defaite2.WAV"});
  const icf::Lignes l = fichier();
  EXPECT_EQ(l[icf::PARTIESORDI].valeur, 1);
  EXPECT_EQ(l[icf::MANCHESORDI].valeur, 1);
  EXPECT_EQ(l[icf::MATCHORDI].valeur, 1);
  EXPECT_EQ(l[icf::SCOREMAXJOUEUR].valeur, 50) << "the loser's best score too";
}

TEST_F(Partie, DrawCountsNothingAndLeavesTheFileAsItWas) {
  // The whole file is compared, so even a rewrite that changed one character would show. The 65
  // points are not kept as a best score either.
  const std::string avant = litfichier("tarvine.icf");
  finit(65, 65);
  EXPECT_EQ(litfichier("tarvine.icf"), avant);
  EXPECT_EQ(t.jeu.feuille.SC_titre, "Match Nul !");
  EXPECT_EQ(question(), "On continue ?");
  EXPECT_TRUE(t.son.sons.empty());
  EXPECT_EQ(t.jeu.feuille.meilleurscoremoi, 0);
}

TEST_F(Partie, StatisticsStopAtTheirLimit) {
  // 32767 is the largest value an int16_t can hold. The full total stays there while the match
  // total still rises from 0 to 1.
  icf::ecrire("tarvine.icf",
              {{icf::PARTIESJOUEUR, icf::Ligne{icf::nomfixe("parties joueur"), 32767}}});
  finit(70, 60);
  EXPECT_EQ(fichier()[icf::PARTIESJOUEUR].valeur, 32767);
  EXPECT_EQ(fichier()[icf::MATCHJOUEUR].valeur, 1);
}

TEST_F(Partie, NoThenCancelLeavesAnIdleTable) {
  finit(70, 60);
  ASSERT_EQ(t.ihm.boites.size(), 2u);
  EXPECT_EQ(t.ihm.boites[1].texte, "Voulez vous vraiment Quitter");
  EXPECT_EQ(t.ihm.boites[1].titre, "Quitter ?");
  EXPECT_EQ(t.ihm.boites[1].style, style::OK_ANNULER | style::EXCLAMATION);
  EXPECT_FALSE(t.ihm.quitte);
  EXPECT_EQ(t.jeu.donneencours, 0);
  EXPECT_EQ(t.jeu.table.libelles[E_Scorevous].texte, "0");
  EXPECT_EQ(t.jeu.table.libelles[E_at].texte, "Atout");

  boutonscores(t.jeu);
  EXPECT_EQ(t.ihm.scores, 2);

  t.ihm.boites.clear();
  // With no deal in progress there is nothing to lose, so the first box is already the one that
  // says who begins.
  nouveaujeu(t.jeu);
  EXPECT_EQ(t.ihm.dialogues, 1);
  EXPECT_EQ(t.ihm.boites.at(0).titre, "Qui commence ?") << "no confirmation asked";
  EXPECT_EQ(t.jeu.donneencours, -1);
}

TEST_F(Partie, NoThenOkQuits) {
  t.jeu.pointsjoueur = 70;
  // The same question about quitting as above, this time confirmed.
  t.ihm.reponses = {bouton::NON, bouton::OK};
  findonne(t.jeu);
  EXPECT_TRUE(t.ihm.quitte);
}

TEST_F(Partie, YesGoesOnWithTheOtherSideOrANewMatch) {
  // After a game: the next deal, the other side leading.
  t.jeu.nbparties = 3;
  // 0 means the player started last, so going on must give the next lead to the computer, -1.
  t.jeu.departordi = 0;
  t.jeu.pointsjoueur = 70;
  findonne(t.jeu);
  EXPECT_EQ(t.ihm.dialogues, 0);
  EXPECT_EQ(t.jeu.departordi, -1);
  EXPECT_EQ(t.jeu.partiesjoueur, 1);
  EXPECT_EQ(t.jeu.donneencours, -1);

  // After a match: the new-match dialog, and the counters start again.
  t.jeu.nbparties = 1;
  // The dialog returns positions in its lists, not numbers of games: position 2 is five games and
  // position 1 is two sets.
  t.ihm.choixdebut = {ChoixDebut{2, 1}};
  t.jeu.pointsjoueur = 0;
  t.jeu.pointsordi = 70;
  findonne(t.jeu);
  EXPECT_EQ(t.ihm.dialogues, 1);
  EXPECT_EQ(t.jeu.nbparties, 5);
  EXPECT_EQ(t.jeu.nbmanches, 2);
  // None of the four counters goes below zero, so a sum of 0 means that each one is 0.
  EXPECT_EQ(t.jeu.partiesjoueur + t.jeu.partiesordi + t.jeu.manchesjoueur + t.jeu.manchesordi, 0);
  EXPECT_EQ(t.jeu.donneencours, -1);
}

TEST_F(Partie, NewGameAsksFirstDuringADeal) {
  t.jeu.donneencours = -1;
  t.jeu.manchesjoueur = 1;
  t.jeu.table.images[L_cartejoueur].fichier = "8C.jpg";
  // Cancelling must leave everything in place, which the set already won and the card on the table
  // show.
  t.ihm.reponses = {bouton::ANNULER};
  nouveaujeu(t.jeu);
  ASSERT_EQ(t.ihm.boites.size(), 1u);
  EXPECT_EQ(t.ihm.boites[0].titre, "Nouvelle partie ?");
  EXPECT_EQ(t.ihm.boites[0].texte,
            "Toutes les parties déjà effectuées seront perdues;\r\nVoulez vous vraiment commencer "
            "une nouvelle partie ?");
  EXPECT_EQ(t.ihm.dialogues, 0);
  EXPECT_EQ(t.jeu.manchesjoueur, 1);
  EXPECT_EQ(t.jeu.table.images[L_cartejoueur].fichier, "8C.jpg");

  // An empty choice stands for quitting. By then the new match has cleared the sets and the table,
  // so the old match does not come back.
  t.ihm.choixdebut = {std::nullopt};  // and the player quits from the dialog
  nouveaujeu(t.jeu);
  EXPECT_EQ(t.ihm.dialogues, 1);
  EXPECT_EQ(t.jeu.manchesjoueur, 0);
  EXPECT_EQ(t.jeu.donneencours, 0);
  EXPECT_EQ(t.jeu.table.images[L_cartejoueur].fichier, "");
  EXPECT_TRUE(t.ihm.quitte);
}

// A pack in the order of identities, the player leading, at level 1.
DonneRejouee donneenordre() {
  DonneRejouee r;
  for (int i = 0; i < 32; ++i) r.paquet[static_cast<size_t>(i)] = static_cast<int8_t>(i);
  r.premier = 0;
  r.niveau = 1;
  return r;
}

TEST_F(Partie, ADealPlayedAgainOnItsOwnCountsNowhereAndEndsAsAMatch) {
  // The file gets level 3 and the recorded deal has level 1, so the level in use shows which of
  // the two was applied. The copy of the file is taken after this write, to leave it out of the
  // comparisons.
  ecritniveau(t.jeu, 3);
  lirestats(t.jeu);
  const std::string avant = litfichier("tarvine.icf");
  const struct {
    int16_t joueur, ordi;
    const char* titre;
    std::vector<std::string> sons;
  } cas[] = {
      {90, 40, "Vous avez gagné la donne rejouée !", {"gain.WAV"}},
      {40, 90, "Vous avez perdu la donne rejouée !", {"defaite.WAV"}},
      {65, 65, "Match Nul !", {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.titre);
    // A match under way is left for it.
    t.jeu.nbparties = 3;
    // Counters left over from another match. They must be gone once the deal is played again, or
    // its result could add to them.
    t.jeu.partiesjoueur = 2;
    t.jeu.manchesordi = 1;
    rejouedonne(t.jeu, donneenordre());
    // One game and one set: the deal played again forms a match of its own.
    EXPECT_EQ(t.jeu.nbparties + t.jeu.nbmanches, 2);
    EXPECT_EQ(t.jeu.partiesjoueur + t.jeu.manchesordi, 0);
    EXPECT_EQ(t.jeu.niveau, 1) << "the recorded deal's level";
    // Its points are no best score, even asked for from the Scores button.
    t.jeu.pointsjoueur = t.jeu.pointsordi = 120;
    boutonscores(t.jeu);
    EXPECT_EQ(t.jeu.feuille.meilleurscoremoi, 0);
    finit(c.joueur, c.ordi);
    EXPECT_EQ(t.jeu.feuille.SC_titre, c.titre);
    EXPECT_EQ(question(), "Voulez vous rejouer ?");
    // The sounds are those of a game, gain.WAV and defaite.WAV, although the question is the one
    // asked after a match.
    EXPECT_EQ(t.son.sons, c.sons);
    EXPECT_EQ(t.jeu.feuille.partiesmoi + t.jeu.feuille.partieslui + t.jeu.feuille.matchmoi +
                  t.jeu.feuille.meilleurscoremoi + t.jeu.feuille.meilleurscorelui,
              0);
    EXPECT_EQ(litfichier("tarvine.icf"), avant);
  }
  // Yes: a new match, at the file's level.
  rejouedonne(t.jeu, donneenordre());
  t.jeu.pointsjoueur = 70;
  // Saying yes leaves the replay: donneseule is cleared, the level returns from 1 to the file's 3,
  // and the start dialog opens once more.
  t.ihm.reponses = {bouton::OUI};
  const int dialogues = t.ihm.dialogues;
  findonne(t.jeu);
  EXPECT_EQ(t.ihm.dialogues, dialogues + 1);
  EXPECT_FALSE(t.jeu.donneseule);
  EXPECT_EQ(t.jeu.niveau, 3);
  EXPECT_EQ(litfichier("tarvine.icf"), avant);
}

TEST_F(Partie, TheDealAgainAskedForFromTheSheetStartsInsteadOfTheQuestion) {
  for (const int16_t parties : {1, 3}) {
    t.jeu.nbparties = parties;
    // findonne has to empty this request when it starts the deal; otherwise the end of that deal
    // would start it yet again.
    t.jeu.rejeudemande = donneenordre();
    t.jeu.numeromatch = 4;
    t.jeu.pointsjoueur = 80;
    t.ihm.boites.clear();
    findonne(t.jeu);
    // The table is shared by both passes, so the number of sheets shown goes from 1 to 2.
    EXPECT_EQ(t.ihm.scores, parties == 1 ? 1 : 2);
    ASSERT_EQ(t.ihm.boites.size(), 1u);
    EXPECT_EQ(t.ihm.boites[0].titre, "Qui commence ?") << "no question to go on";
    EXPECT_TRUE(t.jeu.donneseule && t.jeu.rejouee);
    EXPECT_FALSE(t.jeu.rejeudemande);
    // The deal played again takes the next match number, 5 after 4.
    EXPECT_EQ(t.jeu.numeromatch, 5);
    EXPECT_EQ(t.jeu.donneencours, -1);
  }
}

TEST_F(Partie, AMatchIsUnderWayWhileADealIsPlayedOrItsResultDoesNotEndIt) {
  const struct {
    int16_t donneencours;
    bool terminee;
    // True in one case of four: a deal is in progress and its result has not ended the match.
    bool encours;
  } cas[] = {{-1, false, true}, {-1, true, false}, {0, false, false}, {0, true, false}};
  for (const auto& c : cas) {
    t.jeu.donneencours = c.donneencours;
    t.jeu.terminee = c.terminee;
    EXPECT_EQ(matchencours(t.jeu), c.encours);
    for (const int reponse : {bouton::ANNULER, bouton::OK}) {
      t.ihm.boites.clear();
      t.ihm.reponses = {reponse};
      // With no match under way abandonnematch agrees at once and opens no box. Otherwise it asks,
      // and OK is the answer that gives the match up.
      EXPECT_EQ(abandonnematch(t.jeu), !c.encours || reponse == bouton::OK);
      EXPECT_EQ(t.ihm.boites.size(), c.encours ? 1u : 0u);
    }
  }
  // The last deal of a match ends it; a game won does not.
  t.jeu.terminee = false;
  t.jeu.nbparties = 3;
  t.jeu.partiesjoueur = 0;
  finit(80, 50);
  EXPECT_FALSE(t.jeu.terminee);
  t.jeu.nbparties = 1;
  finit(80, 50);
  EXPECT_TRUE(t.jeu.terminee);
}

TEST_F(Partie, MatchStartReadsTheSettingsAndTheChoice) {
  ecritniveau(t.jeu, 3);
  const struct {
    int parties, manches;
    int16_t nbparties, nbmanches;
  } cas[] = {{0, 0, 1, 1}, {1, 2, 3, 3}, {2, 1, 5, 2}, {7, -1, 1, 1}};
  for (const auto& c : cas) {
    // Reset on each pass, so that the 3 found afterwards must have been read from the file again.
    t.jeu.niveau = 1;
    t.ihm.choixdebut = {ChoixDebut{c.parties, c.manches}};
    initdebutpartie(t.jeu);
    EXPECT_EQ(t.jeu.nbparties, c.nbparties);
    EXPECT_EQ(t.jeu.nbmanches, c.nbmanches);
    EXPECT_EQ(t.jeu.niveau, 3);
  }
}

TEST_F(Partie, StartUpInTheEditionsLanguage) {
  // Set beforehand to show that start-up clears the check mark.
  t.jeu.table.musiquecochee = true;
  demarrage(t.jeu, 1);
  EXPECT_EQ(t.jeu.langue, 1);
  EXPECT_EQ(t.jeu.table.titre, "La tarvine v1.84 !");
  EXPECT_EQ(t.jeu.table.largeur, 9000);
  EXPECT_FALSE(t.jeu.table.musiquecochee);
  ASSERT_FALSE(t.son.sons.empty());
  EXPECT_EQ(t.son.sons[0], "bugs.WAV");
  EXPECT_EQ(t.ihm.dialogues, 1);
  // The first box is already in English, so the language is loaded before the opening deal.
  EXPECT_EQ(t.ihm.boites.at(0).titre, "Who begins ?");
  EXPECT_EQ(t.jeu.donneencours, -1);
}

// tarvine-sim plays matches as the game does: the file's statistics agree
// with the deals it reports.
TEST_F(Partie, SimulatedMatchesLeaveTheirStatisticsInTheFile) {
  sim::OptionsPlay o;
  o.seed = 3;
  o.deals = 150;
  o.parties = 3;
  o.manches = 2;
  o.level = 2;
  o.trace = true;
  o.dir = std::filesystem::current_path().string();  // the run keeps its file here
  std::ostringstream sortie, erreurs;
  {
    // The block ends the run before its file is read below.
    sim::PartieSim partie(o, sortie);
    ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  }
  // Index 0 is the player and 1 the computer. courantes counts the games of the current set and
  // manchescourantes the sets of the current match; the other arrays are totals to compare with
  // the file.
  int parties[2] = {}, manches[2] = {}, matchs[2] = {}, meilleur[2] = {};
  int courantes[2] = {}, manchescourantes[2] = {}, fins = 0;
  // Captures both scores, which may be negative, and the winner, written joueur, ordi or nul.
  const std::regex fin(
      R"re("ev":"fin","points":\{"joueur":(-?\d+),"ordi":(-?\d+)\},"gagnant":"(\w+)")re");
  std::istringstream lignes(sortie.str());
  for (std::string l; std::getline(lignes, l);) {
    std::smatch m;
    if (!std::regex_search(l, m, fin)) continue;
    ++fins;
    const int points[2] = {std::stoi(m[1]), std::stoi(m[2])};
    // A draw has been counted as a deal but goes no further, and its points do not enter the best
    // scores, just as in the game.
    if (m[3] == "nul") continue;
    for (int c : {0, 1}) meilleur[c] = std::max(meilleur[c], points[c]);
    const int g = m[3] == "joueur" ? 0 : 1;
    ++parties[g];
    // Recounts the match from the trace alone. The third game wins the set and clears the games of
    // both sides; the second set wins the match and clears the sets of both.
    if (++courantes[g] == o.parties) {
      courantes[0] = courantes[1] = 0;
      ++manches[g];
      if (++manchescourantes[g] == o.manches) {
        ++matchs[g];
        manchescourantes[0] = manchescourantes[1] = 0;
      }
    }
  }
  ASSERT_EQ(fins, o.deals);
  const icf::Lignes l = fichier();
  // The run itself was played at level 2, which must not be written over the level in the file.
  EXPECT_EQ(l[icf::NIVEAU].valeur, 1) << "the player's level stays in the file";
  EXPECT_EQ(l[icf::PARTIESJOUEUR].valeur, parties[0]);
  EXPECT_EQ(l[icf::PARTIESORDI].valeur, parties[1]);
  EXPECT_EQ(l[icf::MANCHESJOUEUR].valeur, manches[0]);
  EXPECT_EQ(l[icf::MANCHESORDI].valeur, manches[1]);
  EXPECT_EQ(l[icf::MATCHJOUEUR].valeur, matchs[0]);
  EXPECT_EQ(l[icf::MATCHORDI].valeur, matchs[1]);
  EXPECT_EQ(l[icf::SCOREMAXJOUEUR].valeur, meilleur[0]);
  EXPECT_EQ(l[icf::SCOREMAXORDI].valeur, meilleur[1]);
  // Makes sure at least one match was finished; without it the two match totals could agree at 0
  // and prove nothing.
  EXPECT_GT(matchs[0] + matchs[1], 0);

  // The run was played at the level asked for, as a run without a directory.
  o.dir.clear();
  std::ostringstream sansdossier;
  {
    sim::PartieSim partie(o, sansdossier);
    ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  }
  // The complete traces are equal, so keeping statistics in a file has no effect on the cards
  // dealt or played.
  EXPECT_EQ(sortie.str(), sansdossier.str());
}

}  // namespace
}  // namespace tarvine::test
