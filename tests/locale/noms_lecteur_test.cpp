// What a screen reader is told of the cards and places of the table.
#include "locale/noms_lecteur.h"

#include <gtest/gtest.h>

#include "locale/langue.h"
#include "support/faux.h"

namespace tarvine {
namespace {

using test::Table;

// One picture file and the words expected for it in each language; two empty strings mean the name
// is not read as a card.
struct CasImage {
  const char* fichier;
  const char* francais;
  const char* anglais;
};

TEST(NomsLecteur, APictureSaysItsCardInEachLanguage) {
  // A name is read as value, suit, an optional single E, then .jpg, after any folder is dropped:
  // "/jeu/5TE.jpg" gives the queen of clubs. A bare 0 or 3 is a face-down card, but a bare 4, a
  // value of 9, a suit X or a second E gives no text.
  const CasImage cas[] = {
      {"4P.jpg", "Valet de Pique", "Jack of Spades"},
      {"4PE.jpg", "Valet de Pique", "Jack of Spades"},  // an English face, kept after a switch
      {"8H.jpg", "As de Coeur", "Ace of Hearts"},
      {"1T.jpg", "Sept de Trèfle", "Seven of Clubs"},
      {"7C.jpg", "Dix de Carreau", "Ten of Diamonds"},
      {"/jeu/5TE.jpg", "Dame de Trèfle", "Queen of Clubs"},
      {"0.jpg", "carte cachée", "face-down card"},
      {"3.jpg", "carte cachée", "face-down card"},
      {"", "", ""},
      {"4.jpg", "", ""},
      {"9C.jpg", "", ""},
      {"4X.jpg", "", ""},
      {"4PEE.jpg", "", ""},
      {"fondjeu1.jpg", "", ""},
      {".jpg", "", ""},
  };
  Textes fr, en;
  chargelangue(fr, FRANCAIS);
  chargelangue(en, ANGLAIS);
  for (const auto& c : cas) {
    // The words follow the language of the texts, not the face: 4PE.jpg is still "Valet de Pique"
    // in French.
    EXPECT_EQ(nomimagelu(fr, c.fichier), c.francais) << c.fichier;
    EXPECT_EQ(nomimagelu(en, c.fichier), c.anglais) << c.fichier;
  }
}

TEST(NomsLecteur, ThePlacesSayWhatTheyShow) {
  Table t;
  Jeu& j = t.jeu;
  chargelangue(j, FRANCAIS);
  // The same table that nomlieulu reads through j, so pictures and labels set here by hand are
  // enough and no deal is needed.
  ModeleTable& m = j.table;
  m.images[L_CAtout] = {"6C.jpg", true, 0, 0};
  m.images[L_carteordi] = {"8P.jpg", true, 0, 0};
  m.images[L_cartejoueur] = {"", true, 0, 0};
  m.images[lieujeu(2)] = {"5H.jpg", true, 0, 0};
  m.images[lieujeu(3)] = {"5T.jpg", false, 0, 0};  // played: hidden
  m.libelles[E_Pioche].texte = "12";
  m.libelles[E_Scorevous].texte = "34";
  m.libelles[E_Scorelui].texte = "0";
  EXPECT_EQ(nomlieulu(j, L_CAtout), "Talon : Roi de Carreau");
  EXPECT_EQ(nomlieulu(j, L_carteordi), "Carte de l'ordinateur : As de Pique");
  // A visible place without a picture is announced as an empty drop zone, whereas a hidden one
  // says nothing.
  EXPECT_EQ(nomlieulu(j, L_cartejoueur), "Zone de dépôt de votre carte, vide");
  EXPECT_EQ(nomlieulu(j, lieujeu(2)), "Dame de Coeur");
  // The file is still 5T.jpg, so the visible flag alone has to silence the place.
  EXPECT_EQ(nomlieulu(j, lieujeu(3)), "");
  // The stock has no picture set here; its count comes from the E_Pioche label.
  EXPECT_EQ(nomlieulu(j, L_Tas), "Pioche : 12 cartes");
  EXPECT_EQ(nometiquettelue(j, E_Scorevous), "Vos points : 34");
  EXPECT_EQ(nometiquettelue(j, E_Scorelui), "Points de l'ordinateur : 0");
  // One past the last place, and below the first label on the next line: an index out of range
  // gives an empty text.
  EXPECT_EQ(nomlieulu(j, NB_LIEUX), "");
  EXPECT_EQ(nometiquettelue(j, -1), "");

  // A card raised for a declaration says so.
  j.modeannonce = -1;
  // Selection slot 2 goes with lieujeu(2), which shows 5H.jpg; -1 is the value for a raised card.
  j.selectionannonce[2] = -1;
  EXPECT_EQ(nomlieulu(j, lieujeu(2)), "Dame de Coeur, levée pour l'annonce");

  // The stock's count, to the last card.
  for (const auto& [texte, nom] : {std::pair{"1", "Stock: 1 card"},
                                   {"0", "Stock empty"},
                                   {"", "Stock empty"},
                                   {"21", "Stock: 21 cards"}}) {
    chargelangue(j, ANGLAIS);
    m.libelles[E_Pioche].texte = texte;
    // "1" takes the singular, and a blank label reads like "0", so a count is never announced
    // without its number.
    EXPECT_EQ(nomlieulu(j, L_Tas), nom) << texte;
  }
  // The picture set at the start is now named in English without being redrawn.
  EXPECT_EQ(nomlieulu(j, L_carteordi), "Computer's card: Ace of Spades");
}

TEST(NomsLecteur, TheSevenPauseCountsDownInWords) {
  Table t;
  Jeu& j = t.jeu;
  struct Cas {
    const char* texte;
    const char* francais;
    const char* anglais;
  };
  // The label holds bare digits and the sentence is built around them: 1 takes the singular and 0
  // has a sentence of its own.
  const Cas cas[] = {
      {"14", "Encore 14 secondes pour échanger le sept d'atout",
       "14 seconds left to exchange the trump seven"},
      {"2", "Encore 2 secondes pour échanger le sept d'atout",
       "2 seconds left to exchange the trump seven"},
      {"1", "Encore 1 seconde pour échanger le sept d'atout",
       "1 second left to exchange the trump seven"},
      {"0", "Plus de temps pour échanger le sept d'atout",
       "No time left to exchange the trump seven"},
      {"", "", ""},  // an endless pause shows no countdown
  };
  for (const Cas& c : cas) {
    j.table.libelles[E_ausepttiming].texte = c.texte;
    chargelangue(j, FRANCAIS);
    EXPECT_EQ(nometiquettelue(j, E_ausepttiming), c.francais) << c.texte;
    chargelangue(j, ANGLAIS);
    EXPECT_EQ(nometiquettelue(j, E_ausepttiming), c.anglais) << c.texte;
  }
  // The message says what the pause is for and which keys answer it.
  EXPECT_EQ(nometiquettelue(j, E_auseptmessage), j.lecteur.septalerte);
  // Relies on the loop having left English loaded, as the hint is looked for in its English
  // wording.
  EXPECT_NE(j.lecteur.septalerte.find("(E key)"), std::string::npos);
}

TEST(NomsLecteur, ListsAndScoreSheetNumbersSayTheirLabels) {
  Textes fr, en;
  chargelangue(fr, FRANCAIS);
  chargelangue(en, ANGLAIS);
  // A label's trailing colon and its padding go; the choice follows.
  EXPECT_EQ(nomlistelu(fr, "Choix de la Musique :", "Musique 2"),
            "Choix de la Musique : Musique 2");
  // A label without a colon gets one, so both forms read alike.
  EXPECT_EQ(nomlistelu(fr, "Choix du dos des cartes", "Moyen-age"),
            "Choix du dos des cartes : Moyen-age");
  // French keeps a space before the colon and English does not, so "Game Skins :" becomes "Game
  // Skins:".
  EXPECT_EQ(nomlistelu(en, "Game Skins :", "Wood skin"), "Game Skins: Wood skin");
  // The separator stays even when both label and choice are empty.
  EXPECT_EQ(nomlistelu(en, "", ""), ": ");
  // The spaces that line a row up on screen are read as one.
  EXPECT_EQ(nomcaselu(fr, "Nombre de parties  (manche en cours)", "Sur", "3"),
            "Nombre de parties (manche en cours), Sur : 3");
  // The seven spaces shrink to one inside the label, while the column name is added after a comma.
  EXPECT_EQ(nomcaselu(en, "Number of Games       (set in progress)", "Comp.", "0"),
            "Number of Games (set in progress), Comp.: 0");
  // Spaces at both ends of the label go, and the value's minus sign is kept.
  EXPECT_EQ(nomcaselu(fr, " Meilleur score ", "Vous", "-5"), "Meilleur score, Vous : -5");
}

}  // namespace
}  // namespace tarvine
