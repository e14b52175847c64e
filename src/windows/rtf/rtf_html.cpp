/*
 * Interprets the pieces of a document over a stack of group states and hands the resulting text to
 * the HTML writer. rtfverhtml checks the opening and runs Interprete::lit, which copies the top
 * state at an opening brace, drops it at a closing one, and sends the other pieces to handlers.
 * The destination in the top state decides what a piece means: text, part of a table, or nothing.
 * Font and colour tables belong to the whole document and are looked up when a word names an
 * entry, so they have to come before the text that uses them.
 */
#include "windows/rtf/rtf_html.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "windows/rtf/cp1252.h"
#include "windows/rtf/destinations.h"
#include "windows/rtf/formats.h"
#include "windows/rtf/lecteur_rtf.h"
#include "windows/rtf/sortie_html.h"

namespace tarvine {

namespace {

using namespace rtf;

// Limits that keep a hostile document harmless.
constexpr std::size_t PROFONDEURMAX = 1000;  // deeper groups are read but not shown
// With the table full a new font number is ignored, but one already present can still be
// redefined.
constexpr std::size_t FONTESMAX = 512;
// Later entries are dropped, and words naming them give the reader's own colour.
constexpr std::size_t COULEURSMAX = 1024;
// Bytes of UTF-8, tested before a character is added, so a name may end slightly longer.
constexpr std::size_t NOMFONTEMAX = 64;
constexpr int TAILLEMIN = 2;        // half-points
constexpr int TAILLEMAX = 400;      // 200 pt
constexpr int LONGUEURMAX = 31680;  // twips: 22 inches
constexpr int SAUTUNICODEMAX = 16;

// How the pieces in a group are taken. Inner groups inherit it, and a change lasts until the group
// that made it closes.
enum class Destination : uint8_t {
  Texte,          // the document's text
  Ignoree,        // skipped to the end of its group
  Fontes,         // \fonttbl
  Couleurs,       // \colortbl
  Pn,             // \pn: the list formatting of a paragraph
  MarqueurListe,  // \pntext, \listtext: the bullet or number written out
};

// What a brace saves and restores: an inner group starts from a copy, and its changes vanish with
// it. porteur is an index rather than a pointer because the stack may move when it grows.
struct EtatGroupe {
  FormatCaractere format;
  FormatParagraphe para;
  Destination destination = Destination::Texte;
  int sautunicode = 1;      // \ucN: characters that follow \uN for readers without Unicode
  bool cache = false;       // \v
  bool symbole = false;     // the current font is a symbol font
  std::size_t porteur = 0;  // in \pn: the group whose paragraph the list formatting is for
};

// The action behind a known word. Several words may share one: page and sect act as Par, since the
// output has no pages.
enum class Commande : uint8_t {
  Par,
  Pard,
  Plain,
  Line,
  Tab,
  Cell,
  Row,
  Gras,
  Italique,
  Souligne,
  PasSouligne,
  Barre,
  Exposant,
  Indice,
  PasExposant,
  Cache,
  Taille,
  Couleur,
  Fond,
  Fonte,
  FonteDefaut,
  Unicode,
  SautUnicode,
  Gauche,
  Centre,
  Droite,
  Justifie,
  RetraitGauche,
  RetraitDroit,
  RetraitPremiere,
  EspaceAvant,
  EspaceApres,
  TableFontes,
  TableCouleurs,
  Pn,
  PnTexte,
  PnPuce,
  JeuCaracteres,
  Rouge,
  Vert,
  Bleu,
  Caractere,  // a word that stands for one character
};

// caractere matters only with Commande::Caractere.
struct Definition {
  Commande commande;
  char32_t caractere = 0;
};

// Built at the first call and then kept; the keys are views of string literals, so they stay
// valid. A word absent from the table is ignored, but the text of its group is still read.
const std::unordered_map<std::string_view, Definition>& commandes() {
  static const std::unordered_map<std::string_view, Definition> table = {
      {"par", {Commande::Par}},
      {"page", {Commande::Par}},
      {"sect", {Commande::Par}},
      {"pard", {Commande::Pard}},
      {"plain", {Commande::Plain}},
      {"line", {Commande::Line}},
      {"tab", {Commande::Tab}},
      {"cell", {Commande::Cell}},
      {"row", {Commande::Row}},
      {"b", {Commande::Gras}},
      {"i", {Commande::Italique}},
      {"ul", {Commande::Souligne}},
      {"uld", {Commande::Souligne}},
      {"uldb", {Commande::Souligne}},
      {"uldash", {Commande::Souligne}},
      {"ulth", {Commande::Souligne}},
      {"ulw", {Commande::Souligne}},
      {"ulwave", {Commande::Souligne}},
      {"ulnone", {Commande::PasSouligne}},
      {"strike", {Commande::Barre}},
      {"super", {Commande::Exposant}},
      {"sub", {Commande::Indice}},
      {"nosupersub", {Commande::PasExposant}},
      {"v", {Commande::Cache}},
      {"fs", {Commande::Taille}},
      {"cf", {Commande::Couleur}},
      {"cb", {Commande::Fond}},
      {"highlight", {Commande::Fond}},
      {"f", {Commande::Fonte}},
      {"deff", {Commande::FonteDefaut}},
      {"u", {Commande::Unicode}},
      {"uc", {Commande::SautUnicode}},
      {"ql", {Commande::Gauche}},
      {"qc", {Commande::Centre}},
      {"qr", {Commande::Droite}},
      {"qj", {Commande::Justifie}},
      {"li", {Commande::RetraitGauche}},
      {"ri", {Commande::RetraitDroit}},
      {"fi", {Commande::RetraitPremiere}},
      {"sb", {Commande::EspaceAvant}},
      {"sa", {Commande::EspaceApres}},
      {"fonttbl", {Commande::TableFontes}},
      {"colortbl", {Commande::TableCouleurs}},
      {"pn", {Commande::Pn}},
      {"pntext", {Commande::PnTexte}},
      {"listtext", {Commande::PnTexte}},
      {"pnlvlblt", {Commande::PnPuce}},
      {"fcharset", {Commande::JeuCaracteres}},
      {"red", {Commande::Rouge}},
      {"green", {Commande::Vert}},
      {"blue", {Commande::Bleu}},
      {"bullet", {Commande::Caractere, 0x2022}},
      {"emdash", {Commande::Caractere, 0x2014}},
      {"endash", {Commande::Caractere, 0x2013}},
      {"lquote", {Commande::Caractere, 0x2018}},
      {"rquote", {Commande::Caractere, 0x2019}},
      {"ldblquote", {Commande::Caractere, 0x201C}},
      {"rdblquote", {Commande::Caractere, 0x201D}},
      {"emspace", {Commande::Caractere, 0x2003}},
      {"enspace", {Commande::Caractere, 0x2002}},
      {"qmspace", {Commande::Caractere, 0x2005}},
  };
  return table;
}

int borne(int32_t valeur, int minimum, int maximum) {
  return static_cast<int>(std::clamp<int32_t>(valeur, minimum, maximum));
}

// Case-sensitive; the prefix test also accepts numbered variants such as "Wingdings 2".
bool nomsymbole(const std::string& nom) {
  return nom == "Symbol" || nom.starts_with("Wingdings") || nom == "Webdings";
}

// Reads one document: lit can serve only once per object, since the reader's position and the
// stack stay where they ended.
class Interprete {
 public:
  // Members are built in the order of their declaration, so fontes_ must stay declared before
  // sortie_, which receives it here.
  Interprete(std::string_view rtf, std::size_t debut) : lecteur_(rtf, debut), sortie_(fontes_) {}

  std::string lit();

 private:
  EtatGroupe& etat() { return pile_.back(); }
  // Handlers that write must ask this first: \v hides text without stopping the words inside it
  // from being obeyed.
  bool montre() const {
    const Destination d = pile_.back().destination;
    return (d == Destination::Texte || d == Destination::MarqueurListe) && !pile_.back().cache;
  }

  void mot(const Lexeme& l, bool etoile);
  void motdutexte(const Definition& def, const Lexeme& l);
  void symbole(unsigned char c);
  void octet(unsigned char b);
  void caractere(unsigned char b);
  void unicode(int32_t valeur);
  void lettre(char32_t c);
  void nomfonte(char32_t c);
  void finparagraphe();
  void entrepn();

  LecteurRtf lecteur_;
  std::map<int, Fonte> fontes_;
  std::vector<int32_t> couleurs_;
  SortieHtml sortie_;
  std::vector<EtatGroupe> pile_;
  std::size_t debordement_ = 0;  // open groups beyond PROFONDEURMAX
  int asauter_ = 0;              // characters still to skip after \uN
  int fontedefaut_ = SANSFONTE;
  int fontedefinie_ = SANSFONTE;  // the font the font table is describing
  // Set by the ';' after a font's name; further characters are dropped until the next \f.
  bool nomfini_ = false;
  int32_t rouge_ = 0, vert_ = 0, bleu_ = 0;
  // Still false at a ';', it means the entry named no component and stands for the reader's own
  // colour.
  bool couleurdefinie_ = false;
  char32_t hautsubstitut_ = 0;  // first half of a \uN pair, waiting for its second
  bool etoile_ = false;         // \* has just been read
};

// Runs until the text is used up or the document's group closes. A truncated document simply ends
// in whatever group was open, whose paragraph format then goes to termine.
std::string Interprete::lit() {
  pile_.push_back(EtatGroupe{});  // outside the document's group
  for (;;) {
    const Lexeme l = lecteur_.suivant();
    if (l.sorte == Sorte::Fin) break;
    if (l.sorte == Sorte::Ouvre) {
      asauter_ = 0;
      etoile_ = false;
      // The stack holds the base state and up to 1000 groups. Deeper ones are only counted, so
      // that their closing braces pair with them and not with a group on the stack.
      if (debordement_ > 0 || pile_.size() > PROFONDEURMAX) {
        ++debordement_;
      } else {
        pile_.push_back(pile_.back());
      }
      continue;
    }
    if (l.sorte == Sorte::Ferme) {
      asauter_ = 0;
      etoile_ = false;
      if (debordement_ > 0) {
        --debordement_;
        continue;
      }
      // Size 2 is the base state and the document's group. Stopping before the pop keeps the
      // document's paragraph format for termine and means the stack is never empty.
      if (pile_.size() <= 2) break;  // the document's group ends: nothing after it counts
      pile_.pop_back();
      continue;
    }
    // Tested after the braces, which must be followed even in a skipped group to find its end.
    if (debordement_ > 0 || etat().destination == Destination::Ignoree) continue;
    if (asauter_ > 0) {
      --asauter_;
      continue;
    }
    // Taken and cleared at once, so \* marks only the piece that comes right after it.
    const bool etoile = etoile_;
    etoile_ = false;
    switch (l.sorte) {
      case Sorte::Mot:
        mot(l, etoile);
        break;
      case Sorte::Symbole:
        if (l.octet == '*') {
          etoile_ = true;  // the destination that follows is skipped unless we know it
          continue;
        }
        symbole(l.octet);
        break;
      case Sorte::Octet:
        octet(l.octet);
        break;
      case Sorte::Caractere:
        caractere(l.octet);
        break;
      default:
        break;
    }
  }
  return sortie_.termine(etat().para, fontedefaut_);
}

// Settles a word in a fixed order: the \* mark, then the skipped destinations, then the meaning
// the current destination gives it. The first two change the state of the group being read, so all
// that remains of that group is skipped.
void Interprete::mot(const Lexeme& l, bool etoile) {
  const auto trouvee = commandes().find(l.mot);
  const Definition* def = trouvee == commandes().end() ? nullptr : &trouvee->second;
  if (etoile) {
    // Of the marked destinations only the list formatting matters to us.
    if (def && def->commande == Commande::Pn) {
      entrepn();
    } else {
      // This holds for words of our table too: a marked \listtext is skipped.
      etat().destination = Destination::Ignoree;
    }
    return;
  }
  if (destinationignoree(l.mot)) {
    etat().destination = Destination::Ignoree;
    return;
  }
  if (!def) return;
  const int32_t n = l.parametre;
  switch (etat().destination) {
    case Destination::Fontes:
      if (def->commande == Commande::Fonte && l.avecparametre) {
        fontedefinie_ = n;
        nomfini_ = false;
        // A number seen again starts afresh with an empty name. When the table is full the number
        // is remembered without an entry, so the name and charset that follow find nothing to
        // fill.
        if (fontes_.size() < FONTESMAX || fontes_.contains(n)) fontes_[n] = Fonte{};
      } else if (def->commande == Commande::JeuCaracteres && n == 2) {
        // A charset of 2 makes it a symbol font whatever its name.
        if (auto f = fontes_.find(fontedefinie_); f != fontes_.end()) f->second.symbole = true;
      }
      return;
    case Destination::Couleurs:
      if (def->commande == Commande::Rouge) rouge_ = borne(n, 0, 255);
      if (def->commande == Commande::Vert) vert_ = borne(n, 0, 255);
      if (def->commande == Commande::Bleu) bleu_ = borne(n, 0, 255);
      if (def->commande == Commande::Rouge || def->commande == Commande::Vert ||
          def->commande == Commande::Bleu)
        couleurdefinie_ = true;
      return;
    case Destination::Pn:
      if (def->commande == Commande::PnPuce) {
        // The bullet belongs to the paragraph around the \pn group.
        pile_[etat().porteur].para.puce = true;
      }
      return;
    case Destination::Texte:
    case Destination::MarqueurListe:
      motdutexte(*def, l);
      return;
    case Destination::Ignoree:
      return;
  }
}

// Carries out a word met in the text or in a written-out list marker. Character formatting applies
// in both, but in a marker the words for paragraphs do nothing, so that it cannot end or reshape
// the paragraph it stands in.
void Interprete::motdutexte(const Definition& def, const Lexeme& l) {
  EtatGroupe& e = etat();
  const bool marqueur = e.destination == Destination::MarqueurListe;
  const int32_t n = l.parametre;
  // For switches: \b and \b1 turn bold on, \b0 turns it off.
  const bool actif = !l.avecparametre || n != 0;
  switch (def.commande) {
    case Commande::Par:
    case Commande::Row:
      // Also reached by \row: a table row becomes one paragraph, its cells set apart by the tabs
      // written for \cell. Hidden text does not prevent the break.
      if (!marqueur) finparagraphe();
      break;
    case Commande::Pard:
      // This clears puce as well, so a paragraph after \pard has a bullet only if a new \pn asks
      // for it.
      if (!marqueur) e.para = FormatParagraphe{};
      break;
    case Commande::Plain:
      e.format = FormatCaractere{};
      e.symbole = false;
      e.cache = false;
      break;
    case Commande::Line:
      if (montre()) sortie_.saut(e.format);
      break;
    case Commande::Tab:
      if (!montre()) break;
      if (marqueur) {
        // In a marker a tab is just two fixed spaces, not a tab for the writer to handle.
        sortie_.balise("&nbsp;&nbsp;", e.format);
      } else {
        sortie_.tabulation(e.format);
      }
      break;
    case Commande::Cell:
      if (montre()) sortie_.tabulation(e.format);
      break;
    case Commande::Gras:
      e.format.gras = actif;
      break;
    case Commande::Italique:
      e.format.italique = actif;
      break;
    case Commande::Souligne:
      e.format.souligne = actif;
      break;
    case Commande::PasSouligne:
      e.format.souligne = false;
      break;
    case Commande::Barre:
      e.format.barre = actif;
      break;
    case Commande::Exposant:
      e.format.position = 1;
      break;
    case Commande::Indice:
      e.format.position = -1;
      break;
    case Commande::PasExposant:
      e.format.position = 0;
      break;
    case Commande::Cache:
      e.cache = actif;
      break;
    case Commande::Taille:
      // \fs0, a negative size or no number gives 24 half-points; \fs1 is raised to 2 and \fs900
      // lowered to 400.
      e.format.demipoints =
          l.avecparametre && n > 0 ? borne(n, TAILLEMIN, TAILLEMAX) : TAILLEDEFAUT;
      break;
    case Commande::Couleur:
    case Commande::Fond: {
      // The format keeps the colour itself, not its index. An index outside the table, such as
      // \cf5 with three entries, gives the reader's own colour; a missing number reads as 0.
      int32_t couleur = SANSCOULEUR;
      if (n >= 0 && static_cast<std::size_t>(n) < couleurs_.size()) couleur = couleurs_[n];
      (def.commande == Commande::Couleur ? e.format.couleur : e.format.fond) = couleur;
      break;
    }
    case Commande::Fonte:
      if (!l.avecparametre) break;
      // Naming the default font is stored as naming none, so both compare equal as formats. This
      // relies on \deff having been read before.
      e.format.fonte = n == fontedefaut_ ? SANSFONTE : n;
      // Looked up by the real number, so a default font that is a symbol font is still recognised.
      if (auto f = fontes_.find(n); f != fontes_.end()) {
        e.symbole = f->second.symbole;
      } else {
        e.symbole = false;
      }
      break;
    case Commande::FonteDefaut:
      if (l.avecparametre) fontedefaut_ = n;
      break;
    case Commande::Unicode:
      if (l.avecparametre) unicode(n);
      break;
    case Commande::SautUnicode:
      // Kept in the group's state, so the former count returns when the group closes.
      if (l.avecparametre) e.sautunicode = borne(n, 0, SAUTUNICODEMAX);
      break;
    case Commande::Gauche:
    case Commande::Centre:
    case Commande::Droite:
    case Commande::Justifie:
      if (marqueur) break;
      e.para.alignement = def.commande == Commande::Centre     ? Alignement::Centre
                          : def.commande == Commande::Droite   ? Alignement::Droite
                          : def.commande == Commande::Justifie ? Alignement::Justifie
                                                               : Alignement::Gauche;
      break;
    case Commande::RetraitGauche:
      if (!marqueur) e.para.retraitgauche = borne(n, -LONGUEURMAX, LONGUEURMAX);
      break;
    case Commande::RetraitDroit:
      if (!marqueur) e.para.retraitdroit = borne(n, -LONGUEURMAX, LONGUEURMAX);
      break;
    case Commande::RetraitPremiere:
      // A negative value starts the first line left of the others; the spacings below cannot go
      // under zero.
      if (!marqueur) e.para.retraitpremiereligne = borne(n, -LONGUEURMAX, LONGUEURMAX);
      break;
    case Commande::EspaceAvant:
      if (!marqueur) e.para.espaceavant = borne(n, 0, LONGUEURMAX);
      break;
    case Commande::EspaceApres:
      if (!marqueur) e.para.espaceapres = borne(n, 0, LONGUEURMAX);
      break;
    case Commande::TableFontes:
      e.destination = Destination::Fontes;
      break;
    case Commande::TableCouleurs:
      e.destination = Destination::Couleurs;
      // A second table replaces the first; text already read keeps its colours, which were
      // resolved when named.
      couleurs_.clear();
      couleurdefinie_ = false;
      rouge_ = vert_ = bleu_ = 0;
      break;
    case Commande::Pn:
      entrepn();
      break;
    case Commande::PnTexte:
      e.destination = Destination::MarqueurListe;
      sortie_.marqueurecrit();
      break;
    case Commande::Caractere:
      lettre(def.caractere);
      break;
    // These have a meaning only inside a font table, a colour table or \pn.
    case Commande::PnPuce:
    case Commande::JeuCaracteres:
    case Commande::Rouge:
    case Commande::Vert:
    case Commande::Bleu:
      break;
  }
}

// Handles a backslash followed by a character that is not a letter. In a font name only the
// escaped braces and backslash count.
void Interprete::symbole(unsigned char c) {
  const Destination d = etat().destination;
  if (d == Destination::Fontes) {
    if (c == '{' || c == '}' || c == '\\') nomfonte(c);
    return;
  }
  if (d != Destination::Texte && d != Destination::MarqueurListe) return;
  switch (c) {
    case '~':
      // Goes out as markup and so bypasses lettre, which is why montre is asked here.
      if (montre()) sortie_.balise("&nbsp;", etat().format);
      break;
    case '_':
      // The no-break hyphen is shown as an ordinary one.
      lettre('-');
      break;
    case '{':
    case '}':
    case '\\':
      lettre(c);
      break;
    default:  // \- optional hyphen, \: index entry, \| formula: nothing to show
      break;
  }
}

// Handles a \'hh byte, which is part of a name in the font table and a character in the text. In
// the colour table and in \pn, depuis1252 still runs but lettre shows nothing.
void Interprete::octet(unsigned char b) {
  const Destination d = etat().destination;
  if (d == Destination::Fontes) {
    nomfonte(depuis1252(b));
    return;
  }
  // A middle dot in a symbol font or in a list marker is the bullet.
  if (b == 0xB7 && (etat().symbole || d == Destination::MarqueurListe)) {
    lettre(0x2022);
    return;
  }
  // Outside those two cases 0xB7 remains a middle dot.
  lettre(depuis1252(b));
}

// Handles a plain byte of the document. In the two tables ';' closes an entry, while in \pn
// nothing is shown.
void Interprete::caractere(unsigned char b) {
  switch (etat().destination) {
    case Destination::Fontes:
      if (b == ';') {
        nomfini_ = true;
        // The name is complete only now, so this is the first point where it can be tested; it
        // adds to what \fcharset may already have set.
        if (auto f = fontes_.find(fontedefinie_); f != fontes_.end() && nomsymbole(f->second.nom))
          f->second.symbole = true;
      } else {
        nomfonte(b >= 0x80 ? depuis1252(b) : b);
      }
      return;
    case Destination::Couleurs:
      if (b == ';') {
        // An entry holding only ';' gives SANSCOULEUR, while \red255\green128\blue0; gives
        // 0xFF8000. The place in the table is the number that \cf and \cb use, so empty entries
        // must be stored too.
        if (couleurs_.size() < COULEURSMAX)
          couleurs_.push_back(couleurdefinie_ ? (rouge_ << 16) | (vert_ << 8) | bleu_
                                              : SANSCOULEUR);
        couleurdefinie_ = false;
        // Back to zero, so a component the next entry leaves out does not keep this one's value.
        rouge_ = vert_ = bleu_ = 0;
      }
      return;
    case Destination::Texte:
    case Destination::MarqueurListe:
      if (b == '\t') {
        if (montre()) sortie_.tabulation(etat().format);
        return;
      }
      // Must follow the tab test, since a tab is itself below 0x20.
      if (b < 0x20 || b == 0x7F) return;
      lettre(b >= 0x80 ? depuis1252(b) : b);  // bytes a writer forgot to escape
      return;
    case Destination::Pn:
    case Destination::Ignoree:
      return;
  }
}

void Interprete::unicode(int32_t valeur) {
  // Set before the value is checked, so the substitutes of a rejected value are skipped too and
  // nothing is shown for it.
  asauter_ = etat().sautunicode;
  if (valeur < -32768 || valeur > 65535) return;
  const char32_t c = static_cast<char32_t>(valeur < 0 ? valeur + 65536 : valeur);
  if (c >= 0xD800 && c <= 0xDBFF) {
    // Kept until the next character; a second first half replaces it.
    hautsubstitut_ = c;
    return;
  }
  if (c >= 0xDC00 && c <= 0xDFFF) {
    if (hautsubstitut_ != 0) lettre(0x10000 + ((hautsubstitut_ - 0xD800) << 10) + (c - 0xDC00));
    hautsubstitut_ = 0;
    return;
  }
  lettre(c);
}

void Interprete::lettre(char32_t c) {
  // Done even when nothing is shown, so a first half never joins across another character. The
  // substitutes between two halves do not come here, since lit skips them.
  hautsubstitut_ = 0;
  if (c == 0 || !montre()) return;
  sortie_.caractere(c, etat().format);
}

// Adds a character to the font being described; without an entry, or once the name is finished or
// full, it is dropped.
void Interprete::nomfonte(char32_t c) {
  if (nomfini_) return;
  auto f = fontes_.find(fontedefinie_);
  if (f == fontes_.end() || f->second.nom.size() >= NOMFONTEMAX) return;
  ajouteutf8(f->second.nom, c);
}

void Interprete::entrepn() {
  EtatGroupe& e = etat();
  // A \pn inside another keeps the first one's porteur, which inner groups inherit with the state,
  // so \pnlvlblt still reaches the right paragraph.
  if (e.destination == Destination::Pn) return;
  e.destination = Destination::Pn;
  e.porteur = pile_.size() - 2;  // the enclosing group: words are read inside the document's
}

void Interprete::finparagraphe() { sortie_.finparagraphe(etat().para, etat().format); }

}  // namespace

bool rtfverhtml(std::string_view rtf, std::string& html) {
  // Cleared first, so rtf must not be a view of html itself.
  html.clear();
  std::size_t debut = 0;
  // The mark counts only as the first three bytes; blanks may follow it but not come before it.
  if (rtf.starts_with("\xEF\xBB\xBF")) debut = 3;
  while (debut < rtf.size() &&
         (rtf[debut] == ' ' || rtf[debut] == '\t' || rtf[debut] == '\r' || rtf[debut] == '\n'))
    ++debut;
  // debut is at most the size, so substr cannot throw; a text cut short just fails to match.
  if (rtf.substr(debut, 5) != "{\\rtf") return false;
  html = Interprete(rtf, debut).lit();
  return true;
}

}  // namespace tarvine
