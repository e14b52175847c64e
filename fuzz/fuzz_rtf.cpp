// Any text given to the RTF reader, as a help document a player replaced or
// damaged would be: no crash, no hang, and HTML in well-formed UTF-8 whose
// tags all close in order and whose text is escaped, so that nothing of the
// document can turn into markup.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "echec.h"
#include "windows/rtf/rtf_html.h"

namespace {

// The length of the UTF-8 sequence at i, or 0 when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t sequence(const std::string& s, size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  if ((c & 0xE0) == 0xC0) {
    n = 2, cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto d = static_cast<unsigned char>(s[i + k]);
    if ((d & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (d & 0x3F);
  }
  static const uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool lettre(char c) { return c >= 'a' && c <= 'z'; }

// Tags nest and close; '&' only starts an entity; attribute values are quoted.
void verifiebalises(const std::string& html) {
  std::vector<std::string> ouvertes;
  for (size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '>') EXIGE(false, "a '>' outside a tag at byte %zu", i);
    if (html[i] == '&') {
      size_t j = i + 1;
      if (j < html.size() && html[j] == '#') ++j;
      const size_t debut = j;
      while (j < html.size() && (lettre(html[j]) || (html[j] >= '0' && html[j] <= '9'))) ++j;
      EXIGE(j > debut && j < html.size() && html[j] == ';', "a bare '&' at byte %zu", i);
      continue;
    }
    if (html[i] != '<') continue;
    const bool fermante = i + 1 < html.size() && html[i + 1] == '/';
    size_t j = i + (fermante ? 2 : 1);
    const size_t debut = j;
    while (j < html.size() && lettre(html[j])) ++j;
    const std::string nom = html.substr(debut, j - debut);
    EXIGE(!nom.empty(), "a '<' that starts no tag at byte %zu", i);
    bool guillemets = false;
    for (; j < html.size() && (guillemets || html[j] != '>'); ++j) {
      EXIGE(html[j] != '<', "a '<' inside a tag at byte %zu", j);
      if (html[j] == '"') guillemets = !guillemets;
    }
    EXIGE(j < html.size(), "a tag left open at byte %zu", i);
    if (fermante) {
      EXIGE(!ouvertes.empty() && ouvertes.back() == nom, "</%s> closes %s at byte %zu", nom.c_str(),
            ouvertes.empty() ? "nothing" : ouvertes.back().c_str(), i);
      ouvertes.pop_back();
    } else if (nom != "br") {
      ouvertes.push_back(nom);
    }
    i = j;
  }
  EXIGE(ouvertes.empty(), "<%s> never closed", ouvertes.back().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  std::string html = "left over";
  const bool lu = tarvine::rtfverhtml(rtf, html);
  if (!lu) EXIGE(html.empty(), "a refused text gave %zu bytes of HTML", html.size());
  for (size_t i = 0; i < html.size();) {
    const size_t n = sequence(html, i);
    EXIGE(n != 0, "bad UTF-8 at byte %zu of the HTML", i);
    i += n;
  }
  if (lu) verifiebalises(html);
  return 0;
}
