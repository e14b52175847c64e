/*
 * Turns a JSON text into a tree of ValeurJson by recursive descent. lirejson clears the result and
 * hands the text to a Lecteur, whose single cursor i_ moves forward while valeur picks a parser
 * from the first character; objects and arrays call valeur again for their contents. The first
 * failure stores a message with its place and returns false through every level, so parsing stops
 * there and the result may hold a partly built tree.
 */
#include "lecture_json.h"

#include <cstdlib>
#include <string_view>

namespace tarvine::sim {

const ValeurJson* ValeurJson::membre(const std::string& nom) const {
  // The scan runs to the end instead of stopping at a match, so the last duplicate wins. The
  // pointer refers into membres and lasts only until that vector changes.
  const ValeurJson* trouve = nullptr;
  if (type != Type::Objet) return nullptr;
  for (const auto& [cle, v] : membres)
    if (cle == nom) trouve = &v;
  return trouve;
}

namespace {

// Bounds the recursion, and so the stack used. The root is at depth 0, so 65 nested arrays pass if
// the innermost is empty, while a value inside it, at depth 65, is refused.
constexpr int PROFONDEUR_MAX = 64;

class Lecteur {
 public:
  // The reader keeps a view and no copy, so the text must outlive it.
  explicit Lecteur(std::string_view t) : t_(t) {}

  bool lit(ValeurJson& v, std::string& erreur) {
    espaces();
    if (!valeur(v, 0)) {
      erreur = message_;
      return false;
    }
    espaces();
    // One value must fill the whole text: "1 2" parses 1, then fails here.
    if (i_ != t_.size()) {
      echec("unexpected text after the value");
      erreur = message_;
      return false;
    }
    return true;
  }

 private:
  // Always returns false, so a parser can fail and leave in one statement. The place comes from
  // i_, which must still be at the fault when this is called; columns count bytes, so an accented
  // UTF-8 letter counts for two.
  bool echec(const char* quoi) {
    int ligne = 1, colonne = 1;
    for (size_t k = 0; k < i_ && k < t_.size(); ++k) {
      if (t_[k] == '\n') {
        ++ligne;
        colonne = 1;
      } else {
        ++colonne;
      }
    }
    message_ = std::string(quoi) + " at line " + std::to_string(ligne) + ", column " +
               std::to_string(colonne);
    return false;
  }

  void espaces() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
      ++i_;
  }

  bool mot(std::string_view m) {
    // substr stops at the end of the text, so a cut-off "tru" compares unequal and nothing is read
    // past the end.
    if (t_.substr(i_, m.size()) != m) return echec("invalid JSON");
    i_ += m.size();
    return true;
  }

  bool valeur(ValeurJson& v, int profondeur) {
    if (profondeur > PROFONDEUR_MAX) return echec("JSON nested too deeply");
    if (i_ >= t_.size()) return echec("unexpected end of the input");
    switch (t_[i_]) {
      case '{':
        return objet(v, profondeur);
      case '[':
        return tableau(v, profondeur);
      case '"':
        v.type = ValeurJson::Type::Chaine;
        return chaine(v.chaine);
      case 't':
        v.type = ValeurJson::Type::Booleen;
        v.booleen = true;
        return mot("true");
      case 'f':
        v.type = ValeurJson::Type::Booleen;
        v.booleen = false;
        return mot("false");
      case 'n':
        v.type = ValeurJson::Type::Nul;
        return mot("null");
      default:
        return nombre(v);
    }
  }

  bool objet(ValeurJson& v, int profondeur) {
    v.type = ValeurJson::Type::Objet;
    ++i_;
    espaces();
    if (i_ < t_.size() && t_[i_] == '}') {
      ++i_;
      return true;
    }
    while (true) {
      espaces();
      // This also refuses a trailing comma: after the comma in {"a":1,} the loop comes back here
      // and finds '}'.
      if (i_ >= t_.size() || t_[i_] != '"') return echec("expected a member name");
      std::string cle;
      if (!chaine(cle)) return false;
      espaces();
      if (i_ >= t_.size() || t_[i_] != ':') return echec("expected ':'");
      ++i_;
      espaces();
      ValeurJson m;
      if (!valeur(m, profondeur + 1)) return false;
      v.membres.push_back({std::move(cle), std::move(m)});
      espaces();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < t_.size() && t_[i_] == '}') {
        ++i_;
        return true;
      }
      return echec("expected ',' or '}'");
    }
  }

  bool tableau(ValeurJson& v, int profondeur) {
    v.type = ValeurJson::Type::Tableau;
    ++i_;
    espaces();
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
      return true;
    }
    while (true) {
      espaces();
      ValeurJson e;
      // After a comma an element is required, so [1,] fails: ']' reaches nombre, which finds no
      // digit.
      if (!valeur(e, profondeur + 1)) return false;
      v.elements.push_back(std::move(e));
      espaces();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (i_ < t_.size() && t_[i_] == ']') {
        ++i_;
        return true;
      }
      return echec("expected ',' or ']'");
    }
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // The lead byte tells the length and each following byte carries six bits: 0xE9 gives 0xC3 (0xE9
  // >> 6 is 3), then 0xA9.
  static void utf8(unsigned long u, std::string& s) {
    if (u < 0x80) {
      s += static_cast<char>(u);
    } else if (u < 0x800) {
      s += static_cast<char>(0xC0 | (u >> 6));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
      s += static_cast<char>(0xE0 | (u >> 12));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      s += static_cast<char>(0xF0 | (u >> 18));
      s += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
      s += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      s += static_cast<char>(0x80 | (u & 0x3F));
    }
  }

  bool quatrehex(unsigned long& u) {
    if (i_ + 4 > t_.size()) return echec("bad \\u escape");
    u = 0;
    for (int k = 0; k < 4; ++k) {
      const int h = hex(t_[i_ + k]);
      if (h < 0) return echec("bad \\u escape");
      u = u * 16 + static_cast<unsigned long>(h);
    }
    i_ += 4;
    return true;
  }

  bool chaine(std::string& s) {
    ++i_;  // the opening quote
    while (true) {
      if (i_ >= t_.size()) return echec("unterminated string");
      const char c = t_[i_++];
      if (c == '"') return true;
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // text would be refused.
      if (static_cast<unsigned char>(c) < 0x20) return echec("control character in a string");
      if (c != '\\') {
        s += c;
        continue;
      }
      if (i_ >= t_.size()) return echec("unterminated string");
      const char e = t_[i_++];
      switch (e) {
        case '"':
        case '\\':
        case '/':
          s += e;
          break;
        case 'b':
          s += '\b';
          break;
        case 'f':
          s += '\f';
          break;
        case 'n':
          s += '\n';
          break;
        case 'r':
          s += '\r';
          break;
        case 't':
          s += '\t';
          break;
        case 'u': {
          unsigned long u = 0;
          if (!quatrehex(u)) return false;
          if (u >= 0xD800 && u < 0xDC00 && t_.substr(i_, 2) == "\\u") {
            i_ += 2;
            unsigned long bas = 0;
            if (!quatrehex(bas)) return false;
            if (bas >= 0xDC00 && bas < 0xE000)
              u = 0x10000 + ((u - 0xD800) << 10) + (bas - 0xDC00);
            else
              return echec("bad surrogate pair");
          }
          utf8(u, s);
          break;
        }
        default:
          return echec("bad escape in a string");
      }
    }
  }

  bool nombre(ValeurJson& v) {
    const size_t debut = i_;
    auto chiffres = [&] {
      const size_t d = i_;
      while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
      return i_ > d;
    };
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    // A leading zero stands alone, so in "01" the number ends after 0 and the caller refuses the 1
    // that is left.
    if (i_ < t_.size() && t_[i_] == '0') {
      ++i_;
    } else if (!chiffres()) {
      // Back to the start, so that the message points to the first character of the token, even
      // after a minus sign.
      i_ = debut;
      return echec("invalid JSON");
    }
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (!chiffres()) return echec("bad number");
    }
    if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
      ++i_;
      if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
      if (!chiffres()) return echec("bad number");
    }
    // strtod needs a terminated string, which a view does not give; the copy also holds just the
    // characters checked above.
    const std::string texte(t_.substr(debut, i_ - debut));
    v.type = ValeurJson::Type::Nombre;
    v.nombre = std::strtod(texte.c_str(), nullptr);
    return true;
  }

  std::string_view t_;
  size_t i_ = 0;
  std::string message_;
};

}  // namespace

bool lirejson(const std::string& texte, ValeurJson& valeur, std::string& erreur) {
  valeur = ValeurJson{};
  return Lecteur(texte).lit(valeur, erreur);
}

}  // namespace tarvine::sim
