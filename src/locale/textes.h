#pragma once
// Every text the game shows, in the current language: the message tables
// (indexed from 1, index 0 unused), the single texts, and the captions of each
// window as plain data that the windows copy onto their controls.
//
// The lists and option groups of the dialogs follow their controls' indices,
// from 0. Fields with a default value below and no translation are the
// windows' own design texts: they read the same in both languages.

#include <array>
#include <cstdint>
#include <string>

namespace tarvine {

// Main window F_Tarvine: menus, buttons, labels and tooltips.
struct TextesTarvine {
  // Menus ("&" marks the access key).
  std::string M_Jeu, M_Debut, M_Quitter;
  std::string M_Options, M_Niveaux, M_Musique, M_reinitscores;
  // The Zoom submenu of Options: larger, smaller, normal size, full screen.
  std::string M_Zoom, M_Zoomplus, M_Zoommoins, M_Zoomun, M_Pleinecran;
  std::string aide, regle, commentjouer, apropos;
  // The hint: its menu entry, the caption's start, and the reasons the
  // Expert gives, by expert::Raison.
  std::string conseil, debutconseil;
  std::array<std::string, 12> raisonsconseil{};

  std::string auseptmessage;  // label inside CAtout during the seven pause
  std::string annulesept;     // its button
  std::string Label3;         // over the stock
  std::string Label2;         // over the two deal scores
  std::string Command3, Command4, Command1, Command2;
  std::string annonc2;  // how to select announcement cards, double-click mode
  std::string annonc1;  // the same, right-button mode

  // Design caption, replaced at start-up by messagespartie[9].
  std::string titre = "La Tarvine";

  // Tooltips, the same in both languages.
  struct Bulles {
    std::string at = "La couleur de l'atout";
    std::string CAtout = "Le talon (carte que vous pouvez échanger contre le 7)";
    std::string Pioche = "Le nombre de cartes restant dans la pioche";
    std::string cartejoueur = "zone de dépot de la carte";
    std::string Command3 = "Permet d'effectuer une annonce en cours de partie";
    std::string Command4 = "Affiche les scores";
    std::string Command1 = "L'ensemble de vos plis";
    std::string Command2 = "Le dernier pli de l'adversaire";
    std::string Scorevous = "votre score";
    std::string Scorelui = "le score de votre adversaire";
    bool operator==(const Bulles&) const = default;
  } bulles;

  bool operator==(const TextesTarvine&) const = default;
};

// New-match dialog F_Début2.
struct TextesDebut {
  std::string Frame1, Frame2;
  std::array<std::string, 3> O_nbparties{};  // 1, 3, 5 games a set
  std::array<std::string, 3> O_nbmanches{};  // 1, 2, 3 sets a match
  std::string Command1, Command2, Command3;
  bool operator==(const TextesDebut&) const = default;
};

// Options dialog F_Niveaux.
struct TextesNiveaux {
  std::string titre;
  std::string Frame1, Frame2, Frame4;
  std::array<std::string, 4> Option1{};  // the four levels
  std::string triauto, bdroit, doubleclique, animcartes, auseptoption, optcinquante;
  std::string Label3, Label4, Label5, Label6, auseptattentelabel;
  std::string Annuler;
  std::array<std::string, 5> listemusique{};
  std::array<std::string, 6> listefondjeu{};
  std::array<std::string, 4> listefondcarte{};

  // Design texts, the same in both languages.
  std::string Frame3 = "Options de contrôle";
  std::string OK = "OK";
  std::string Label7 = "10 s";  // top end of the seven-pause slider
  std::string Label8 = "o";     // with Label10, the infinity sign at its bottom end
  std::string Label10 = "o";
  std::string Label2 = "1 s";  // ends of the trick-pause slider
  std::string Label1 = "6 s";
  std::string bullelistemusique = "Choisissez votre musique";
  std::string bullelistefondjeu = "Choisissez votre fond de jeu";
  std::string bullelistefondcarte = "Choisissez votre fond de jeu";

  bool operator==(const TextesNiveaux&) const = default;
};

// Score sheet F_Score.
struct TextesScore {
  std::string titre;
  std::string Label2, Label20;  // "You" column heads
  std::string Label6, Label16;  // "Computer" column heads
  std::string Label7;
  std::string Label3, Label4, Label5;
  std::string Label1;
  std::string Label19, Label18, Label8, Label17;
  std::string Command1 = "OK";  // design text
  bool operator==(const TextesScore&) const = default;
};

// Window of the player's tricks F_mesplis.
struct TextesMesplis {
  std::string titre;
  bool operator==(const TextesMesplis&) const = default;
};

// Window of the computer's last trick F_sonpli.
struct TextesSonpli {
  std::string titre;
  std::string Command1 = "OK";  // design text
  bool operator==(const TextesSonpli&) const = default;
};

// Help window frmaide (it sets its caption and label again from textesaide
// each time it becomes active).
struct TextesAide {
  std::string titre;
  std::string regle;
  std::string CancelButton;
  bool operator==(const TextesAide&) const = default;
};

struct Textes {
  // A new set of texts is French, ready to show.
  Textes();

  int16_t langue = 0;  // 0 French, 1 English

  std::array<std::string, 5> nomscouleurs{};  // by suit letter C, H, P, T
  std::array<std::string, 3> messagesplis{};
  std::array<std::string, 4> messagesdepart{};
  std::array<std::string, 18> messagesannonces{};
  std::array<std::string, 17> messagespartie{};
  // Titles of the two help views, then their documents' file names, relative
  // to the game directory.
  std::array<std::string, 5> textesaide{};

  std::string motatout;       // the word on the trump label
  std::string erreurregle;    // rules document missing
  std::string erreurdos;      // card back missing
  std::string suffixefigure;  // before ".jpg" in the pictures of Jacks, Queens and Kings
  // The settings file cannot be written: this, then the file's name and why.
  std::string erreuricf;
  // Why a file cannot be written: permission refused, a disk that cannot be
  // written to, a full disk, a name that is not a file.
  std::array<std::string, 4> raisonsfichier{};

  TextesTarvine fenetreprincipale;
  TextesDebut fenetredebut;
  TextesNiveaux fenetreniveaux;
  TextesScore fenetrescore;
  TextesMesplis fenetremesplis;
  TextesSonpli fenetresonpli;
  TextesAide fenetreaide;

  bool operator==(const Textes&) const = default;
};

}  // namespace tarvine
