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
// What a label of the table says: the stock's count, the two scores and the
// "Au Sept !" pause in words, the others their own text.
std::string nometiquettelue(const Jeu& jeu, int etiquette);
// A drop-down list by its label, then its choice: "Choix du dos des
// cartes : Moyen-age".
std::string nomlistelu(const Textes& t, const std::string& libelle, const std::string& choix);
// A number of the score sheet with its row and its column: "Nombre de
// manches, Lui : 1".
std::string nomcaselu(const Textes& t, const std::string& rangee, const std::string& colonne,
                      const std::string& valeur);

}  // namespace tarvine
