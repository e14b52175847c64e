#pragma once
// The character and paragraph formatting an RTF group carries.

#include <cstdint>

namespace tarvine::rtf {

constexpr int TAILLEDEFAUT = 24;  // half-points: 12 pt
constexpr int SANSCOULEUR = -1;   // the reader's own colour
constexpr int SANSFONTE = -1;     // the document's default font

struct FormatCaractere {
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
  int8_t position = 0;  // 1 superscript, -1 subscript
  int demipoints = TAILLEDEFAUT;
  int32_t couleur = SANSCOULEUR;  // 0xRRGGBB
  int32_t fond = SANSCOULEUR;
  int fonte = SANSFONTE;  // index into the document's font table

  bool operator==(const FormatCaractere&) const = default;
};

enum class Alignement : uint8_t { Gauche, Centre, Droite, Justifie };

// Lengths in twips.
struct FormatParagraphe {
  Alignement alignement = Alignement::Gauche;
  int retraitgauche = 0;
  int retraitdroit = 0;
  int retraitpremiereligne = 0;
  int espaceavant = 0;
  int espaceapres = 0;
  bool puce = false;  // a bulleted list paragraph (\pn ... \pnlvlblt)

  bool operator==(const FormatParagraphe&) const = default;
};

}  // namespace tarvine::rtf
