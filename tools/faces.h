#pragma once
// Card faces: the 32 faces with French court indices and the 12 English court faces,
// rendered from the Paris SVG deck.

#include <QColor>
#include <QImage>
#include <QString>

class QSvgRenderer;

namespace tarvine::assets {

// A card picture is twice its 1625 x 2434 twip place at 96 dpi, so it stays sharp at 2x.
constexpr int LARGEURCARTE = 216;
constexpr int HAUTEURCARTE = 324;
constexpr int QUALITEJPEG = 92;

// The larger sets for dense screens and zoomed tables, in the folder ECHELLES of the game
// directory: a folder per set, named by how many pixels its pictures have for one pixel of
// the card place at 96 dpi (the game directory's own pictures are the 2 of this list).
inline const char* const ECHELLES = "echelles";
constexpr int GRANDESECHELLES[] = {4, 6};
constexpr int ECHELLEMAX = 6;
// Their pictures are seen with several screen pixels to a picture pixel or more: a little
// more compression goes unseen and keeps the package smaller.
constexpr int QUALITEGRANDE = 88;
constexpr int QUALITEGRANDFOND = 85;

// The folder of a larger set, made if need be; empty when it cannot be made.
QString dossierechelle(const QString& dossier, int echelle);

// The colour showing in the four rounded corners of every card picture: a deep table green.
inline QColor couleurcoins() { return QColor(0x0e, 0x4d, 0x2a); }

// The deck's element id of a card: rang 1..8 (seven .. ace), suit C, H, P, T.
QString idcarte(int rang, char couleur);

// One card of the deck at the given size, transparent outside its rounded outline.
QImage rendcarte(QSvgRenderer& jeu, const QString& id, int largeur, int hauteur);

// Writes 1C.jpg .. 8T.jpg and 4CE.jpg .. 6TE.jpg into `dossier` and into each larger set.
bool fairefaces(QSvgRenderer& jeu, const QString& dossier);

}  // namespace tarvine::assets
