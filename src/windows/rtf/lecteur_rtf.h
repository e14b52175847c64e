#pragma once
// Cutting an RTF text into its pieces: braces, control words, control symbols,
// hexadecimal bytes and plain characters. Every call moves forward, so reading a
// whole text takes time in proportion to its length.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvine::rtf {

enum class Sorte : uint8_t {
  Fin,        // the text is used up
  Ouvre,      // {
  Ferme,      // }
  Mot,        // \word or \wordN
  Symbole,    // \ followed by one character that is not a letter: \~ \- \* \{ ...
  Octet,      // \'hh
  Caractere,  // a character of the text itself
};

struct Lexeme {
  Sorte sorte = Sorte::Fin;
  std::string_view mot;  // Mot: the letters, at most LONGUEURMOT of them
  bool avecparametre = false;
  int32_t parametre = 0;    // Mot: the number, held within int32_t
  unsigned char octet = 0;  // Symbole, Octet, Caractere
};

// Longer control words are read to their end but keep only this many letters,
// which no word we know reaches.
constexpr std::size_t LONGUEURMOT = 32;

class LecteurRtf {
 public:
  explicit LecteurRtf(std::string_view texte, std::size_t debut = 0) : texte_(texte), pos_(debut) {}

  // The next piece. Line ends outside control words are skipped; a backslash
  // before a line end reads as the word "par"; \binN skips its N bytes of data.
  Lexeme suivant();

 private:
  Lexeme motcontrole();
  std::string_view texte_;
  std::size_t pos_;
};

}  // namespace tarvine::rtf
