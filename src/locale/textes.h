#pragma once
// Every text the game shows, in the current language: the message tables
// (indexed from 1, index 0 unused), the single texts, and the captions of each
// window as plain data that the windows copy onto their controls.
//
// The lists and option groups of the dialogs follow their controls' indices,
// from 0. Fields with a default value below and no translation are the
// windows' default captions: they read the same in both languages.

#include <array>
#include <cstdint>
#include <string>

namespace tarvine {

// Main window F_Tarvine: menus, buttons, labels and tooltips.
struct TextesTarvine {
  // Menus ("&" marks the access key).
  std::string M_Jeu, M_Debut, M_Quitter;
  // The last deal of the run played again, as it was or with the hands swapped.
  std::string M_Rejouer, M_Rejouerechange;
  std::string M_Options, M_Niveaux, M_Musique, M_reinitscores;
  // The Zoom submenu of Options: larger, smaller, normal size, full screen.
  std::string M_Zoom, M_Zoomplus, M_Zoommoins, M_Zoomun, M_Pleinecran;
  std::string aide, regle, commentjouer, apropos;
  // The hint: its menu entry, the caption's start, and the reasons the
  // Expert gives, by expert::Raison.
  std::string conseil, debutconseil;
  std::array<std::string, 13> raisonsconseil{};
  // The hint's whole action: the exchange, "annoncez %1", "jouez %1", the
  // word before the last step and between two combinations; the article
  // before a card's name, by rank 1..8; the combinations' names ("%1" the
  // suit): mariage, tierce, quarteron, quinte, tarvine.
  std::string echangeconseil, annonceconseil, joueconseil, puisconseil, etconseil;
  std::array<std::string, 9> articlesconseil{};
  std::array<std::string, 5> annoncesconseil{};

  std::string auseptmessage;  // label inside CAtout during the seven pause
  std::string annulesept;     // its button
  std::string Label3;         // over the stock
  std::string Label2;         // over the two deal scores
  std::string Command3, Command4, Command1, Command2;
  std::string annonc2;  // how to select announcement cards, double-click mode
  std::string annonc1;  // the same, right-button mode
  // The same, in annonc2's place, when the selection was started from the
  // keyboard.
  std::string annonclavier;

  // Default caption, until start-up puts messagespartie[PARTIE_TITRE] in the title bar.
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

  // Default captions, the same in both languages.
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
  std::string Command1 = "OK";  // default caption, in both languages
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
  std::string Command1 = "OK";  // default caption, in both languages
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

// Indices of the message tables of Textes, from 1 (index 0 is unused).

// messagesplis: the trick viewers with nothing to show.
enum MessagePlis : int { PLIS_AUCUNJOUEUR = 1, PLIS_AUCUNORDI, NB_MESSAGESPLIS };

// messagesdepart: who leads the first trick, and the box's title.
enum MessageDepart : int { DEPART_JOUEUR = 1, DEPART_ORDI, DEPART_TITRE, NB_MESSAGESDEPART };

// messagesannonces: announcements and the boxes of the deal.
enum MessageAnnonce : int {
  ANNONCE_MARIAGE = 1,      // the player's mariage, tierce, quarteron:
  ANNONCE_TIERCE,           // followed by the points
  ANNONCE_QUARTERON,        //
  ANNONCE_TARVINE,          // the player's tarvine
  ANNONCE_QUINTE,           // the player's quinte, 50 points
  ANNONCE_REFUSEE,          // not valid or already announced
  ANNONCE_TARVINEBATTUE,    // the computer holds the trump tarvine
  ANNONCE_TITREQUINTE,      // title of the window of the computer's quinte
  ANNONCE_TARVINEORDI,      // title of the window of the computer's tarvine
  ANNONCE_TARVINEVUE,       // the computer saw the player's trump tarvine
  ANNONCE_ECHANGEORDI,      // the computer exchanges the trump seven
  ANNONCE_HABILLAGEABSENT,  // the chosen skin's picture is missing
  ANNONCE_TITREERREUR,      // title of the error boxes
  ANNONCE_CARTEREFUSEE,     // a card that the follow rule forbids
  ANNONCE_SANSLIMITE,       // the options dialog's seven pause with no limit
  ANNONCE_QUINTEAPRES,      // with the quinte variant, the computer learns it after the trick
  ANNONCE_QUINTEORDIAPRES,  // with the quinte variant, the computer's quinte is shown after it
  NB_MESSAGESANNONCES
};

// messagespartie: the end of a game, set or match, the match's questions and
// the score sheet.
enum MessagePartie : int {
  PARTIE_PERDU = 1,      // "You lost " ...
  PARTIE_NUL,            // a draw
  PARTIE_GAGNE,          // "You won " ...
  PARTIE_PARTIE,         // ... the game, the set, the match
  PARTIE_MANCHE,         //
  PARTIE_MATCH,          //
  PARTIE_CONTINUER,      // go on with the match?
  PARTIE_REJOUER,        // play another match?
  PARTIE_TITRE,          // the main window's caption, and the title of some boxes
  PARTIE_QUITTER,        // quit? and its title
  PARTIE_TITREQUITTER,   //
  PARTIE_NOUVELLE,       // a new match loses the one under way? and its title
  PARTIE_TITRENOUVELLE,  //
  PARTIE_FEUILLE,        // the score sheet's heading
  PARTIE_EFFACERSTATS,   // reset the statistics? and the answer
  PARTIE_STATSEFFACEES,  //
  PARTIE_DONNESEULE,     // ... the deal played again on its own (after "You won ")
  NB_MESSAGESPARTIE
};

// raisonsfichier: why a file cannot be written (from 0).
enum RaisonFichier : int {
  RAISON_PERMISSION = 0,
  RAISON_PROTEGE,
  RAISON_PLEIN,
  RAISON_PASFICHIER,
  RAISON_OCCUPE,  // another program keeps the file locked
  NB_RAISONSFICHIER
};

// textesaide: the two help views' titles, then their documents.
enum TexteAide : int {
  AIDE_TITREREGLES = 1,
  AIDE_TITREGUIDE,
  AIDE_FICHIERREGLES,
  AIDE_FICHIERGUIDE,
  NB_TEXTESAIDE
};

// The history window, its menu entry and the score sheet's button to it,
// and what the player is told when the history cannot be kept.
struct TextesHistorique {
  std::string M_Historique;  // entry of the Jeu menu
  std::string boutonscores;  // button of the score sheet
  std::string titre;
  std::string titregagnees, titrepoints, titreannonces, titredernieres;
  std::string niveau;  // followed by the level's number
  std::string vous, ordi, nul;
  std::string axedonnes, axepart, axepoints, axenombre;
  std::array<std::string, 5> annonces{};   // mariage, tierce, quarteron, quinte, tarvine
  std::array<std::string, 10> colonnes{};  // heads of the table of the last deals
  std::string vide;                        // nothing played yet
  std::string indisponible;                // the file cannot be read
  std::string total;                       // followed by the number of deals kept
  std::string axefois;                     // how many times an announcement was made
  std::string Exporter, Fermer;
  std::string titreexport, filtreexport, erreurexport;
  std::string exporte;  // the export is written; %1: the file's full path
  std::string inaccessible, ecartee, troprecente;  // the alerts, once a session
  std::string nonecrites;      // quitting: the last deals could not be written in time
  std::string modulemanquant;  // the window's module cannot be loaded; %1: its path
  bool operator==(const TextesHistorique&) const = default;
};

// The review of a deal: why a card was a mistake, why a deal cannot be
// reviewed or played again.
struct TextesRevue {
  // By expert::Raison of the card preferred: "il fallait prendre le dix"...;
  // the first when no reason tells it from the card played.
  std::array<std::string, 13> raisons{};
  // A combination the card played broke without announcing it: mariage,
  // tierce, quarteron, quinte; %1 its suit (datout, or de and the suit's name).
  std::array<std::string, 4> annonces{};
  std::string datout, de;
  // By Refus 1..6: not kept whole, newer version, unreadable, cut short, a
  // card twice, does not replay as recorded (%1: the trick).
  std::array<std::string, 7> refus{};

  // The window "Revoir la donne": its title, and the button of the score
  // sheet and of the history window that opens it.
  std::string titre, bouton;
  // The summary line: before the decisions are known; while they are judged
  // (%1 judged out of %2, %3 mistakes, %4 points given up); once all are
  // (%1 decisions, %2 mistakes, %3 points).
  std::string prepare, encours, resume;
  std::string avancement;  // the progress bar's name for a screen reader
  // The step shown: "Pli %1 sur %2"; who leads, by side; then who takes the
  // trick, by side, or the end of a trick the deal ended in.
  std::string etape;
  std::array<std::string, 2> entames{}, gagnes{};
  std::string inacheve;
  // What was done during the trick, by side: the exchange of the trump
  // seven, an announcement (%1 its name, %2 its points), a tarvine (%1).
  std::array<std::string, 2> echanges{}, annoncesfaites{}, tarvines{};
  std::string findonne;  // the deal's points: %1 the player's, %2 the computer's
  // The small table: each side's name over its hand (%1 the side, %2 its
  // points), the stock (%1 cards), the trump when the turned-up card is gone.
  std::string pointscamp, pioche;
  // The verdict of the player's card: the card played (%1); the Expert
  // plays it too; it prefers another (%1) and the card played gives up %2
  // (pointperdu or pointsperdus); the chance to win the deal, with the card
  // played (%1) and the preferred one (%2), or the same (%1); a mistake (%1
  // its reason); the verdict is exact; not judged yet; not judged at all
  // (the review was refused or stopped); no card of the player's.
  std::string jouee, bienjoue, prefere, pointperdu, pointsperdus, chances, chance, erreur;
  std::string exact, attente, nonjuge, sanscarte;
  // One line of the list of decisions: the trick (%1), the card played (%2)
  // and the verdict in short (%3): well played, to come, a mistake (%1 the
  // points given up).
  std::string ligne, lignebien, ligneattente, ligneerreur;
  // For a screen reader: the small table, its parts, the list of decisions.
  std::string nomtable, nomdecisions;
  std::array<std::string, 2> cartesde{}, jouepar{};  // %1 the cards, the card
  std::string retournee, aucune;
  // The controls.
  std::string Debut, Precedent, Suivant, Fin, Rejouer, Echanger, Fermer;
  // Tooltips of the moves, naming their keys.
  std::string bulleDebut, bullePrecedent, bulleSuivant, bulleFin;
  std::string modulemanquant;  // the window's module cannot be loaded; %1: its path
  bool operator==(const TextesRevue&) const = default;
};

// What a screen reader says of the table. "%1" stands for a card's name or
// a number.
struct TextesLecteur {
  std::array<std::string, 9> rangs{};  // by rank 1..8: seven .. ace
  std::string de;                      // between rank and suit: "Valet de Pique"
  std::string cachee;                  // a card seen from its back
  std::string levee;                   // after a card raised for a declaration
  std::string pioche, pioche1, piochevide;
  std::string talon;
  std::string carteordi, cartejoueur;  // the trick's two places
  std::string ordivide, joueurvide;    // the same, empty
  std::string scorevous, scorelui;
  // The "Au Sept !" pause: its message, read as an alert, and its countdown
  // (so many seconds left, one second, none).
  std::string septalerte;
  std::string septreste, septreste1, septfini;
  // A number of the score sheet: its row, its column, its value.
  std::string casescore;
  std::string liste;   // a drop-down list: its label, its choice
  std::string debut;   // the new-match dialog
  std::string infini;  // the infinity sign at the end of the seven pause's slider
  bool operator==(const TextesLecteur&) const = default;
};

struct Textes {
  // A new set of texts is French, ready to show.
  Textes();

  int16_t langue = 0;  // 0 French, 1 English

  std::array<std::string, 5> nomscouleurs{};  // by suit letter C, H, P, T
  std::array<std::string, NB_MESSAGESPLIS> messagesplis{};
  std::array<std::string, NB_MESSAGESDEPART> messagesdepart{};
  std::array<std::string, NB_MESSAGESANNONCES> messagesannonces{};
  std::array<std::string, NB_MESSAGESPARTIE> messagespartie{};
  // Titles of the two help views, then their documents' file names, relative
  // to the game directory.
  std::array<std::string, NB_TEXTESAIDE> textesaide{};

  std::string motatout;       // the word on the trump label
  std::string erreurregle;    // rules document missing
  std::string erreurdos;      // card back missing
  std::string suffixefigure;  // before ".jpg" in the pictures of Jacks, Queens and Kings
  // The settings file cannot be written: this, then the file's name and why.
  std::string erreuricf;
  // Why a file cannot be written: permission refused, a disk that cannot be
  // written to, a full disk, a name that is not a file.
  std::array<std::string, NB_RAISONSFICHIER> raisonsfichier{};

  TextesTarvine fenetreprincipale;
  TextesDebut fenetredebut;
  TextesNiveaux fenetreniveaux;
  TextesScore fenetrescore;
  TextesMesplis fenetremesplis;
  TextesSonpli fenetresonpli;
  TextesAide fenetreaide;
  TextesHistorique fenetrehistorique;
  TextesRevue revue;
  TextesLecteur lecteur;

  bool operator==(const Textes&) const = default;
};

}  // namespace tarvine
