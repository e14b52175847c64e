// The English texts.

#include "locale/textes_langues.h"

namespace tarvine {

namespace {

// Fills a Textes in place with English wording: the public function sets the suit names, the
// screen reader's phrases, the message tables and the file errors, and leaves the window captions
// to the helper. The blocks do not read one another's texts, so their order is free. Plain
// assignment replaces whatever was there, so t may already hold another language. A field not
// assigned here, such as langue or the tooltips, keeps its value. Arrays are matched by position
// alone, so an entry's place matters as much as its wording.
void fenetresanglais(Textes& t) {
  TextesTarvine& f = t.fenetreprincipale;
  f.M_Jeu = "&Game";
  f.M_Debut = "&New Game";
  f.M_Quitter = "&Quit";
  f.M_Rejouer = "&Replay the Last Deal";
  f.M_Rejouerechange = "Replay the Last Deal with the Hands &Swapped";
  f.M_Options = "&Options";
  f.M_Niveaux = "&Options and Skills";
  f.M_Musique = "&Music";
  f.M_reinitscores = "&Reinit Scores";
  f.M_Zoom = "&Zoom";
  // The four entries of this submenu use the keys I, O, N and F. They must stay distinct for one
  // key press to pick an entry.
  f.M_Zoomplus = "Zoom &In";
  f.M_Zoommoins = "Zoom &Out";
  f.M_Zoomun = "&Normal Size";
  f.M_Pleinecran = "&Full Screen";
  f.aide = "&Help";
  f.regle = "&Game Rules";
  f.commentjouer = "&How to Play";
  f.apropos = "&About Tarvine";
  f.conseil = "H&int";
  f.debutconseil = "Hint: ";
  // Indexed by expert::Raison from 0: entry 4 is "trumps to take the trick", entry 12 "plays a
  // high card". A new reason needs its text at the same position in both languages.
  f.raisonsconseil = {"",
                      "the only card allowed",
                      "takes the ten",
                      "takes the ace",
                      "trumps to take the trick",
                      "takes the trick",
                      "keeps the trumps",
                      "throws away a small card",
                      "a master card",
                      "draws out the trumps",
                      "declares with this card",
                      "leads low",
                      "plays a high card"};
  f.echangeconseil = "exchange the trump seven";
  f.annonceconseil = "declare %1";
  f.joueconseil = "play %1";
  f.puisconseil = ", then ";
  f.etconseil = " and ";
  // Indexed by rank 1 to 8. English needs one article only, but the table stays full because
  // French varies it; the trailing space separates it from the card's name.
  f.articlesconseil = {"", "the ", "the ", "the ", "the ", "the ", "the ", "the ", "the "};
  // The quint alone has no %1, so its suit is not named; the other four need the mark kept.
  f.annoncesconseil = {"the %1 marriage", "the %1 tierce", "the %1 quarteron", "the quint",
                       "the %1 tarvine"};
  f.auseptmessage = "To the 7 !";
  f.annulesept = "Stop";
  f.Label3 = "Stock";
  f.Label2 = "   You         Comp. ";
  f.Command3 = "Declaration...";
  f.Command4 = "Scores";
  f.Command1 = "Consult your tricks";
  f.Command2 = "Consult last Computer trick";
  // The quoted word repeats the caption of Command3, so both this text and annonc1 must follow if
  // that button is renamed.
  f.annonc2 =
      "Select cards of declaration  in your hand  by dbl-clicking with the left button of the "
      "mouse and click again on \"Declaration\" button";
  f.annonc1 =
      "Select cards of declaration in your hand  by right clicking and click again on "
      "\"Declaration\" button";
  f.annonclavier = "Raise cards of declaration with the up arrow (down to lower them) and press N";

  TextesDebut& d = t.fenetredebut;
  d.Frame1 = "Number of Games by Set";
  d.Frame2 = "Number of Sets by Match";
  d.O_nbparties = {"1 Game", "3 Games", "5 Games"};
  d.O_nbmanches = {"1 Set", "2 Sets", "3 Sets"};
  d.Command1 = "Begin to Play";
  d.Command2 = "Options and Skills";
  d.Command3 = "Quit";

  TextesNiveaux& n = t.fenetreniveaux;
  n.titre = "Options and Skills";
  n.Frame1 = "Skills";
  n.Frame2 = "Game Options";
  n.Frame4 = "General Options";
  // A level is its position, not its word: "Expert" is entry 2 here but entry 3 in French, so
  // captions must not be compared across languages.
  n.Option1 = {"Beginner", "Intermediate", "Expert", "Master"};
  n.triauto = "Automatic Sorting of Cards";
  n.bdroit = "Right click to play available";
  n.doubleclique = "Double click to play available";
  n.Label3 = "Waiting time";
  n.animcartes = "Cards Animation";
  n.Label4 = "Music :";
  n.Label5 = "Game Skins :";
  n.Label6 = "Cards Background :";
  n.auseptoption = "Activate Option \"Seven\"";
  n.auseptattentelabel = "Time Delay \"Seven\"";
  n.optcinquante = "Show the quint after having played";
  n.Annuler = "Cancel";
  remplislistemusique(n, "Music ", " (personal .wav)");
  // The custom skin must stay last: it is the sixth entry, and the missing-skin message below
  // names its picture fondjeu6.jpg.
  n.listefondjeu = {"Standard skin", "Wood skin",   "Grass skin",
                    "Beach skin",    "Bridge skin", "Custom skin"};
  n.listefondcarte = {"Standard", "Green American", "Blue American", "Middle Age"};

  TextesScore& s = t.fenetrescore;
  s.titre = "Scores ...";
  // Assigns right to left: Label20 takes the literal, then Label2 copies it, so both column heads
  // read the same.
  s.Label2 = s.Label20 = "You";
  s.Label6 = s.Label16 = "Comp.";
  s.Label7 = "Over";
  s.Label3 = "Score Game in progress";
  s.Label4 = "Number of Games       (set in progress)";
  s.Label5 = "Number of Sets";
  s.Label1 = "STATISTICS :";
  s.Label19 = "Number of won games";
  s.Label18 = "Number of won sets";
  s.Label8 = "Number of won matches";
  s.Label17 = "High score";

  t.fenetremesplis.titre = "Your Tricks ...";
  t.fenetresonpli.titre = " Last Computer Trick";
  t.fenetreaide.titre = "How to play ?";
  t.fenetreaide.regle = "Game Rules";
  t.fenetreaide.CancelButton = "Close";
}

}  // namespace

// Writes into the caller's object and returns nothing. t.langue is not touched, so setting it to
// match is up to the caller.
void textesanglais(Textes& t) {
  // Goes before ".jpg" for Jacks, Queens and Kings only: the Queen of Hearts, rank 5 and letter H,
  // is "5HE.jpg".
  t.suffixefigure = "E";
  t.motatout = "Trump";
  // Follows the letters C, H, P, T, which come from the French names: C is Diamonds, at 1, and
  // Clubs is T, at 4.
  t.nomscouleurs = {"", "Diamonds", "Hearts", "Spades", "Clubs"};

  fenetresanglais(t);

  TextesLecteur& l = t.lecteur;
  // Ranks follow the order of this table, where the Ten (7) stands above the King (6). Rank 4 with
  // suit 3 reads "Jack of Spades".
  l.rangs = {"", "Seven", "Eight", "Nine", "Jack", "Queen", "King", "Ten", "Ace"};
  l.de = " of ";
  l.cachee = "face-down card";
  l.levee = ", raised for the declaration";
  // One card and none have phrases of their own, since filling %1 cannot change "cards" to "card".
  l.pioche = "Stock: %1 cards";
  l.pioche1 = "Stock: 1 card";
  l.piochevide = "Stock empty";
  l.talon = "Turned-up card: %1";
  l.carteordi = "Computer's card: %1";
  l.cartejoueur = "Your card: %1";
  l.ordivide = "Computer's card: none";
  l.joueurvide = "Drop zone of your card, empty";
  l.scorevous = "Your points: %1";
  l.scorelui = "Computer's points: %1";
  l.septalerte =
      "To the 7 ! Last chance to exchange the trump seven for the turned-up card (E key); Escape "
      "ends the pause";
  l.septreste = "%1 seconds left to exchange the trump seven";
  l.septreste1 = "1 second left to exchange the trump seven";
  l.septfini = "No time left to exchange the trump seven";
  l.liste = "%1: %2";
  // %1 is the row, %2 the column and %3 the value, as in "Number of Sets, Comp.: 1".
  l.casescore = "%1, %2: %3";
  l.debut = "La Tarvine: new game";
  l.infini = "infinity";

  t.messagesplis = {"", "You don't have any tricks !", "Computer doesn't have tricks !"};
  t.messagesdepart = {"", "It is your turn to begin ...", "It is my turn to begin ...",
                      "Who begins ?"};
  // Order follows MessageAnnonce. Neighbouring literals without a comma join into one entry, so a
  // comma lost between two messages would merge them, shift the later ones down and leave the last
  // empty, with no compile error.
  t.messagesannonces = {
      "",
      "Bravo, you have a marriage : ",
      "Bravo, you have a tierce : ",
      "Bravo, you have a quarteron : ",
      "Bravo, you have a tarvine ",
      "Bravo, you have a Quint : 50 points",
      "Your declaration is not valid\r\n or has already been declared !",
      "You have a tarvine but the computer has the Trump Tarvine !",
      "50 Points",
      "I declare a Tarvine",
      "The computer has detected that you have the trump tarvine !",
      "The computer exchange the stock card against the 7 of trump !",
      "The selected skin has not been found !\r\n"
      "If you have selected the custom skin,\r\n"
      "ensure that you put the fondjeu6.jpg file\r\n"
      "into Tarvine directory (read \"how to play\")",
      "Tarvine Error",
      "This card cannot be played !",
      "= Infinite (Push on \"Stop\")",
      "The quint variant is activated, so the computer will be informed of these cards only "
      "after having played",
      "The computer has a quint but Quint variant is activated,\r\n"
      "So the cards will be shown after you played",
  };
  // The first and third messages end in a space because an ending is added: entry 3 with entry 5
  // gives "You won the set !".
  t.messagespartie = {
      "",
      "You lost ",
      "Draw !",
      "You won ",
      "the game !",
      "the set !",
      "the Match !",
      "Do you want to continue ?",
      "Do you want to play again ?",
      "La tarvine v1.84 !",
      "Do you really want to quit ?",
      "Quit ?",
      "All games already played in the current match will be lost;\r\n"
      " Do you really want to begin a new match ?",
      "New Match ?",
      "SCORE SHEET",
      "Do you really want to erase all statistics ?\r\n"
      " This operation is unreversible !",
      "Statistics have been set to Zero",
      "the replayed deal !",
  };
  // The last two entries are file names, not wording: they change only together with the documents
  // themselves.
  t.textesaide = {"", "Game Rules", "How to play", "etarvine.rtf", "etarvine2.rtf"};
  t.erreurregle = "The file with the rules has not been found in the directory !";
  t.erreurdos = "The specified card background has not been found, Thanks to reinstall";
  t.erreuricf = "The options and the statistics could not be saved into the file";
  // Counted from 0, unlike the message tables, so there is no empty first entry: RAISON_PLEIN, 2,
  // is "Disk full".
  t.raisonsfichier = {"Permission denied", "Write-protected disk", "Disk full", "It is not a file",
                      "The file is kept locked by another program"};
}

}  // namespace tarvine
