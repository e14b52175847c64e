/*
 * Runs a match from the new-match dialog to the offer of another one. initdebutpartie clears the
 * counters and asks for the lengths, commencerpartie starts the first deal, and findonne sends
 * each finished deal to gagnepartie, to a draw, or to the ending of a deal played on its own. All
 * three lead to resultat, which shows the score sheet and then starts a replay, the next deal or a
 * new match, or offers to quit. The flags donneseule, terminee and donneencours tell the methods
 * which of these situations they are in.
 */
#include "engine/partie.h"

#include <exception>
#include <system_error>

#include "engine/affichage.h"
#include "engine/donne.h"
#include "locale/langue.h"
#include "settings/fichier_options.h"
#include "settings/scores.h"

namespace tarvine {

namespace {

constexpr const char* TITRE_BOITES = "Tarvine";
constexpr const char* ADRESSE_SUPPORT = "tarvine-support@example.org";

// Both sides' best deal scores, whoever won.
void meilleursscores(Jeu& jeu) {
  // Called from gagnepartie only, so the scores of a drawn deal or of one played on its own set no
  // record.
  if (jeu.pointsordi > jeu.statscoremaxordi) jeu.statscoremaxordi = jeu.pointsordi;
  if (jeu.pointsjoueur > jeu.statscoremaxjoueur) jeu.statscoremaxjoueur = jeu.pointsjoueur;
}

// What follows is a match, not a deal played on its own: the file's level again.
void quittedonneseule(Jeu& jeu) {
  jeu.donneseule = false;
  jeu.niveaurejeu = 0;
  jeu.terminee = false;
  jeu.rejeudemande.reset();
}

// The end of a deal played on its own: no statistic counts it, the level
// is the player's again, and it ends as a match does.
void findonneseule(Jeu& jeu) {
  // From here matchencours is false, so leaving this deal needs no confirmation.
  jeu.terminee = true;
  jeu.niveaurejeu = 0;
  lirestats(jeu);  // the sheet shows the statistics as they are stored
  const int res = jeu.pointsjoueur > jeu.pointsordi   ? GAGNE
                  : jeu.pointsordi > jeu.pointsjoueur ? PERDU
                                                      : NUL;
  resultat(jeu, res, DONNESEULE);
}

}  // namespace

void demarrage(Jeu& jeu, int16_t langue) {
  // The language comes first because the caption below is taken from messagespartie.
  chargelangue(jeu, langue);
  jeu.table.largeur = LARGEUR_JEU;
  jeu.table.titre = jeu.messagespartie[PARTIE_TITRE];
  jeu.table.musiquecochee = false;
  jeu.son.jouerson("bugs.WAV");
  initdebutpartie(jeu);
}

void initdebutpartie(Jeu& jeu) {
  // The try also covers commencerpartie, so an exception that escapes from starting the first deal
  // is reported here too.
  try {
    quittedonneseule(jeu);
    jeu.partiesjoueur = jeu.partiesordi = 0;
    jeu.manchesjoueur = jeu.manchesordi = 0;
    jeu.donneencours = 0;
    chargeoptions(jeu, true);
    jeu.ihm.rafraichir();
    const std::optional<ChoixDebut> choix = jeu.ihm.dialoguedebut();
    if (!choix) {
      jeu.ihm.quitter();
      return;
    }
    commencerpartie(jeu, *choix);
  } catch (const std::exception& e) {
    int numero = 0;
    // Only a system_error carries a number; for other exceptions the box shows 0 before the text.
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) numero = s->code().value();
    jeu.ihm.boitemessage(
        std::string("Erreur Irrécupérable dans le module initdebutpartie, veuillez contacter "
                    "le support de La Tarvine : ") +
            ADRESSE_SUPPORT + "\r\n" + std::to_string(numero) + "-" + e.what(),
        style::OK, TITRE_BOITES);
  }
}

void commencerpartie(Jeu& jeu, const ChoixDebut& choix) {
  static constexpr int16_t PARTIES[] = {1, 3, 5};
  static constexpr int16_t MANCHES[] = {1, 2, 3};
  // The choices are indices, not lengths: parties 1 and manches 2 give 3 games a round and 3
  // rounds. An index outside 0..2 falls back to the first entry, 1.
  jeu.nbparties = PARTIES[choix.parties >= 0 && choix.parties <= 2 ? choix.parties : 0];
  jeu.nbmanches = MANCHES[choix.manches >= 0 && choix.manches <= 2 ? choix.manches : 0];
  quittedonneseule(jeu);
  ++jeu.numeromatch;
  quicommence(jeu, 0);
  nouvelledonne(jeu);
}

void findonne(Jeu& jeu) {
  // The journal is told before anything else, because JournalBilan::fin copies the points, the
  // level and the match settings from jeu, and the steps below change part of that state.
  if (jeu.journal) jeu.journal->fin();
  if (jeu.donneseule) {
    findonneseule(jeu);
  } else if (jeu.pointsjoueur > jeu.pointsordi) {
    gagnepartie(jeu, 0);
  } else if (jeu.pointsordi > jeu.pointsjoueur) {
    gagnepartie(jeu, 1);
  } else {
    // A draw adds to no counter, so neither side comes closer to the round or the match.
    lirestats(jeu);
    resultat(jeu, NUL, PARTIE);
  }
}

void gagnepartie(Jeu& jeu, int camp) {
  const bool joueur = camp == 0;
  // References to the winner's counters, so the changes below go straight into jeu.
  int16_t& parties = joueur ? jeu.partiesjoueur : jeu.partiesordi;
  int16_t& manches = joueur ? jeu.manchesjoueur : jeu.manchesordi;
  ++parties;
  // Read before the increments, so that they are added to the stored statistics and not
  // overwritten by them.
  lirestats(jeu);
  meilleursscores(jeu);
  incremente(joueur ? jeu.statpartiesjoueur : jeu.statpartiesordi);
  int niveau = PARTIE;
  // With nbparties 3 and nbmanches 2, a side's third game wins the round and puts both sides'
  // games back to 0; its second round then wins the match. One deal can thus count as a game, a
  // round and a match, and niveau keeps the highest.
  if (parties >= jeu.nbparties) {
    jeu.partiesjoueur = jeu.partiesordi = 0;
    ++manches;
    incremente(joueur ? jeu.statmanchesjoueur : jeu.statmanchesordi);
    niveau = MANCHE;
    if (manches >= jeu.nbmanches) {
      incremente(joueur ? jeu.statmatchjoueur : jeu.statmatchordi);
      niveau = MATCH;
      jeu.terminee = true;
    }
  }
  // The counters and terminee must be final by now: resultat shows them and may start the next
  // deal or match before it returns.
  resultat(jeu, joueur ? GAGNE : PERDU, niveau);
  ecritstats(jeu);
}

std::string titreresultat(const Jeu& jeu, int res, int niveau) {
  // A draw has one title whatever the level, a deal played on its own included.
  if (res == NUL) return jeu.messagespartie[PARTIE_NUL];
  const std::string& debut = jeu.messagespartie[res == GAGNE ? PARTIE_GAGNE : PARTIE_PERDU];
  return debut + jeu.messagespartie[niveau == DONNESEULE ? PARTIE_DONNESEULE
                                    : niveau == MATCH    ? PARTIE_MATCH
                                    : niveau == MANCHE   ? PARTIE_MANCHE
                                                         : PARTIE_PARTIE];
}

void resultat(Jeu& jeu, int res, int niveau) {
  tablerepos(jeu);
  const std::string titre = titreresultat(jeu, res, niveau);
  // Decides both the question asked and what Yes does: the new-match dialog after a match or a
  // lone deal, otherwise the next deal of the same match.
  const bool fin = niveau == MATCH || niveau == DONNESEULE;
  const std::string& question = jeu.messagespartie[fin ? PARTIE_REJOUER : PARTIE_CONTINUER];
  remplirscores(jeu);
  jeu.feuille.SC_titre = titre;
  // A draw is silent, and a deal played on its own gets the ordinary sounds, not those of a match.
  if (res == PERDU) jeu.son.jouerson(niveau == MATCH ? "defaite2.WAV" : "defaite.WAV");
  if (res == GAGNE) jeu.son.jouerson(niveau == MATCH ? "gain2.WAV" : "gain.WAV");
  // Saved before the modal sheet opens, so the figures do not depend on how the player leaves it.
  // A lone deal must not touch them.
  if (niveau != DONNESEULE) ecritstats(jeu);
  if (jeu.journal) jeu.journal->resultatconnu(res, niveau);
  jeu.ihm.montrerscores();
  if (jeu.journal) jeu.journal->resultatmontre(res, niveau);

  // A deal to play again, asked for from the sheet: it starts at once.
  if (jeu.rejeudemande) {
    // The request replaces the question below, and the rest of the match is given up.
    rejouedonne(jeu, *jeu.rejeudemande);
    return;
  }
  if (jeu.ihm.boitemessage(question, style::OUI_NON, TITRE_BOITES) == bouton::OUI) {
    if (fin) {
      initdebutpartie(jeu);
    } else {
      quicommence(jeu, -1);
      nouvelledonne(jeu);
    }
    return;
  }
  // Done before the player confirms quitting: if that is cancelled, the program stays open on an
  // empty table and matchencours is false.
  jeu.donneencours = 0;
  effacetable(jeu);
  jeu.ihm.rafraichir();
  confirmequitter(jeu);
}

bool confirmequitter(Jeu& jeu) {
  if (jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_QUITTER],
                           style::OK_ANNULER | style::EXCLAMATION,
                           jeu.messagespartie[PARTIE_TITREQUITTER]) != bouton::OK)
    return false;
  jeu.ihm.quitter();
  return true;
}

// donneencours is -1 during a deal and 0 without one; terminee rules out a match already decided
// whose last deal is still marked as running.
bool matchencours(const Jeu& jeu) { return jeu.donneencours == -1 && !jeu.terminee; }

bool abandonnematch(Jeu& jeu) {
  // Without a match to lose, the answer is true and no box appears.
  return !matchencours(jeu) ||
         jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_NOUVELLE],
                              style::OK_ANNULER | style::EXCLAMATION,
                              jeu.messagespartie[PARTIE_TITRENOUVELLE]) == bouton::OK;
}

void nouveaujeu(Jeu& jeu) {
  const bool encours = matchencours(jeu);
  if (!abandonnematch(jeu)) return;
  if (encours) tablerepos(jeu);
  initdebutpartie(jeu);
}

void rejouedonne(Jeu& jeu, const DonneRejouee& r) {
  const DonneRejouee donne = r;  // r may be the request this clears
  quittedonneseule(jeu);
  jeu.partiesjoueur = jeu.partiesordi = 0;
  jeu.manchesjoueur = jeu.manchesordi = 0;
  // One game and one round, so the counters of the match left behind cannot weigh on this deal.
  jeu.nbparties = jeu.nbmanches = 1;
  jeu.donneseule = true;
  jeu.niveau = jeu.niveaurejeu = donne.niveau;
  ++jeu.numeromatch;  // the history keeps it apart from the match it left
  jeu.paquetsuivant = donne.paquet;
  // quicommence gives the lead to the side that did not lead the last deal.
  jeu.departordi = donne.premier == 0 ? -1 : 0;
  // With premier 0, departordi was set to -1, as if the computer had led last, so the lead now
  // goes to the player; any other premier gives it to the computer.
  quicommence(jeu, -1);
  nouvelledonne(jeu);
}

}  // namespace tarvine
