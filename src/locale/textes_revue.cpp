// The texts of the review of a deal, in both languages.

#include "locale/textes_langues.h"

namespace tarvine {

void textesrevue(TextesRevue& r, int16_t langue) {
  if (langue == 0) {
    r.raisons = {"",
                 "c'était la seule carte permise",
                 "il fallait prendre le dix",
                 "il fallait prendre l'as",
                 "il fallait couper",
                 "il fallait prendre le pli",
                 "il fallait garder ses atouts",
                 "il fallait se défausser d'une petite carte",
                 "il fallait jouer la carte maîtresse",
                 "il fallait jouer atout",
                 "il fallait annoncer avec cette carte",
                 "il fallait entamer petit",
                 "il fallait jouer la brisque"};
    r.annonces = {"le mariage%1 n'a pas été annoncé", "la tierce%1 n'a pas été annoncée",
                  "le quarteron%1 n'a pas été annoncé", "la quinte n'a pas été annoncée"};
    r.datout = " d'atout";
    r.de = " de ";
    r.refus = {"",
               "Donne jouée avant que les donnes soient gardées en entier.",
               "Donne écrite par une version plus récente du jeu.",
               "Donne illisible.",
               "Donne incomplète.",
               "Donne incohérente : une carte y est deux fois.",
               "Donne incohérente : elle ne se rejoue pas ainsi (pli %1)."};
  } else {
    r.raisons = {"",
                 "it was the only card allowed",
                 "the ten should have been taken",
                 "the ace should have been taken",
                 "you should have trumped",
                 "the trick should have been taken",
                 "the trumps should have been kept",
                 "a small card should have been thrown",
                 "the master card should have been played",
                 "trumps should have been led",
                 "this card should have been announced with",
                 "a small card should have been led",
                 "the ten or ace should have been played"};
    r.annonces = {"the marriage%1 was not announced", "the tierce%1 was not announced",
                  "the quarteron%1 was not announced", "the quinte was not announced"};
    r.datout = " in trumps";
    r.de = " of ";
    r.refus = {"",
               "Deal played before deals were kept whole.",
               "Deal written by a newer version of the game.",
               "Unreadable deal.",
               "Incomplete deal.",
               "Inconsistent deal: a card is there twice.",
               "Inconsistent deal: it does not replay so (trick %1)."};
  }
}

}  // namespace tarvine
