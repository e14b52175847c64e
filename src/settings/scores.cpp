/*
 * Copies match state and lifetime statistics from the game into the score sheet, and keeps the two
 * best scores up to date. The button works in a fixed order: read the statistics, raise the
 * maxima, write them, then fill the sheet, so that the sheet shows the maxima just raised.
 */
#include "settings/scores.h"

#include "settings/fichier_options.h"

namespace tarvine {

void remplirscores(Jeu& jeu) {
  FeuilleScores& f = jeu.feuille;
  f.SC_scorevous = jeu.pointsjoueur;
  f.SC_scorelui = jeu.pointsordi;
  f.SC_nbpartiesvous = jeu.partiesjoueur;
  f.SC_nbpartieslui = jeu.partiesordi;
  f.SC_nbparties = jeu.nbparties;
  f.SC_nbmanchesvous = jeu.manchesjoueur;
  f.SC_nbmancheslui = jeu.manchesordi;
  f.SC_nbmanches = jeu.nbmanches;
  f.partiesmoi = jeu.statpartiesjoueur;
  f.partieslui = jeu.statpartiesordi;
  f.manchesmoi = jeu.statmanchesjoueur;
  f.mancheslui = jeu.statmanchesordi;
  f.matchmoi = jeu.statmatchjoueur;
  f.matchlui = jeu.statmatchordi;
  f.meilleurscoremoi = jeu.statscoremaxjoueur;
  f.meilleurscorelui = jeu.statscoremaxordi;
}

void boutonscores(Jeu& jeu) {
  jeu.feuille.SC_titre = jeu.messagespartie[PARTIE_FEUILLE];
  lirestats(jeu);
  // A deal played again on its own is no best score.
  if (!jeu.donneseule) {
    // A maximum of 90 against 120 points becomes 120; an equal score changes nothing, and
    // ecritstats runs either way.
    if (jeu.statscoremaxordi < jeu.pointsordi) jeu.statscoremaxordi = jeu.pointsordi;
    if (jeu.statscoremaxjoueur < jeu.pointsjoueur) jeu.statscoremaxjoueur = jeu.pointsjoueur;
    ecritstats(jeu);
  }
  remplirscores(jeu);
  jeu.ihm.montrerscores();
}

// Any answer but Yes returns before razstats, so the second box only follows a reset.
void reinitscores(Jeu& jeu) {
  if (jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_EFFACERSTATS],
                           style::OUI_NON | style::EXCLAMATION,
                           jeu.messagespartie[PARTIE_TITRE]) != bouton::OUI)
    return;
  razstats(jeu);
  jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_STATSEFFACEES], style::OK,
                       jeu.messagespartie[PARTIE_TITRE]);
}

}  // namespace tarvine
