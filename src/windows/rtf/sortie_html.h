#pragma once
// Writing the HTML of a document paragraph by paragraph. A paragraph is held until
// it ends, since RTF gives its formatting up to its end; the text inside it is cut
// into runs of one character format each.

#include <map>
#include <string>
#include <string_view>

#include "windows/rtf/formats.h"

namespace tarvine::rtf {

struct Fonte {
  std::string nom;
  bool symbole = false;  // a symbol font (Symbol, Wingdings): its bytes are no letters
};

class SortieHtml {
 public:
  // The fonts give the family names of the runs, by number.
  explicit SortieHtml(const std::map<int, Fonte>& fontes) : fontes_(fontes) {}

  // A character of the text, escaped for HTML; runs of spaces stay visible.
  void caractere(char32_t c, const FormatCaractere& format);
  // Markup or an entity that stands for visible text in the current run.
  void balise(std::string_view html, const FormatCaractere& format);
  void tabulation(const FormatCaractere& format);
  void saut(const FormatCaractere& format);  // a line break inside the paragraph
  // The paragraph ends with the given formatting; an empty one still takes a line.
  void finparagraphe(const FormatParagraphe& para, const FormatCaractere& format);
  // The list marker of the paragraph has been written by the document itself.
  void marqueurecrit() { marqueur_ = true; }

  // The whole HTML; a paragraph still open is ended with the given formatting.
  std::string termine(const FormatParagraphe& para, int fontedefaut);

 private:
  void ouvrerun(const FormatCaractere& format);
  void fermerun();

  std::string famille(int fonte) const;  // empty for none, or for a symbol font

  const std::map<int, Fonte>& fontes_;
  std::string corps_;
  std::string paragraphe_;
  FormatCaractere run_;
  bool runouvert_ = false;
  bool spanouvert_ = false;
  bool apresespace_ = true;  // a space here would not show: it becomes &nbsp;
  bool marqueur_ = false;
};

}  // namespace tarvine::rtf
