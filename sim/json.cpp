/*
 * Builds JSON fragments for the trace, each returned complete so that callers splice it in as is;
 * card names go through chaine, which quotes and escapes them.
 */
#include "json.h"

#include <cstdio>

namespace tarvine::sim {

std::string chaine(const std::string& s) {
  std::string r = "\"";
  for (unsigned char ch : s) {
    switch (ch) {
      case '"':
        r += "\\\"";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '\n':
        r += "\\n";
        break;
      case '\r':
        r += "\\r";
        break;
      case '\t':
        r += "\\t";
        break;
      default:
        if (ch < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", ch);
          r += buf;
        } else {
          r += static_cast<char>(ch);
        }
    }
  }
  return r + "\"";
}

std::string carte(const Carte& c) { return chaine(nomcarte(c)); }

std::string cartes(const std::vector<Carte>& v) {
  std::string r = "[";
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) r += ",";
    r += carte(v[i]);
  }
  return r + "]";
}

std::string camp(int c) { return c == 0 ? "\"joueur\"" : "\"ordi\""; }

}  // namespace tarvine::sim
