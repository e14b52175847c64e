/*
 * Reads HTML in two independent ways for the tests: one pass reduces it to plain text, the other
 * looks for the first defect. Both scan from left to right and share the table of entities, so an
 * entity accepted as sound is also one that can be decoded. The text pass does not validate, so
 * soundness should be checked as well.
 */
#include "lecture_html.h"

#include <array>
#include <vector>

namespace tarvine::test {

namespace {

// An entity added to the converter's output must be added here too, or defauthtml reports it as
// unknown.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> ENTITES = {{
    {"&nbsp;", " "},
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&amp;", "&"},
    {"&quot;", "\""},
    {"&#39;", "'"},
}};

// Stops at a space or slash, so "span style=..." gives "span" and "br /" gives "br".
std::string_view nombalise(std::string_view balise) {
  std::size_t fin = 0;
  while (fin < balise.size() && balise[fin] != ' ' && balise[fin] != '/' && balise[fin] != '>')
    ++fin;
  return balise.substr(0, fin);
}

// Rebuilds each code point to refuse overlong forms, surrogates and values above 10FFFF.
bool utf8valide(std::string_view texte) {
  std::size_t i = 0;
  while (i < texte.size()) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    int suite = 0;
    char32_t valeur = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      suite = 1;
      valeur = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      suite = 2;
      valeur = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      suite = 3;
      valeur = c & 0x07;
    } else {
      return false;
    }
    if (i + suite >= texte.size()) return false;
    for (int k = 1; k <= suite; ++k) {
      const unsigned char s = static_cast<unsigned char>(texte[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      valeur = (valeur << 6) | (s & 0x3F);
    }
    // Indexed by the number of continuation bytes: C0 AF decodes to 2F, below the 80 required for
    // one, and is refused.
    constexpr std::array<char32_t, 4> MINIMUM = {0, 0x80, 0x800, 0x10000};
    if (valeur < MINIMUM[suite] || valeur > 0x10FFFF || (valeur >= 0xD800 && valeur <= 0xDFFF))
      return false;
    i += suite + 1;
  }
  return true;
}

}  // namespace

std::string textevisible(std::string_view html) {
  std::string texte;
  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '<') {
      const std::size_t fin = html.find('>', i);
      if (fin == std::string_view::npos) break;
      const std::string_view balise = html.substr(i + 1, fin - i - 1);
      if (balise == "/p" || nombalise(balise) == "br") texte += '\n';
      i = fin + 1;
      continue;
    }
    if (html[i] == '&') {
      bool lue = false;
      for (const auto& [entite, valeur] : ENTITES)
        if (html.substr(i).starts_with(entite)) {
          // Decoding is done once: "&amp;lt;" gives "&lt;", as the scan resumes after the entity.
          texte += valeur;
          i += entite.size();
          lue = true;
          break;
        }
      if (lue) continue;
    }
    // Raw line ends are dropped; only tags make visible ones.
    if (html[i] != '\n') texte += html[i];
    ++i;
  }
  return texte;
}

std::string defauthtml(std::string_view html) {
  if (!utf8valide(html)) return "invalid UTF-8";
  std::vector<std::string_view> ouvertes;
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '>') return "stray '>' at " + std::to_string(i);
    if (c == '&') {
      bool connue = false;
      for (const auto& entite : ENTITES)
        connue = connue || html.substr(i).starts_with(entite.first);
      if (!connue) return "unknown entity at " + std::to_string(i);
    }
    if (c != '<') {
      ++i;
      continue;
    }
    const std::size_t fin = html.find('>', i);
    if (fin == std::string_view::npos) return "unclosed tag at " + std::to_string(i);
    std::string_view balise = html.substr(i + 1, fin - i - 1);
    if (balise.find('<') != std::string_view::npos) return "stray '<' at " + std::to_string(i);
    i = fin + 1;
    if (balise.starts_with('/')) {
      // A closing tag must match the last one opened, so "<b><i></b>" is refused.
      const std::string_view nom = balise.substr(1);
      if (ouvertes.empty() || ouvertes.back() != nom)
        return "</" + std::string(nom) + "> closes nothing open";
      ouvertes.pop_back();
    } else if (!balise.ends_with('/')) {
      ouvertes.push_back(nombalise(balise));
    }
  }
  if (!ouvertes.empty()) return "<" + std::string(ouvertes.back()) + "> left open";
  return {};
}

// Occurrences do not overlap: "aa" is counted once in "aaa". The piece must not be empty, since
// the search advances by its length.
std::size_t occurrences(std::string_view texte, std::string_view morceau) {
  std::size_t n = 0;
  for (std::size_t p = texte.find(morceau); p != std::string_view::npos;
       p = texte.find(morceau, p + morceau.size()))
    ++n;
  return n;
}

}  // namespace tarvine::test
