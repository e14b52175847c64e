/*
 * Checks the interface texts: loading a language into a Textes, switching between the two, the key
 * rule that asks for a switch, and what a game shows afterwards. Expected texts mostly come from
 * en(), which loads a language into a new set, and whole sets are compared with ==. The tests on
 * test::Table use its game as a Textes too, and check that a switch reaches labels already on
 * display. Each test builds its own texts or table, so their order does not matter.
 */
#include "locale/langue.h"

#include <gtest/gtest.h>

#include <climits>

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/modele_table.h"
#include "settings/options.h"
#include "support/faux.h"

namespace tarvine {
namespace {

using test::C;
using test::Table;

// Pass FRANCAIS or ANGLAIS only: chargelangue ignores any other value, and the caller would
// silently get the French defaults.
Textes en(int16_t langue) {
  Textes t;
  chargelangue(t, langue);
  return t;
}

// Every entry of every table is filled, index 0 stays empty.
template <size_t N>
void tablepleine(const std::array<std::string, N>& table, const char* nom) {
  EXPECT_EQ(table[0], "") << nom;
  // EXPECT lets the loop go on after a failure, so one run names every empty entry by table and
  // index.
  for (size_t i = 1; i < N; ++i) EXPECT_NE(table[i], "") << nom << " " << i;
}

TEST(Langue, ANewSetOfTextsIsFrench) {
  const Textes t;
  EXPECT_EQ(t.langue, 0);
  EXPECT_EQ(t.motatout, "Atout");
  EXPECT_EQ(t.suffixefigure, "");
  EXPECT_EQ(t.fenetreprincipale.M_Debut, "&Nouveau Jeu");
  // The defaults and the loaded French texts must stay in step; a default that differs from what
  // chargelangue writes fails here.
  EXPECT_EQ(t, en(FRANCAIS));
}

TEST(Langue, EveryTableIsFilledInBothLanguages) {
  for (int16_t l : {FRANCAIS, ANGLAIS}) {
    SCOPED_TRACE(l);
    const Textes t = en(l);
    tablepleine(t.nomscouleurs, "nomscouleurs");
    tablepleine(t.messagesplis, "messagesplis");
    tablepleine(t.messagesdepart, "messagesdepart");
    tablepleine(t.messagesannonces, "messagesannonces");
    tablepleine(t.messagespartie, "messagespartie");
    tablepleine(t.textesaide, "textesaide");
    EXPECT_NE(t.erreurregle, "");
    EXPECT_NE(t.erreurdos, "");
    EXPECT_NE(t.erreuricf, "");
    // Unlike the tables above, this one has no reserved entry, so index 0 must be filled as well.
    for (const std::string& r : t.raisonsfichier) EXPECT_NE(r, "");
  }
}

TEST(Langue, SwitchingTwiceRestoresEveryText) {
  for (int16_t depart : {FRANCAIS, ANGLAIS}) {
    const Textes avant = en(depart);
    Textes t = avant;
    basculelangue(t);
    // A switch that did nothing would also pass the last comparison, so the language, one word and
    // one window's texts must first differ.
    EXPECT_NE(t.langue, depart);
    EXPECT_NE(t.motatout, avant.motatout);
    EXPECT_NE(t.fenetreniveaux, avant.fenetreniveaux);
    basculelangue(t);
    EXPECT_EQ(t, avant);
  }
}

TEST(Langue, EnglishChangesTheFileSuffixOfCourtCards) {
  Table t;
  chargelangue(t.jeu, ANGLAIS);
  EXPECT_EQ(t.jeu.suffixefigure, "E");
  // The suffix goes between the card's code and the extension, and only for court cards: 5T
  // becomes 5TE.jpg, while the ace 8P stays 8P.jpg.
  EXPECT_EQ(fichiercarte(t.jeu, C("5T")), "5TE.jpg");
  EXPECT_EQ(fichiercarte(t.jeu, C("8P")), "8P.jpg");
  // Going back on the same game must clear the suffix; a leftover "E" would still give 5TE.jpg.
  chargelangue(t.jeu, FRANCAIS);
  EXPECT_EQ(fichiercarte(t.jeu, C("5T")), "5T.jpg");
}

TEST(Langue, AnyOtherLanguageChangesNothing) {
  for (int16_t autre : {int16_t{-1}, int16_t{2}, int16_t{76}, int16_t{SHRT_MIN}}) {
    SCOPED_TRACE(autre);
    // Starting from English makes a fallback to French visible, which a default set would hide.
    Textes t = en(ANGLAIS);
    chargelangue(t, autre);
    EXPECT_EQ(t, en(ANGLAIS));

    Table table;
    // A label set by hand shows whether a refused language still touches the table.
    metlibelle(table.jeu, E_at, "Atout Coeur");
    chargelangue(table.jeu, autre);
    // The cast compares the texts alone, leaving out the rest of the game's state.
    EXPECT_EQ(static_cast<const Textes&>(table.jeu), Textes{});
    EXPECT_EQ(table.jeu.table.libelles[E_at].texte, "Atout Coeur");
  }
}

TEST(Langue, SwitchFromAnUnknownLanguageGoesToFrench) {
  Textes t = en(ANGLAIS);
  // Only the number is changed and the texts stay English, so the switch has to load the whole
  // French set, not just reset langue.
  t.langue = 7;
  basculelangue(t);
  EXPECT_EQ(t, Textes{});
}

TEST(Langue, MusicListNumbersItsEntriesAndMarksThePersonalPiece) {
  // The array type fixes the length too: with a sixth entry in the list, the comparison would not
  // compile.
  const std::array<std::string, 5> francais{"Musique 1", "Musique 2", "Musique 3", "Musique 4",
                                            "Musique 5 (.wav perso)"};
  const std::array<std::string, 5> anglais{"Music 1", "Music 2", "Music 3", "Music 4",
                                           "Music 5 (personal .wav)"};
  EXPECT_EQ(en(FRANCAIS).fenetreniveaux.listemusique, francais);
  EXPECT_EQ(en(ANGLAIS).fenetreniveaux.listemusique, anglais);
}

TEST(Langue, KeyRule) {
  struct Cas {
    int code;
    bool ctrl, alt, shift, bascule;
  };
  // Ctrl and Alt must both be down with code 76, and Shift makes no difference. Codes 75, 77 and
  // 108 are refused even with both keys held.
  const Cas cas[] = {
      {76, true, true, false, true},    {76, true, true, true, true},
      {76, true, false, false, false},  {76, false, true, false, false},
      {76, true, false, true, false},   {76, false, true, true, false},
      {76, false, false, false, false}, {75, true, true, false, false},
      {77, true, true, false, false},   {108, true, true, false, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(touchelangue(c.code, c.ctrl, c.alt, c.shift), c.bascule)
        << c.code << " ctrl " << c.ctrl << " alt " << c.alt << " shift " << c.shift;
}

TEST(Langue, SwitchShowsTheTrumpWordAloneUntilTheNextDeal) {
  Table t;
  nouvelledonne(t.jeu);
  // Entry 0 of nomscouleurs is the empty one, so the suit's index is moved up by one.
  const int suit = indexcouleur(t.jeu.talon.couleur) + 1;
  ASSERT_EQ(t.jeu.table.libelles[E_at].texte, "Atout " + t.jeu.nomscouleurs[suit]);
  basculelangue(t.jeu);
  // The suit is dropped, not translated: "Atout Coeur", for example, becomes plain "Trump".
  EXPECT_EQ(t.jeu.table.libelles[E_at].texte, "Trump");
  nouvelledonne(t.jeu);
  // Searching from position 0 backwards can only match at the start, so this is a prefix test. The
  // new deal's suit is not known here, and the space after the word shows that one follows.
  EXPECT_EQ(t.jeu.table.libelles[E_at].texte.rfind("Trump ", 0), 0u);
}

TEST(Langue, NextMessageIsShownInTheNewLanguage) {
  Table t;
  quicommence(t.jeu, 0);
  EXPECT_EQ(t.ihm.boites.back().titre, "Qui commence ?");
  basculelangue(t.jeu);
  quicommence(t.jeu, 0);
  // back() is the latest box, so this also fails if the second call shows none.
  EXPECT_EQ(t.ihm.boites.back().titre, "Who begins ?");
  EXPECT_EQ(t.jeu.messagespartie[PARTIE_TITRE], "La tarvine v1.84 !");
}

// The labels that carry the window's own captions and the options dialog's
// words are in the game's state, in the current language, before and after a
// switch: no window has to feed them back.
TEST(Langue, SwitchRenewsTheCaptionsTheGameShows) {
  Table t;
  t.jeu.donneencours = -1;
  // The longest time counts as no limit, so options.result holds a sentence to translate instead
  // of a number of seconds.
  reglesept(t.jeu, TPSSEPT_MAX);
  annoncejoueur(t.jeu);  // the announcement instructions come up
  debutpausesept(t.jeu);
  // Reads the label again at each call, so the loop sees the text as it is after the switch.
  const auto libelle = [&t](int e) { return t.jeu.table.libelles[e].texte; };
  for (int16_t langue : {FRANCAIS, ANGLAIS, FRANCAIS}) {
    // The first pass makes no switch and checks the captions as first shown; the next two go to
    // English and back.
    if (langue != t.jeu.langue) basculelangue(t.jeu);
    const Textes attendu = en(langue);
    EXPECT_EQ(libelle(E_annonc1), attendu.fenetreprincipale.annonc1) << langue;
    EXPECT_EQ(libelle(E_annonc2), attendu.fenetreprincipale.annonc2) << langue;
    EXPECT_EQ(libelle(E_auseptmessage), attendu.fenetreprincipale.auseptmessage) << langue;
    EXPECT_EQ(t.jeu.options.result, attendu.messagesannonces[ANNONCE_SANSLIMITE]) << langue;
  }
  reglesept(t.jeu, 15);
  // The loop ended in French, so this goes to English; a result in seconds reads the same in both.
  basculelangue(t.jeu);
  EXPECT_EQ(t.jeu.options.result, "=15 s");
}

// Texts whose spacing, inner quotes or line breaks are easy to get wrong.
TEST(Langue, TextsWithSpacesQuotesAndLineBreaks) {
  const Textes fr = en(FRANCAIS), an = en(ANGLAIS);
  // Long runs of spaces are built by count, 10 in the French Label2 and 9 in the English one, so
  // that a lost space is easy to spot.
  const std::pair<std::string, std::string> cas[] = {
      {fr.messagesannonces[ANNONCE_REFUSEE],
       "Votre Annonce n'est pas valable\r\n ou a déjà été annoncée !"},
      {an.messagesannonces[ANNONCE_HABILLAGEABSENT],
       "The selected skin has not been found !\r\nIf you have selected the custom skin,\r\n"
       "ensure that you put the fondjeu6.jpg file\r\ninto Tarvine directory (read \"how to "
       "play\")"},
      {fr.messagesannonces[ANNONCE_SANSLIMITE], "= Infini (Appuyer sur \"Terminer\")"},
      {an.messagespartie[PARTIE_NOUVELLE],
       "All games already played in the current match will be lost;\r\n Do you really want to "
       "begin a new match ?"},
      {fr.fenetreprincipale.Label2, "Vous" + std::string(10, ' ') + "Lui "},
      {an.fenetreprincipale.Label2, "   You" + std::string(9, ' ') + "Comp. "},
      {an.fenetreprincipale.annonc2,
       "Select cards of declaration  in your hand  by dbl-clicking with the left button of the "
       "mouse and click again on \"Declaration\" button"},
      {fr.fenetreprincipale.annonc1,
       "Sélectionnez les cartes de votre annonce à l'aide du bouton droit de la souris puis  "
       "appuyez sur \"Annoncer...\""},
      {an.fenetrescore.Label4, "Number of Games" + std::string(7, ' ') + "(set in progress)"},
      {fr.fenetresonpli.titre, " Dernier pli adverse"},
      {an.fenetreniveaux.auseptoption, "Activate Option \"Seven\""},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(texte, attendu);
}

TEST(Langue, DefaultCaptionsStayTheSameInBothLanguages) {
  const Textes fr = en(FRANCAIS), an = en(ANGLAIS);
  EXPECT_EQ(an.fenetreprincipale.bulles, fr.fenetreprincipale.bulles);
  // This caption stays French in the English set, and the test holds it to that.
  EXPECT_EQ(an.fenetreniveaux.Frame3, "Options de contrôle");
  EXPECT_EQ(an.fenetreniveaux.OK, "OK");
  EXPECT_EQ(an.fenetresonpli.Command1, "OK");
}

}  // namespace
}  // namespace tarvine
