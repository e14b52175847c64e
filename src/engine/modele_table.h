#pragma once
// The table as plain data: every picture and label of the main window that the
// game changes. The core writes it; the window draws it; tests read it.

#include <array>
#include <string>

namespace tarvine {

// Picture places of the table.
enum Lieu : int {
  L_CAtout = 0,
  L_Tas,
  L_carteordi,
  L_cartejoueur,
  L_aquilepli0,
  L_aquilepli1,
  L_Jeu0,  // .. L_Jeu0 + 4: the player's hand
  L_Computer0 = L_Jeu0 + 5,  // .. L_Computer0 + 4: the computer's hand
  NB_LIEUX = L_Computer0 + 5
};

constexpr int lieujeu(int i) { return L_Jeu0 + i; }
constexpr int lieucomputer(int i) { return L_Computer0 + i; }

// Labels of the table whose text or visibility the game changes.
enum Etiquette : int {
  E_at = 0,
  E_Pioche,
  E_Scorevous,
  E_Scorelui,
  E_annonc1,
  E_annonc2,
  E_auseptmessage,
  E_ausepttiming,
  NB_ETIQUETTES
};

// Vertical places in twips (fractions: the window's vertical unit is 1.176 twips).
constexpr double HAUT_MAIN = 3763;
constexpr double HAUT_SELECTION = 3528;
constexpr double HAUT_REPOS_PLI = 235.2;

struct Image {
  std::string fichier;  // file shown, "" when cleared
  bool visible = true;
  double haut = 0;  // top, in twips
  int ordre = 0;    // stacking: higher is drawn above
};

struct Libelle {
  std::string texte;
  bool visible = true;
};

struct ModeleTable {
  std::array<Image, NB_LIEUX> images = defaut();
  std::array<Libelle, NB_ETIQUETTES> libelles{};
  bool timer3actif = false;    // the "Au Sept !" countdown runs
  bool annulesept = false;     // its button inside CAtout is shown
  int ordremax = 0;            // last stacking number handed out

  // Brings a picture to the front.
  void devant(int lieu) { images[lieu].ordre = ++ordremax; }

  static std::array<Image, NB_LIEUX> defaut();
};

}  // namespace tarvine
