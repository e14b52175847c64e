// The texts of the review of a deal and of its window, in both languages.

#include "locale/textes_langues.h"

namespace tarvine {

// Each branch assigns every member that the other one assigns, and nothing is cleared beforehand.
// This is what lets the same r be filled again after a change of language without keeping words of
// the former one; a new text therefore goes into both branches.
void textesrevue(TextesRevue& r, int16_t langue) {
  if (langue == 0) {
    // Thirteen reasons, found by their position, so both languages keep the same order and a new
    // one must be inserted at the same place in each. They start in lower case and have no full
    // stop because they are parts of a sentence: prefere, for example, has its own full stop after
    // %2.
    r.raisons = {"il fallait jouer une autre carte",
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
    // %1 touches the word before it, so whatever fills it brings its own leading space. With
    // datout the first entry reads "le mariage d'atout n'a pas été annoncé"; with an empty text it
    // reads "le mariage n'a pas été annoncé", without a double space. The quinte has no such
    // place.
    r.annonces = {"le mariage%1 n'a pas été annoncé", "la tierce%1 n'a pas été annoncée",
                  "le quarteron%1 n'a pas été annoncé", "la quinte n'a pas été annoncée"};
    r.datout = " d'atout";
    r.de = " de ";
    // The entries follow the values of Refus from Aucun (0, empty) to Incoherent (6): value 5,
    // CarteDouble, gives the text about a card being there twice. Interrompu, value 7, has no
    // entry in this list. The %1 of the last entry is the trick, which Verdict carries in pli for
    // Incoherent alone.
    r.refus = {"",
               "Donne jouée avant que les donnes soient gardées en entier.",
               "Donne écrite par une version plus récente du jeu.",
               "Donne illisible.",
               "Donne incomplète.",
               "Donne incohérente : une carte y est deux fois.",
               "Donne incohérente : elle ne se rejoue pas ainsi (pli %1)."};
    r.titre = "Revoir la donne";
    r.bouton = "Revoir la donne...";
    r.prepare = "Préparation de la revue…";
    // The places are numbered differently in the two counts: the mistakes are %3 here, after the
    // total, but %2 in resume, which has no total. The values cannot be passed to both in one
    // order.
    r.encours = "Décisions revues : %1 sur %2 · erreurs : %3 · points perdus : %4";
    r.resume = "Décisions revues : %1 · erreurs : %2 · points perdus : %3";
    r.avancement = "Avancement de la revue";
    r.etape = "Pli %1 sur %2";
    // In this pair and the others below, the first entry speaks of the player and the second of
    // the computer, the same 0 and 1 as the sides in a Deroulement.
    r.entames = {"Vous entamez", "L'ordinateur entame"};
    r.gagnes = {", le pli est pour vous.", ", le pli est pour l'ordinateur."};
    // It opens with a comma like the entries of gagnes, so it can close the same sentence when a
    // trick has no winner.
    r.inacheve = ", la donne s'arrête là.";
    r.echanges = {"Vous échangez le sept d'atout.", "L'ordinateur échange le sept d'atout."};
    r.annoncesfaites = {"Vous annoncez %1 : %2 points.", "L'ordinateur annonce %1 : %2 points."};
    // Unlike annoncesfaites, these sentences have no place for points, only %1.
    r.tarvines = {"Vous annoncez %1 !", "L'ordinateur annonce %1 !"};
    r.findonne = "Fin de la donne : vous %1, l'ordinateur %2.";
    r.pointscamp = "%1 : %2";
    r.pioche = "Pioche : %1";
    r.jouee = "Vous jouez %1.";
    r.bienjoue = "Bien joué : l'Expert aurait joué la même carte.";
    r.prefere = "L'Expert préfère %1 : %2.";
    // The singular has its number written in and no place to fill: it fits exactly one point,
    // while 12 points go through pointsperdus and read "12 points perdus".
    r.pointperdu = "1 point perdu";
    r.pointsperdus = "%1 points perdus";
    r.chances = "Chance de gagner la donne\u00a0: %1\u00a0% au lieu de %2\u00a0%.";
    r.chance = "Chance de gagner la donne\u00a0: %1\u00a0%.";
    r.erreur = "Erreur : %1.";
    r.exact = "Les deux mains sont connues : le verdict est exact.";
    r.attente = "Le verdict de l'Expert arrive…";
    r.nonjuge = "Pas de verdict pour cette carte.";
    r.sanscarte = "Vous n'avez pas joué de carte à ce pli.";
    // The three texts after this one are in lower case and without a full stop, as they are short
    // enough to stand after the dash in %3.
    r.ligne = "Pli %1 : %2 — %3";
    r.lignebien = "bien joué";
    r.ligneattente = "verdict à venir";
    r.ligneerreur = "erreur, %1";
    r.nomtable = "La table du pli";
    r.nomdecisions = "Vos décisions";
    r.cartesde = {"Vos cartes : %1", "Cartes de l'ordinateur : %1"};
    r.jouepar = {"vous jouez %1", "l'ordinateur joue %1"};
    r.retournee = "Carte retournée : %1";
    r.aucune = "aucune";
    r.Debut = "Début";
    r.Precedent = "Précédent";
    r.Suivant = "Suivant";
    r.Fin = "Fin";
    r.Rejouer = "Rejouer cette donne";
    r.Echanger = "Rejouer en échangeant les mains";
    r.Fermer = "Fermer";
    // These four hints name keys in words, so they have to change along with the shortcuts they
    // tell of.
    r.bulleDebut = "Le premier pli (touche Début)";
    r.bullePrecedent = "Le pli précédent (flèche gauche)";
    r.bulleSuivant = "Le pli suivant (flèche droite)";
    r.bulleFin = "Le dernier pli (touche Fin)";
    r.modulemanquant =
        "La fenêtre de revue ne peut pas s'ouvrir : son module\r\n%1\r\n"
        "est absent ou ne peut pas être chargé. Réinstallez le jeu ; la partie continue.";
  } else {
    r.raisons = {"another card should have been played",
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
    // The word order differs from French, but %1 still touches the noun: datout starts with a
    // space and gives "the marriage in trumps was not announced".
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
    r.titre = "Review the deal";
    r.bouton = "Review the deal...";
    r.prepare = "Preparing the review…";
    r.encours = "Decisions reviewed: %1 of %2 · mistakes: %3 · points given up: %4";
    r.resume = "Decisions reviewed: %1 · mistakes: %2 · points given up: %3";
    r.avancement = "Review progress";
    r.etape = "Trick %1 of %2";
    r.entames = {"You lead", "The computer leads"};
    r.gagnes = {", the trick is yours.", ", the trick goes to the computer."};
    r.inacheve = ", the deal ends here.";
    r.echanges = {"You exchange the trump seven.", "The computer exchanges the trump seven."};
    r.annoncesfaites = {"You announce %1: %2 points.", "The computer announces %1: %2 points."};
    r.tarvines = {"You announce %1!", "The computer announces %1!"};
    r.findonne = "End of the deal: you %1, the computer %2.";
    r.pointscamp = "%1: %2";
    r.pioche = "Stock: %1";
    r.jouee = "You play %1.";
    // The judge called Expert in French is the Master in English, here as in prefere and attente;
    // the three have to keep one name.
    r.bienjoue = "Well played: the Master would have played the same card.";
    r.prefere = "The Master prefers %1: %2.";
    r.pointperdu = "1 point given up";
    r.pointsperdus = "%1 points given up";
    // In "%1%" the first sign opens the place and the second is printed, since no digit follows
    // it: 40 and 55 give "40% instead of 55%".
    r.chances = "Chance of winning the deal: %1% instead of %2%.";
    r.chance = "Chance of winning the deal: %1%.";
    r.erreur = "Mistake: %1.";
    r.exact = "Both hands are known: the verdict is exact.";
    r.attente = "The Master's verdict is coming…";
    r.nonjuge = "No verdict for this card.";
    r.sanscarte = "You played no card in this trick.";
    r.ligne = "Trick %1: %2 — %3";
    r.lignebien = "well played";
    r.ligneattente = "verdict to come";
    r.ligneerreur = "mistake, %1";
    r.nomtable = "The trick's table";
    r.nomdecisions = "Your decisions";
    r.cartesde = {"Your cards: %1", "The computer's cards: %1"};
    r.jouepar = {"you play %1", "the computer plays %1"};
    r.retournee = "Turned-up card: %1";
    r.aucune = "none";
    r.Debut = "First";
    r.Precedent = "Previous";
    r.Suivant = "Next";
    r.Fin = "Last";
    r.Rejouer = "Replay this deal";
    r.Echanger = "Replay with the hands swapped";
    r.Fermer = "Close";
    r.bulleDebut = "The first trick (Home key)";
    r.bullePrecedent = "The previous trick (left arrow)";
    r.bulleSuivant = "The next trick (right arrow)";
    r.bulleFin = "The last trick (End key)";
    r.modulemanquant =
        "The review window cannot open: its module\r\n%1\r\n"
        "is missing or cannot be loaded. Reinstall the game; play goes on.";
  }
}

}  // namespace tarvine
