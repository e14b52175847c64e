#pragma once
// The table as plain data: every picture and label of the main window that the
// game changes. The core writes it; the window draws it; tests read it.

#include <array>
#include <cstdint>
#include <string>

#include "engine/dimensions.h"

namespace tarvine {

// Picture places of the table.
enum Lieu : int {
  L_CAtout = 0,
  L_Tas,
  L_carteordi,
  L_cartejoueur,
  L_aquilepli0,
  L_aquilepli1,
  L_Jeu0,                    // .. L_Jeu0 + 4: the player's hand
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

// Colours of the table's elements, RGB as 0xRRGGBB. The defaults below are
// the table's own colours, shown until a skin is applied and kept by a skin
// without a colour scheme; each skin then sets its own.
struct Couleurs {
  uint32_t Shape2 = 0xC0FFC0;      // border of the score panel
  uint32_t Shape2fond = 0x00FF00;  // its filling
  uint32_t Line1 = 0xC0FFC0;       // the line between the two scores
  uint32_t at = 0xFFFF80;          // texts of the labels
  uint32_t Label3 = 0xFFFF80;
  uint32_t Pioche = 0xFF0000;
  uint32_t Label2 = 0xFFFFC0;
  uint32_t Scorevous = 0xFF0000;
  uint32_t Scorelui = 0xFF0000;
  uint32_t cartejoueur = 0x008000;  // backgrounds of the trick places
  uint32_t carteordi = 0x004000;
  uint32_t annonc1fond = 0x004000, annonc1texte = 0xFFFF80;
  uint32_t annonc2fond = 0xFFFFC0, annonc2texte = 0x004000;
  uint32_t cadredebut = 0x00C000;  // the frame shape of the new-match dialog
  bool operator==(const Couleurs&) const = default;
};

// The look of the table: the skin's picture and the colours that go with it.
struct Habillage {
  std::string fond;  // the window's background picture, "" before any skin
  Couleurs couleurs;
};

struct ModeleTable {
  std::string titre;               // the main window's caption
  double largeur = LARGEUR_TABLE;  // the main window's width, in twips
  bool musiquecochee = false;      // the check mark of the menu entry M_Musique
  bool mainglissable = true;       // the player's hand cards can be dragged
  Habillage habillage;

  std::array<Image, NB_LIEUX> images = defaut();
  std::array<Libelle, NB_ETIQUETTES> libelles = libellesdefaut();
  bool timer3actif = false;  // the "Au Sept !" countdown runs
  bool annulesept = false;   // its button inside CAtout is shown
  int ordremax = 0;          // last stacking number handed out

  // Brings a picture to the front.
  void devant(int lieu) { images[lieu].ordre = ++ordremax; }

  static std::array<Image, NB_LIEUX> defaut();
  static std::array<Libelle, NB_ETIQUETTES> libellesdefaut();
};

}  // namespace tarvine
