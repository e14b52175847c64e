// The French texts.

#include "locale/textes_langues.h"

namespace tarvine {

namespace {

// Fills a Textes in place with French wording, captions through the helper and the rest in the
// public function. Each text is a plain assignment, so running it over an object filled in English
// replaces those texts one by one. This works only while both languages assign the same fields:
// one set in English alone would stay English after a switch. Tables and lists must also keep the
// same order in both, since the program picks an entry by index whatever the language.
void fenetresfrancais(Textes& t) {
  TextesTarvine& f = t.fenetreprincipale;
  f.M_Jeu = "&Jeu";
  f.M_Debut = "&Nouveau Jeu";
  f.M_Quitter = "&Quitter";
  f.M_Rejouer = "&Rejouer la dernière donne";
  // The mark sits inside the word, making C the access key, because R already belongs to M_Rejouer
  // just above.
  f.M_Rejouerechange = "Rejouer la dernière donne en é&changeant les mains";
  f.M_Options = "&Options";
  f.M_Niveaux = "&Niveaux et Options";
  f.M_Musique = "&Musique";
  f.M_reinitscores = "&Réinitialiser les scores";
  f.M_Zoom = "&Zoom";
  f.M_Zoomplus = "&Agrandir";
  f.M_Zoommoins = "&Réduire";
  f.M_Zoomun = "&Taille normale";
  f.M_Pleinecran = "&Plein écran";
  f.aide = "&Aide";
  f.regle = "&Règles du jeu";
  f.commentjouer = "&Comment jouer";
  f.apropos = "&A propos de la tarvine";
  f.conseil = "C&onseil";
  f.debutconseil = "Conseil : ";
  f.raisonsconseil = {"",
                      "seule carte permise",
                      "prend le dix",
                      "prend l'as",
                      "coupe pour prendre le pli",
                      "prend le pli",
                      "garde l'atout",
                      "se défait d'une petite carte",
                      "carte maîtresse",
                      "fait tomber les atouts",
                      "annonce avec cette carte",
                      "entame petit",
                      "joue une grosse carte"};
  // These pieces are joined into one sentence, so the verbs are in the imperative and the linking
  // words carry their own spaces: "échangez le sept d'atout, puis jouez ...".
  f.echangeconseil = "échangez le sept d'atout";
  f.annonceconseil = "annoncez %1";
  f.joueconseil = "jouez %1";
  f.puisconseil = ", puis ";
  f.etconseil = " et ";
  // Gender and elision depend on the rank: 5, the Dame, takes "la ", and 8, the As, takes "l'"
  // with no space after it, so that the name follows directly.
  f.articlesconseil = {"", "le ", "le ", "le ", "le ", "la ", "le ", "le ", "l'"};
  // Same order as the English list: mariage, tierce, quarteron, quinte, tarvine. The quinte has no
  // %1 to fill.
  f.annoncesconseil = {"le mariage de %1", "la tierce de %1", "le quarteron de %1", "la quinte",
                       "la tarvine de %1"};
  f.auseptmessage = "Au Sept !";
  f.annulesept = "Terminer";
  f.Label3 = "Cartes à Piocher";
  // One label heads both deal scores, so the run of spaces is what sets "Lui" over the second;
  // changing a word means adjusting the spaces.
  f.Label2 = "Vous          Lui ";
  f.Command3 = "Annoncer...";
  f.Command4 = "Scores";
  f.Command1 = "Consulter vos Plis";
  f.Command2 = "Consulter le dernier Pli adverse";
  // The pieces are joined with nothing between them, hence the space kept before each closing
  // quote. The quoted "Annoncer..." must match the caption of Command3, dots included.
  f.annonc2 =
      "Sélectionnez les cartes de votre annonce en double-cliquant à l'aide du bouton gauche de "
      "la souris puis appuyez sur \"Annoncer...\"";
  f.annonc1 =
      "Sélectionnez les cartes de votre annonce à l'aide du bouton droit de la souris puis  "
      "appuyez sur \"Annoncer...\"";
  f.annonclavier =
      "Levez les cartes de votre annonce avec la flèche haut (bas pour baisser) puis appuyez sur N";

  TextesDebut& d = t.fenetredebut;
  d.Frame1 = "Nombre de parties / manche";
  d.Frame2 = "Nombre de manches / match";
  d.O_nbparties = {"1 Partie", "3 Parties", "5 Parties"};
  d.O_nbmanches = {"1 manche gagnante", "2 manches gagnantes", "3 manches gagnantes"};
  d.Command1 = "Commencer la partie";
  d.Command2 = "Niveaux et Options";
  d.Command3 = "Quitter";

  TextesNiveaux& n = t.fenetreniveaux;
  n.titre = "Niveaux & Options";
  n.Frame1 = "Niveaux";
  n.Frame2 = "Options de jeu";
  n.Frame4 = "Options générales";
  // Weakest to strongest by position. "Expert" is the fourth level here, while the English list
  // uses that word for the third.
  n.Option1 = {"Débutant", "Amateur", "Confirmé", "Expert"};
  n.triauto = "Tri Automatique des cartes";
  n.bdroit = "Activation bouton droit pour jouer";
  n.doubleclique = "Activation double-click pour jouer";
  n.Label3 = "Temps d'attente de jeu";
  n.animcartes = "Animation des cartes";
  n.Label4 = "Choix de la Musique :";
  n.Label5 = "Choix de l'habillage du jeu";
  n.Label6 = "Choix du dos des cartes";
  n.auseptoption = "Activer Option \"Au Sept\"";
  n.auseptattentelabel = "Temps d'attente \"au sept\"";
  n.optcinquante = "Montrer la quinte après avoir joué";
  n.Annuler = "Annuler";
  remplislistemusique(n, "Musique ", " (.wav perso)");
  // Positions match the English list, so a choice keeps its meaning when the language changes; the
  // personal skin is entry 5 in both.
  n.listefondjeu = {"Habillage Standard", "Habillage Bois",   "Habillage Gazon",
                    "Habillage Plage",    "Habillage Bridge", "Habillage Personnalisé"};
  n.listefondcarte = {"Standard", "Américain vert", "Américain bleu", "Moyen-age"};

  TextesScore& s = t.fenetrescore;
  s.titre = "Scores ...";
  s.Label2 = s.Label20 = "Vous";
  s.Label6 = s.Label16 = "Lui";
  s.Label7 = "Sur";
  s.Label3 = "Score partie en cours";
  s.Label4 = "Nombre de parties  (manche en cours)";
  s.Label5 = "Nombre de manches";
  s.Label1 = "STATISTIQUES :";
  s.Label19 = "Nombre de parties gagnées";
  s.Label18 = "Nombre de manches gagnées";
  s.Label8 = "Nombre de match gagnés";
  s.Label17 = "Meilleur score";

  t.fenetremesplis.titre = "Vos Plis ...";
  t.fenetresonpli.titre = " Dernier pli adverse";
  t.fenetreaide.titre = "Comment jouer ?";
  t.fenetreaide.regle = "Règles du Jeu";
  t.fenetreaide.CancelButton = "Fermer";
}

}  // namespace

// Needs no particular state in t, since it reads none of the earlier texts. It leaves t.langue as
// it finds it.
void textesfrancais(Textes& t) {
  t.suffixefigure = "";
  t.motatout = "Atout";
  // From 1, in the order C, H, P, T. The initial of Coeur is not its letter: C stands for Carreau
  // and H for Coeur.
  t.nomscouleurs = {"", "Carreau", "Coeur", "Pique", "Trèfle"};

  fenetresfrancais(t);

  TextesLecteur& l = t.lecteur;
  l.rangs = {"", "Sept", "Huit", "Neuf", "Valet", "Dame", "Roi", "Dix", "As"};
  // A fixed " de " is enough because none of the four suit names starts with a vowel, so "d'" is
  // not needed between rank and suit.
  l.de = " de ";
  l.cachee = "carte cachée";
  // Added after a card's name, hence the leading comma. It agrees with "carte", not with the rank,
  // so one text serves for Valet and Dame alike.
  l.levee = ", levée pour l'annonce";
  // %1 takes a count, as in "Pioche : 5 cartes"; the singular and the empty stock are the two
  // texts that follow.
  l.pioche = "Pioche : %1 cartes";
  l.pioche1 = "Pioche : 1 carte";
  l.piochevide = "Pioche vide";
  l.talon = "Talon : %1";
  l.carteordi = "Carte de l'ordinateur : %1";
  l.cartejoueur = "Votre carte : %1";
  l.ordivide = "Carte de l'ordinateur : aucune";
  l.joueurvide = "Zone de dépôt de votre carte, vide";
  l.scorevous = "Vos points : %1";
  l.scorelui = "Points de l'ordinateur : %1";
  l.septalerte =
      "Au Sept ! Dernière chance d'échanger le sept d'atout contre le talon (touche E) ; Echap "
      "termine la pause";
  l.septreste = "Encore %1 secondes pour échanger le sept d'atout";
  l.septreste1 = "Encore 1 seconde pour échanger le sept d'atout";
  l.septfini = "Plus de temps pour échanger le sept d'atout";
  // French puts a space before the colon, which is why even this bare pattern is a text of each
  // language and not built in code.
  l.liste = "%1 : %2";
  l.casescore = "%1, %2 : %3";
  l.debut = "La Tarvine : nouveau jeu";
  l.infini = "infini";

  t.messagesplis = {"", "Vous n'avez pas de Plis !", "L'ordinateur n'a pas de pli !"};
  t.messagesdepart = {"", "A vous de commencer ...", "Je commence ...", "Qui commence ?"};
  // Entries 1 to 3 end in " : " because the points are added after them; the quinte, entry 5,
  // already contains its 50. Eighteen entries fill the array exactly, counting the unused first
  // one.
  t.messagesannonces = {
      "",
      "Bravo, vous avez un mariage : ",
      "Bravo, vous avez une tierce : ",
      "Bravo, vous avez un quarteron : ",
      "Bravo, vous avez une tarvine ",
      "Bravo, vous avez une quinte : 50 points",
      "Votre Annonce n'est pas valable\r\n ou a déjà été annoncée !",
      "Vous avez une Tarvine mais l'ordinateur a la tarvine d'atout !",
      "50 Points",
      "J'annonce une Tarvine",
      "L'ordinateur a détecté que vous aviez la tarvine d'atout !",
      "L'ordinateur échange la carte du talon contre le 7 d'atout !",
      "L'Habillage Sélectionné n'a pas été trouvé !\r\n"
      "Si vous avez sélectionné l'Habillage personnalisé,\r\n"
      "vérifiez que vous avez placé le fichier fondjeu6.jpg\r\n"
      "dans le répertoire de La Tarvine (lire \"comment jouer\")",
      "Erreur Tarvine",
      "Cette carte ne peut pas être jouée !",
      "= Infini (Appuyer sur \"Terminer\")",
      "La variante Quinte étant activée, l'ordinateur ne sera informé de ces cartes qu'après "
      "avoir joué",
      "L'ordinateur a une quinte mais La variante Quinte étant activée,\r\n"
      "les cartes ne vous seront donc montrées qu'après avoir joué",
  };
  // "Vous avez perdu " and "Vous avez gagné " are completed by a later entry, so those endings
  // start with a small letter and an article: 3 then 17 gives "Vous avez gagné la donne rejouée
  // !".
  t.messagespartie = {
      "",
      "Vous avez perdu ",
      "Match Nul !",
      "Vous avez gagné ",
      "la partie !",
      "la manche !",
      "le Match !",
      "On continue ?",
      "Voulez vous rejouer ?",
      "La tarvine v1.84 !",
      "Voulez vous vraiment Quitter",
      "Quitter ?",
      "Toutes les parties déjà effectuées seront perdues;\r\n"
      "Voulez vous vraiment commencer une nouvelle partie ?",
      "Nouvelle partie ?",
      "FEUILLE DE SCORES",
      "Voulez vous vraiment effacer toutes les statistiques ?\r\n"
      " Attention cette opération est irréversible !",
      "Les statistiques ont été remis à zéro",
      "la donne rejouée !",
  };
  // Two titles, then two documents, each pair with the rules before the guide. The names differ
  // from the English ones, so each language opens its own documents.
  t.textesaide = {"", "Règles du Jeu", "Comment jouer", "tarvine.rtf", "tarvine2.rtf"};
  t.erreurregle = "Le fichier de règle du jeu n'a pas été trouvé !";
  t.erreurdos = "Le fond de carte spécifié n'est pas disponible, veuillez réinstaller le programme";
  // Has no final stop because the file's name and one of the reasons below come after it.
  t.erreuricf = "Les options et les statistiques n'ont pas pu être enregistrées dans le fichier";
  t.raisonsfichier = {"Permission refusée", "Disque protégé en écriture", "Disque plein",
                      "Ce n'est pas un fichier",
                      "Le fichier est gardé verrouillé par un autre programme"};
}

}  // namespace tarvine
