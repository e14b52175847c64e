/*
 * Turns the two piles of won cards into lists of picture files and hands them to the window, or
 * shows a message when the pile is empty.
 */
#include "engine/voirplis.h"

#include <algorithm>

#include "engine/affichage.h"

namespace tarvine {

namespace {

// The piles hold at most the 32 cards of the pack.
int compte(int16_t n) { return std::clamp<int>(n, 0, 32); }

}  // namespace

double largeurmesplis(int nbcartes) {
  // Two cards share a column and an odd one takes its own: 5 cards give 3 columns, so two gaps and
  // one card width; 0 counts as 1.
  const int colonnes = (std::clamp(nbcartes, 1, 32) + 1) / 2;
  return (colonnes - 1) * ECART_COLONNES + LARGEUR_CARTE;
}

std::vector<std::string> fichiersmesplis(const Jeu& jeu) {
  std::vector<std::string> fichiers;
  for (int i = 0; i < compte(jeu.nbcartesjoueur); ++i)
    fichiers.push_back(fichiercarte(jeu, jeu.plisjoueur[i]));
  return fichiers;
}

std::vector<std::string> fichierssonpli(const Jeu& jeu) {
  std::vector<std::string> fichiers;
  const int n = compte(jeu.nbcartesordi);
  // ramassepli stores the player's card before the computer's, so the computer's own card comes
  // first here.
  for (int i = n - 1; i >= 0 && i >= n - 2; --i)
    fichiers.push_back(fichiercarte(jeu, jeu.plisordi[i]));
  return fichiers;
}

void voirmesplis(Jeu& jeu) {
  if (jeu.donneencours != -1) return;
  if (compte(jeu.nbcartesjoueur) == 0) {
    jeu.ihm.boitemessage(jeu.messagesplis[PLIS_AUCUNJOUEUR], style::OK, "Tarvine");
    return;
  }
  jeu.ihm.montrermesplis(fichiersmesplis(jeu));
}

void voirsonpli(Jeu& jeu) {
  if (jeu.donneencours != -1) return;
  if (compte(jeu.nbcartesordi) == 0) {
    jeu.ihm.boitemessage(jeu.messagesplis[PLIS_AUCUNORDI], style::OK, "Tarvine");
    return;
  }
  jeu.ihm.montrersonpli(fichierssonpli(jeu));
}

}  // namespace tarvine
