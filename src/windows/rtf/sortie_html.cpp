/*
 * Builds the HTML of a document from calls for characters, tabs, breaks and ready markup. Each
 * call first passes through ouvrerun, which keeps the open tags when the format is unchanged and
 * otherwise closes and reopens them. The text gathers in paragraphe_; finparagraphe wraps it in
 * its styled tag, moves it to corps_ and resets the paragraph's state. termine flushes an
 * unfinished paragraph and puts the body around corps_.
 */
#include "windows/rtf/sortie_html.h"

#include <cstdio>

#include "windows/rtf/cp1252.h"

namespace tarvine::rtf {

namespace {

constexpr std::string_view ESPACEINSECABLE = "&nbsp;";

// One pixel of the screen at 96 dots per inch is 15 twips.
int pixels(int twips) { return twips / 15; }

std::string couleurhtml(int32_t rgb) {
  // Eight bytes hold the sign, six digits and the final zero; the mask below keeps the number to
  // six digits.
  char texte[8];
  std::snprintf(texte, sizeof texte, "#%06x", static_cast<unsigned>(rgb) & 0xFFFFFFu);
  return texte;
}

// Half-points as points: 24 is "12", 25 is "12.5".
std::string points(int demipoints) {
  std::string texte = std::to_string(demipoints / 2);
  if (demipoints % 2 != 0) texte += ".5";
  return texte;
}

void echappe(std::string& html, char32_t c) {
  switch (c) {
    case '<':
      html += "&lt;";
      break;
    case '>':
      html += "&gt;";
      break;
    case '&':
      html += "&amp;";
      break;
    case '"':
      html += "&quot;";
      break;
    case '\'':
      html += "&#39;";
      break;
    default:
      ajouteutf8(html, c);
  }
}

// A font name inside a quoted style attribute: only letters, digits, spaces and a
// few signs, so that no name can break out of the quotes.
std::string nomfamille(const std::string& nom) {
  std::string propre;
  for (char c : nom) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
        c == ' ' || c == '-' || c == '_')
      propre += c;
  }
  // Accented names pass whole, as their UTF-8 bytes are 0x80 or above. A name with no accepted
  // sign comes back empty, and the callers then write no font-family.
  return propre;
}

}  // namespace

std::string SortieHtml::famille(int fonte) const {
  const auto trouvee = fontes_.find(fonte);
  if (trouvee == fontes_.end() || trouvee->second.symbole) return {};
  return nomfamille(trouvee->second.nom);
}

void SortieHtml::ouvrerun(const FormatCaractere& format) {
  // run_ keeps its last value after fermerun, so the format alone cannot tell whether tags are
  // open. Without runouvert_, a new paragraph in the same format would get no tags.
  if (runouvert_ && run_ == format) return;
  // Must come before run_ changes, since fermerun chooses its closing tags from run_.
  fermerun();
  run_ = format;
  runouvert_ = true;
  std::string style;
  auto ajoute = [&style](const std::string& declaration) {
    if (!style.empty()) style += "; ";
    style += declaration;
  };
  if (const std::string nom = famille(format.fonte); !nom.empty())
    ajoute("font-family:'" + nom + "'");
  // The default size is left out because termine sets it on the body.
  if (format.demipoints != TAILLEDEFAUT) ajoute("font-size:" + points(format.demipoints) + "pt");
  if (format.couleur != SANSCOULEUR) ajoute("color:" + couleurhtml(format.couleur));
  if (format.fond != SANSCOULEUR) ajoute("background-color:" + couleurhtml(format.fond));
  spanouvert_ = !style.empty();
  if (spanouvert_) paragraphe_ += "<span style=\"" + style + "\">";
  if (format.gras) paragraphe_ += "<b>";
  if (format.italique) paragraphe_ += "<i>";
  if (format.souligne) paragraphe_ += "<u>";
  if (format.barre) paragraphe_ += "<s>";
  if (format.position > 0) paragraphe_ += "<sup>";
  if (format.position < 0) paragraphe_ += "<sub>";
}

void SortieHtml::fermerun() {
  if (!runouvert_) return;
  runouvert_ = false;
  const FormatCaractere& f = run_;
  // Exact reverse of the opening order in ouvrerun; a tag added there needs its mirror here.
  if (f.position < 0) paragraphe_ += "</sub>";
  if (f.position > 0) paragraphe_ += "</sup>";
  if (f.barre) paragraphe_ += "</s>";
  if (f.souligne) paragraphe_ += "</u>";
  if (f.italique) paragraphe_ += "</i>";
  if (f.gras) paragraphe_ += "</b>";
  if (spanouvert_) paragraphe_ += "</span>";
}

void SortieHtml::caractere(char32_t c, const FormatCaractere& format) {
  ouvrerun(format);
  // Browsers collapse runs of spaces, so three in a row become one plain space and two &nbsp;. The
  // flag outlives a change of run, so spaces split between two formats count as neighbours.
  if (c == ' ') {
    if (apresespace_) {
      paragraphe_ += ESPACEINSECABLE;
    } else {
      paragraphe_ += ' ';
      apresespace_ = true;
    }
    return;
  }
  echappe(paragraphe_, c);
  apresespace_ = false;
}

void SortieHtml::balise(std::string_view html, const FormatCaractere& format) {
  ouvrerun(format);
  // Added unescaped, so the caller must pass finished HTML.
  paragraphe_ += html;
  apresespace_ = false;
}

void SortieHtml::tabulation(const FormatCaractere& format) {
  ouvrerun(format);
  for (int i = 0; i < 4; ++i) paragraphe_ += ESPACEINSECABLE;
  apresespace_ = false;
}

void SortieHtml::saut(const FormatCaractere& format) {
  ouvrerun(format);
  paragraphe_ += "<br />";
  // A plain space at the start of a line would vanish, so the next one becomes &nbsp;.
  apresespace_ = true;
}

void SortieHtml::finparagraphe(const FormatParagraphe& para, const FormatCaractere& format) {
  if (paragraphe_.empty()) balise(ESPACEINSECABLE, format);  // an empty line keeps its height
  fermerun();
  // Both margins are written even when zero, to override the browser's own paragraph margins. 240
  // twips give 16px; fractions are dropped.
  std::string style = "margin-top:" + std::to_string(pixels(para.espaceavant)) +
                      "px; margin-bottom:" + std::to_string(pixels(para.espaceapres)) + "px";
  if (para.retraitgauche != 0)
    style += "; margin-left:" + std::to_string(pixels(para.retraitgauche)) + "px";
  if (para.retraitdroit != 0)
    style += "; margin-right:" + std::to_string(pixels(para.retraitdroit)) + "px";
  if (para.retraitpremiereligne != 0)
    style += "; text-indent:" + std::to_string(pixels(para.retraitpremiereligne)) + "px";
  switch (para.alignement) {
    case Alignement::Centre:
      style += "; text-align:center";
      break;
    case Alignement::Droite:
      style += "; text-align:right";
      break;
    case Alignement::Justifie:
      style += "; text-align:justify";
      break;
    case Alignement::Gauche:
      break;
  }
  corps_ += "<p style=\"" + style + "\">";
  // Placed before the first run's tags, so the bullet takes the body's font.
  if (para.puce && !marqueur_) corps_ += "\xE2\x80\xA2&nbsp;&nbsp;";
  corps_ += paragraphe_;
  corps_ += "</p>\n";
  paragraphe_.clear();
  apresespace_ = true;
  marqueur_ = false;
}

std::string SortieHtml::termine(const FormatParagraphe& para, int fontedefaut) {
  // The format matters just for an empty paragraph, which this test excludes, so run_ serves here.
  if (!paragraphe_.empty()) finparagraphe(para, run_);
  std::string style = "font-size:" + points(TAILLEDEFAUT) + "pt";
  if (const std::string nom = famille(fontedefaut); !nom.empty())
    style = "font-family:'" + nom + "'; " + style;
  std::string html = "<html><body style=\"" + style + "\">\n";
  html += corps_;
  html += "</body></html>\n";
  return html;
}

}  // namespace tarvine::rtf
