#pragma once
// What the options dialog F_Niveaux does: its reactions while it is open, and
// its OK and Annuler buttons. The Qt dialog shows jeu.options (and the boxes
// jeu.triauto, jeu.animcartes, jeu.optcinquante) and calls these.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// The dialog becomes active: every control takes the file's value.
void activeoptions(Jeu& jeu);

// The controls. A box set to the state it already has does nothing.
void choisirniveau(Jeu& jeu, int choix);  // Option1 0..3
void cochetriauto(Jeu& jeu, int16_t etat);
void cocheanimcartes(Jeu& jeu, int16_t etat);
// The quinte variant follows the box at once.
void cocheoptcinquante(Jeu& jeu, int16_t etat);
// Enables the "au sept" slider and shows its value exactly when the box is on.
void cocheauseptoption(Jeu& jeu, int16_t etat);
// Right button and double-click exclude each other: ticking one while the
// other is on unticks the other, with a beep.
void cochebdroit(Jeu& jeu, int16_t etat);
void cochedoubleclique(Jeu& jeu, int16_t etat);
// The sliders take a value within their range.
void reglesept(Jeu& jeu, int valeur);
// The words of the seven pause's value, in the current language (the language
// switch calls it too).
void textesoptions(Jeu& jeu);
void regleattente(Jeu& jeu, int valeur);
// The lists: a position, or -1 for none.
void choisirmusique(Jeu& jeu, int position);
void choisirfondjeu(Jeu& jeu, int position);
void choisirfondcarte(Jeu& jeu, int position);

// OK: the game takes the dialog's values and the file stores them.
void okoptions(Jeu& jeu);
// Annuler: every control and setting goes back to what the file holds.
void annuleroptions(Jeu& jeu);

// The music file of a choice: "musique1.mid" .. "musique4.mid", "musique5.wav".
std::string fichiermusique(int16_t choix);

}  // namespace tarvine
