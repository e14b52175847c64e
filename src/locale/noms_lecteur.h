#pragma once
// The names a screen reader gives the table's cards and places, in the
// current language: a picture says which card it shows, the stock how many
// cards are left, the trick places whose card they hold.

#include <string>

#include "engine/jeu.h"

namespace tarvine {

// "Valet de Pique", "Jack of Spades"; "" for an empty slot.
std::string nomcartelu(const Textes& t, const Carte& c);
// The card a picture file shows ("5HE.jpg" in either language's faces, a
// back "0.jpg" to "3.jpg" face down); "" for no picture or an unknown one.
std::string nomimagelu(const Textes& t, const std::string& fichier);
// What a picture place of the table says.
std::string nomlieulu(const Jeu& jeu, int lieu);
// What a label of the table says: the stock's count and the two scores in
// words, the others their own text.
std::string nometiquettelue(const Jeu& jeu, int etiquette);

}  // namespace tarvine
