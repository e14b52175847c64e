// The texts of the history window, in both languages.

#include "locale/textes_langues.h"

namespace tarvine {

namespace {

// The two language functions assign the same members and clear nothing first. A text added here
// has to be added in historiqueanglais too, otherwise a switch of language on the same h would
// leave the French words in place.
void historiquefrancais(TextesHistorique& h) {
  // The & makes the next letter the menu's access key, here H as in the English text; a && would
  // be needed to show a real ampersand.
  h.M_Historique = "&Historique";
  h.boutonscores = "Historique...";
  h.titre = "Historique";
  // The 20 is plain text and takes no value from the code, so it has to be changed by hand
  // together with the number of deals averaged; the same goes for the 100 in titredernieres.
  h.titregagnees = "Parties gagnées par niveau\n(moyenne des 20 dernières donnes)";
  h.titrepoints = "Points par donne";
  h.titreannonces = "Annonces faites";
  h.titredernieres = "Les 100 dernières donnes";
  // The space at the end belongs to the text: it keeps apart the word and what is joined to it, as
  // in "Niveau 3". The text total ends the same way.
  h.niveau = "Niveau ";
  h.vous = "Vous";
  h.ordi = "Ordinateur";
  h.nul = "Nul";
  h.axedonnes = "Donnes jouées";
  h.axepart = "Gagnées (%)";
  h.axepoints = "Points";
  h.axenombre = "Donnes";
  // Only the position ties a name to its announcement, so these five keep the order of the English
  // list.
  h.annonces = {"Mariage", "Tierce", "Quarteron", "Quinte", "Tarvine"};
  // Ten headings, in the same order in both languages; moving one here alone would put it over
  // another column's values.
  h.colonnes = {"Fin",     "Niveau",   "Premier", "Vous", "Ordinateur",
                "Gagnant", "Annonces", "Sept",    "Plis", "Match"};
  h.vide = "Aucune donne jouée pour l'instant.";
  h.indisponible =
      "L'historique des donnes (historique.sqlite) ne peut pas être lu pour l'instant.";
  h.total = "Donnes dans l'historique : ";
  h.axefois = "Fois";
  h.Exporter = "Exporter…";
  h.Fermer = "Fermer";
  h.titreexport = "Exporter l'historique";
  h.filtreexport = "Fichiers CSV (*.csv)";
  h.erreurexport = "L'historique n'a pas pu être écrit dans ce fichier.";
  h.exporte = "L'historique a été exporté dans le fichier :\r\n%1";
  h.inaccessible =
      "L'historique des donnes (historique.sqlite) ne peut être ni ouvert ni écrit.\r\n"
      "Le jeu continue sans historique.";
  // Here %1 stands for the name the file was given when it was set aside, and must stay in both
  // translations.
  h.ecartee =
      "Le fichier historique.sqlite n'était pas un historique de La Tarvine, ou il était "
      "endommagé :\r\n"
      "il a été renommé %1 et un nouvel historique commence.";
  h.troprecente =
      "L'historique des donnes vient d'une version plus récente du jeu ; il n'est pas modifié.\r\n"
      "Le jeu continue sans historique.";
  h.nonecrites =
      "Les dernières donnes n'ont pas pu être écrites dans l'historique :\r\n"
      "le fichier historique.sqlite est occupé par un autre programme.";
  h.modulemanquant =
      "La fenêtre de l'historique ne peut pas s'ouvrir : son module\r\n%1\r\n"
      "est absent ou ne peut pas être chargé. Réinstallez le jeu ; la partie continue.";
}

void historiqueanglais(TextesHistorique& h) {
  h.M_Historique = "&History";
  h.boutonscores = "History...";
  h.titre = "History";
  h.titregagnees = "Games won per level\n(average over the last 20 deals)";
  h.titrepoints = "Points per deal";
  h.titreannonces = "Announcements made";
  h.titredernieres = "The last 100 deals";
  h.niveau = "Level ";
  h.vous = "You";
  h.ordi = "Computer";
  h.nul = "Draw";
  h.axedonnes = "Deals played";
  h.axepart = "Won (%)";
  h.axepoints = "Points";
  h.axenombre = "Deals";
  h.annonces = {"Marriage", "Tierce", "Quarteron", "Quint", "Tarvine"};
  h.colonnes = {"Ended",  "Level",         "First", "You",    "Computer",
                "Winner", "Announcements", "Seven", "Tricks", "Match"};
  h.vide = "No deal played yet.";
  h.indisponible = "The history of deals (historique.sqlite) cannot be read at the moment.";
  h.total = "Deals in the history: ";
  h.axefois = "Times";
  h.Exporter = "Export…";
  h.Fermer = "Close";
  h.titreexport = "Export the history";
  h.filtreexport = "CSV files (*.csv)";
  h.erreurexport = "The history could not be written to that file.";
  h.exporte = "The history was exported to the file:\r\n%1";
  h.inaccessible =
      "The history of deals (historique.sqlite) can be neither opened nor written.\r\n"
      "The game goes on without a history.";
  h.ecartee =
      "The file historique.sqlite was not a history of La Tarvine, or it was damaged:\r\n"
      "it was renamed %1 and a new history begins.";
  h.troprecente =
      "The history of deals comes from a newer version of the game; it is left unchanged.\r\n"
      "The game goes on without a history.";
  h.nonecrites =
      "The last deals could not be written to the history:\r\n"
      "the file historique.sqlite is held by another program.";
  h.modulemanquant =
      "The history window cannot open: its module\r\n%1\r\n"
      "is missing or cannot be loaded. Reinstall the game; play goes on.";
}

}  // namespace

// Only 0 gives French. Any other value, not just 1, gives English, so h is filled whatever langue
// holds.
void texteshistorique(TextesHistorique& h, int16_t langue) {
  if (langue == 0)
    historiquefrancais(h);
  else
    historiqueanglais(h);
}

}  // namespace tarvine
