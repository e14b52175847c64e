/*
 * Keeps the music in step with the menu's check mark: a click flips the mark first and acts on its
 * new value, and the timer obeys the mark.
 */
#include "engine/musique.h"

#include "settings/options.h"

namespace tarvine {

void lancemusique(Jeu& jeu) { jeu.son.lancemusique(fichiermusique(jeu.choixmusique)); }

void arretemusique(Jeu& jeu) { jeu.son.arretemusique(); }

void cliquemusique(Jeu& jeu) {
  jeu.table.musiquecochee = !jeu.table.musiquecochee;
  if (jeu.table.musiquecochee)
    lancemusique(jeu);
  else
    arretemusique(jeu);
}

void timer1(Jeu& jeu) {
  if (jeu.table.musiquecochee && jeu.son.modemusique() == ModeMusique::Arrete) lancemusique(jeu);
}

}  // namespace tarvine
