#pragma once
// The larger pictures shipped beside those of the game directory, for dense
// screens and zoomed tables. The game directory's own cards and skins have 2
// pixels for each pixel of the table at 96 dpi and zoom 1; the folder
// echelles/4 holds the cards at 4, echelles/6 the cards and the skins at 6.
// echelles/empreintes.txt names the pictures of the game directory they stand
// for, with the MD5 of their bytes: a picture the player has replaced no
// longer matches and is read from the player's own file.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace tarvine {

// Pixels for one pixel of the table in the game directory's own pictures.
inline constexpr double ECHELLE_JEU = 2;
// The larger sets, from the smallest.
inline constexpr int ECHELLES_GRANDES[] = {4, 6};

class GrandesImages {
 public:
  // The files to try, in turn, for a picture of the game directory drawn at
  // `echelle` device pixels for one pixel of the table: the smallest larger
  // set fine enough and those above it, then the file itself. Only the file
  // itself when its own pixels are enough, when it is not one of ours (a
  // player's picture, or ours replaced) or has no larger counterpart.
  QStringList sources(const QString& fichier, double echelle);

 private:
  // The fingerprints of a folder's pictures, read once; empty when the
  // folder has no list.
  const QHash<QString, QByteArray>& empreintes(const QString& dossier);
  QHash<QString, QHash<QString, QByteArray>> listes_;
};

}  // namespace tarvine
