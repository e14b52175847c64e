/*
 * Cuts the text into one piece per call, copying nothing: the words returned are views of the
 * caller's text, which must outlive them. suivant handles braces and plain characters and leaves
 * what follows a backslash to motcontrole. Whether braces balance or words exist is the caller's
 * concern.
 */
#include "windows/rtf/lecteur_rtf.h"

#include <algorithm>
#include <limits>

namespace tarvine::rtf {

namespace {

bool lettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool chiffre(char c) { return c >= '0' && c <= '9'; }

int chiffrehexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Lexeme LecteurRtf::suivant() {
  while (pos_ < texte_.size()) {
    const char c = texte_[pos_];
    if (c == '\r' || c == '\n') {
      ++pos_;
      continue;
    }
    Lexeme l;
    if (c == '{') {
      ++pos_;
      l.sorte = Sorte::Ouvre;
      return l;
    }
    if (c == '}') {
      ++pos_;
      l.sorte = Sorte::Ferme;
      return l;
    }
    if (c == '\\') return motcontrole();
    ++pos_;
    l.sorte = Sorte::Caractere;
    l.octet = static_cast<unsigned char>(c);
    return l;
  }
  // A default Lexeme is Fin, and further calls give it again.
  return Lexeme{};
}

Lexeme LecteurRtf::motcontrole() {
  Lexeme l;
  ++pos_;  // the backslash
  if (pos_ >= texte_.size()) return Lexeme{};
  const char c = texte_[pos_];
  if (c == '\r' || c == '\n') {
    ++pos_;
    l.sorte = Sorte::Mot;
    l.mot = "par";
    return l;
  }
  if (c == '\'') {
    ++pos_;
    int valeur = 0;
    int chiffres = 0;
    while (chiffres < 2 && pos_ < texte_.size()) {
      const int h = chiffrehexa(texte_[pos_]);
      // The offending character is not consumed: in \'4g the g is read next as text.
      if (h < 0) break;
      valeur = valeur * 16 + h;
      ++chiffres;
      ++pos_;
    }
    if (chiffres == 2) {
      l.sorte = Sorte::Octet;
      l.octet = static_cast<unsigned char>(valeur);
    } else {
      l.sorte = Sorte::Symbole;  // a broken escape reads as a symbol no one knows
      l.octet = 0;
    }
    return l;
  }
  if (!lettre(c)) {
    ++pos_;
    l.sorte = Sorte::Symbole;
    l.octet = static_cast<unsigned char>(c);
    return l;
  }
  const std::size_t debut = pos_;
  while (pos_ < texte_.size() && lettre(texte_[pos_])) ++pos_;
  l.sorte = Sorte::Mot;
  l.mot = texte_.substr(debut, std::min(pos_ - debut, LONGUEURMOT));
  bool negatif = false;
  // A hyphen is a sign only before a digit; otherwise it stays in the text.
  if (pos_ + 1 < texte_.size() && texte_[pos_] == '-' && chiffre(texte_[pos_ + 1])) {
    negatif = true;
    ++pos_;
  }
  if (pos_ < texte_.size() && chiffre(texte_[pos_])) {
    constexpr int64_t PLAFOND = std::numeric_limits<int32_t>::max();
    int64_t valeur = 0;
    while (pos_ < texte_.size() && chiffre(texte_[pos_])) {
      // Digits are all consumed, but the value stops growing once past the ceiling, so int64_t
      // cannot overflow: 99999999999 stops at 9999999999 and is then cut to 2147483647.
      if (valeur <= PLAFOND) valeur = valeur * 10 + (texte_[pos_] - '0');
      ++pos_;
    }
    if (valeur > PLAFOND) valeur = PLAFOND;
    l.avecparametre = true;
    l.parametre = static_cast<int32_t>(negatif ? -valeur : valeur);
  }
  if (pos_ < texte_.size() && texte_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
  if (l.mot == "bin" && l.avecparametre && l.parametre > 0) {
    const std::size_t reste = texte_.size() - pos_;
    // Held to what is left, so a false length ends the text instead of passing it.
    pos_ += std::min(reste, static_cast<std::size_t>(l.parametre));
  }
  return l;
}

}  // namespace tarvine::rtf
