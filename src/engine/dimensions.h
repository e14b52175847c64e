#pragma once
// The sizes and places of the game's windows and cards, in twips (1440 an
// inch). Vertical places are multiples of the window's vertical unit, 1.176
// twips, hence their fractions.

namespace tarvine {

// A card picture.
inline constexpr double LARGEUR_CARTE = 1625;
inline constexpr double HAUTEUR_CARTE = 2434;

// The main window's table (under the menu bar): its full width, which is also
// its width until the game starts, and its height; then the width the game
// gives it.
inline constexpr double LARGEUR_TABLE = 10020;
inline constexpr double HAUTEUR_TABLE = 6690;
inline constexpr double LARGEUR_JEU = 9000;

// Tops of the player's hand cards, at rest and selected for an announcement.
inline constexpr double HAUT_MAIN = 3763;
inline constexpr double HAUT_SELECTION = 3528;

// The collected trick: two backs, ECART_DOS apart, rest at HAUT_REPOS_PLI and
// slide down to the player by PAS_BAS a tick until FIN_BAS, or up to the
// computer by PAS_HAUT until FIN_HAUT.
inline constexpr double HAUT_REPOS_PLI = 235.2;
inline constexpr double ECART_DOS = 235.2;
inline constexpr double PAS_BAS = 705.6;
inline constexpr double FIN_BAS = 6350.4;
inline constexpr double PAS_HAUT = 470.4;
inline constexpr double FIN_HAUT = -2587.2;

// Window of the player's tricks: cards in columns ECART_COLONNES apart, two
// to a column ECART_RANGEES apart, the last column shown whole; tall enough
// for the whole of the lower card.
inline constexpr double ECART_COLONNES = 360;
inline constexpr double ECART_RANGEES = 960;
inline constexpr double HAUTEUR_MESPLIS = ECART_RANGEES + HAUTEUR_CARTE;

// Window of the computer's announced cards: each card but the last shows a
// band this wide.
inline constexpr double LARGEUR_BANDE = 360;

}  // namespace tarvine
