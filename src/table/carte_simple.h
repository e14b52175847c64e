#pragma once
// A plain card drawn by the program, for a picture of the game directory that
// is missing or cannot be read: a face with its rank and suit in large type,
// or a plain back. The game goes on with it.

#include <QImage>
#include <QSize>
#include <string>

namespace tarvine {

// What a picture file names: a face ("8P.jpg", "5TE.jpg"), a back ("2.jpg"),
// or nothing the game draws by itself.
struct NomCarte {
  enum Sorte { Aucune, Face, Dos } sorte = Aucune;
  int rang = 0;          // 1..8 for a face
  char couleur = 0;      // 'C', 'H', 'P' or 'T' for a face
  bool anglais = false;  // a court card of the English pack
  int dos = 0;           // 0..3 for a back
};
NomCarte lisnomcarte(const std::string& fichier);

// The rank as the pack writes it: 7 8 9 V D R 10 A, or J Q K in English.
const char* textrang(const NomCarte& nom);

// The plain card of a file, at this size in pixels; a null image when the
// name is neither a face nor a back.
QImage cartesimple(const std::string& fichier, QSize taille);

}  // namespace tarvine
