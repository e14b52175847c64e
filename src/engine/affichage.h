#pragma once
// Card pictures on the table: face and back file names, loading a picture
// into a place of the table model, and sorting a hand.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// Face picture of a card, relative to the game directory: "1C.jpg", "5TE.jpg".
std::string fichiercarte(const Jeu& jeu, const Carte& c);
// Back picture: "0.jpg" .. "3.jpg".
std::string fichierdos(const Jeu& jeu);

// Loads a file into a picture place. The place takes the file even when its
// picture cannot be read (the window then draws a plain card); the result
// tells whether it could.
bool chargeimage(Jeu& jeu, int lieu, const std::string& fichier);
// Loads a card's face into a picture place. When no window shows the
// pictures (Ihm::montreimages), no file name is built and it succeeds.
bool chargecarte(Jeu& jeu, int lieu, const Carte& c);
// Clears a picture place (no file).
void videimage(Jeu& jeu, int lieu);
void montreimage(Jeu& jeu, int lieu, bool visible);
void metlibelle(Jeu& jeu, int etiquette, const std::string& texte);

// Sorts the hand of side 0 (player) or 1 (computer) and reloads its pictures.
void triemain(Jeu& jeu, int camp);

}  // namespace tarvine
