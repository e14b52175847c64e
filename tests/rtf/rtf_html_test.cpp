/*
 * Checks the conversion of RTF to HTML, first on short documents with a known result, then on
 * inputs that are refused, very deep, very large or random. A table case goes through rtfverhtml,
 * then its HTML is judged for soundness, reduced to visible text and searched for fragments that
 * show the formatting. The visible text alone would not reveal a lost style, and the fragments
 * alone would not reveal lost text, hence both. The larger tests build their input in code and
 * check only what can be predicted: the text, the number of paragraphs, the size or the soundness.
 */
#include "windows/rtf/rtf_html.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lecture_html.h"

namespace tarvine {
namespace {

using test::defauthtml;
using test::occurrences;
using test::textevisible;

// Filled by position, so a new field belongs at the end. The RTF is a std::string rather than a
// pointer because one case contains a null byte, which would cut a C string short.
struct Cas {
  const char* nom;
  std::string rtf;
  std::string visible;                  // the text as shown
  // The empty defaults let a case stop after its visible text when no particular markup matters.
  std::vector<std::string> presents{};  // pieces the HTML must hold
  std::vector<std::string> absents{};   // pieces it must not hold
};

// Makes GoogleTest show the name of the case instead of the raw bytes of the structure. It must
// stay in the same namespace as Cas to be found.
void PrintTo(const Cas& cas, std::ostream* os) { *os << cas.nom; }

class Document : public testing::TestWithParam<Cas> {};

// The visible text must match in full, not just contain the expected words. The last paragraph
// yields a line end even without a \par, which is why "Bonjour" alone is expected as "Bonjour\n".
TEST_P(Document, SeLitCommeAttendu) {
  const Cas& cas = GetParam();
  std::string html;
  ASSERT_TRUE(rtfverhtml(cas.rtf, html));
  EXPECT_EQ(defauthtml(html), "") << html;
  EXPECT_EQ(textevisible(html), cas.visible) << html;
  // Fragments are searched for in the raw HTML, so they depend on the exact order of nested tags
  // and style properties that the converter writes. Changing that order breaks these cases even if
  // the page looks the same.
  for (const auto& morceau : cas.presents)
    EXPECT_NE(html.find(morceau), std::string::npos) << morceau << "\n" << html;
  for (const auto& morceau : cas.absents)
    EXPECT_EQ(html.find(morceau), std::string::npos) << morceau << "\n" << html;
}

// U+2022 in UTF-8. It is a std::string so that the cases can join it to a literal with +, which
// two literals would not allow.
const std::string BULLET = "\xE2\x80\xA2";

INSTANTIATE_TEST_SUITE_P(
    Fonctions, Document,
    testing::Values(
        Cas{"texte", R"({\rtf1\ansi Bonjour})", "Bonjour\n"},
        Cas{"paragraphes", R"({\rtf1 Un\par Deux\par})", "Un\nDeux\n"},
        Cas{"ligne vide", R"({\rtf1 a\par\par b})", "a\n \nb\n"},
        Cas{"saut de ligne", R"({\rtf1 a\line b})", "a\nb\n", {"a<br />b"}},
        Cas{"retour a la ligne echappe", "{\\rtf1 a\\\nb}", "a\nb\n"},
        Cas{"gras dans un groupe", R"({\rtf1 a {\b gras} b})", "a gras b\n", {"<b>gras</b> b"}},
        Cas{"gras coupe par b0", R"({\rtf1 \b g\b0 n})", "gn\n", {"<b>g</b>n"}},
        Cas{"italique et souligne",
            R"({\rtf1 \i it\i0 \ul sou\ulnone x})",
            "itsoux\n",
            {"<i>it</i>", "<u>sou</u>x"}},
        Cas{"barre exposant indice",
            R"({\rtf1 \strike b\strike0 1{\super er} H{\sub 2}O})",
            "b1er H2O\n",
            {"<s>b</s>", "<sup>er</sup>", "<sub>2</sub>"}},
        Cas{"plain remet a zero",
            R"({\rtf1\b\i\fs40 x\plain y})",
            "xy\n",
            {"<span style=\"font-size:20pt\"><b><i>x</i></b></span>y"}},
        Cas{"taille",
            R"({\rtf1 \fs32 grand\fs25 moyen})",
            "grandmoyen\n",
            {"font-size:16pt\">grand", "font-size:12.5pt\">moyen"}},
        Cas{"couleurs",
            R"({\rtf1{\colortbl ;\red255\green0\blue0;\red0\green128\blue255;}\cf1 rouge \cf2 bleu\cf0 rien})",
            "rouge bleurien\n",
            {"color:#ff0000\">rouge ", "color:#0080ff\">bleu</span>rien"}},
        Cas{"surligne",
            R"({\rtf1{\colortbl ;\red255\green255\blue0;}\highlight1 jaune})",
            "jaune\n",
            {"background-color:#ffff00"}},
        Cas{"table des fontes",
            R"({\rtf1\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\froman Times New Roman;}}\f0 a\f1 b})",
            "ab\n",
            {"font-family:'Arial'", "font-family:'Times New Roman'\">b"},
            {"Arial;"}},
        Cas{"nom de fonte hostile",
            R"({\rtf1{\fonttbl{\f1 A'"><x;}}\f1 a})",
            "a\n",
            {"font-family:'Ax'"}},
        Cas{"code page 1252", R"({\rtf1 \'e9t\'e9 \'80 \'93ok\'94 \'c0 \'ff})", "été € “ok” À ÿ\n"},
        Cas{"octet non defini", R"({\rtf1 \'81})", "\xEF\xBF\xBD\n"},
        // Every byte of the range where 1252 differs from Latin-1, in order.
        Cas{"code page 1252 de 80 a 9F",
            R"({\rtf1 \'80\'81\'82\'83\'84\'85\'86\'87\'88\'89\'8a\'8b\'8c\'8d\'8e\'8f)"
            R"(\'90\'91\'92\'93\'94\'95\'96\'97\'98\'99\'9a\'9b\'9c\'9d\'9e\'9f})",
            "€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ\n"},
        Cas{"octets non echappes", "{\\rtf1 \xe9t\xe9}", "été\n"},
        Cas{"unicode", R"({\rtf1 \u233?t\u233? \u-223?})", "été Ａ\n"},
        Cas{"unicode uc2", R"({\rtf1 \uc2\u233XYz})", "éz\n"},
        Cas{"unicode uc0", R"({\rtf1 \uc0\u233 z})", "éz\n"},
        Cas{"unicode saute un echappement", R"({\rtf1 \u8364\'80 euro})", "€ euro\n"},
        Cas{"uc limite au groupe", R"({\rtf1 {\uc3 \u233 ab}\u233 xy})", "ééy\n"},
        Cas{"saut arrete par une accolade", R"({\rtf1 \uc4\u233{x}y})", "éxy\n"},
        Cas{"paire de substitution", R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80\n"},
        Cas{"substitut isole", R"({\rtf1 a\u-10179?b})", "ab\n"},
        Cas{"tabulation", R"({\rtf1 a\tab b})", "a    b\n"},
        Cas{"puce", R"({\rtf1 \bullet  x})", BULLET + " x\n"},
        Cas{"pntext a la WordPad",
            R"({\rtf1{\fonttbl{\f1\fnil\fcharset2 Symbol;}}\pard{\pntext\f1\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'B7}}\fi-360\li360 item\par})",
            BULLET + "  item\n",
            {"margin-left:24px", "text-indent:-24px"}},
        Cas{"pn sans pntext",
            R"({\rtf1\pard{\*\pn\pnlvlblt{\pntxtb\'B7}}un\par deux\par\pard trois\par})",
            BULLET + "  un\n" + BULLET + "  deux\ntrois\n"},
        Cas{"listtext",
            R"({\rtf1{\fonttbl{\f3\fnil Symbol;}}\pard\li720{\listtext\pard\plain\f3 \'b7\tab}item\par})",
            BULLET + "  item\n",
            {"margin-left:48px"}},
        Cas{"liste numerotee", R"({\rtf1\pard{\pntext 1.\tab}un\par})", "1.  un\n"},
        Cas{"puce en police symbole", R"({\rtf1{\fonttbl{\f2\fcharset2 Symbol;}}{\f2\'b7} x})",
            BULLET + " x\n"},
        Cas{"point median ailleurs", R"({\rtf1 a\'b7b})", "a·b\n"},
        Cas{"espace insecable et tiret conditionnel", R"({\rtf1 a\~b ex\-em\_x})", "a b exem-x\n"},
        Cas{"accolades et barre echappees", R"({\rtf1 \{ \} \\})", "{ } \\\n"},
        Cas{"caracteres html",
            R"({\rtf1 <b>&"'})",
            "<b>&\"'\n",
            {"&lt;b&gt;&amp;&quot;&#39;"},
            {"<b>"}},
        Cas{"espaces multiples", R"({\rtf1 a   b})", "a   b\n"},
        Cas{"guillemets et tirets",
            R"({\rtf1 \ldblquote a\rdblquote  \lquote b\rquote  c\emdash d\endash e})",
            "“a” ‘b’ c—d–e\n"},
        Cas{"destinations inconnues sautees",
            R"({\rtf1{\*\generator X;}{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}{\pict\pngblip 89504e}{\header H}{\footer F}{\*\inconnu U}visible})",
            "visible\n"},
        Cas{"champ", R"({\rtf1{\field{\*\fldinst HYPERLINK "x"}{\fldrslt lien}}})", "lien\n"},
        Cas{"donnees binaires", R"({\rtf1{\pict\bin3 }}}}ok})", "ok\n"},
        Cas{"texte cache", R"({\rtf1 a{\v cache}b})", "ab\n"},
        Cas{"alignements",
            R"({\rtf1\qc c\par\pard\qr d\par\qj e\par\ql f\par})",
            "c\nd\ne\nf\n",
            {"text-align:center\">c", "text-align:right\">d", "text-align:justify\">e"}},
        Cas{"espacements",
            R"({\rtf1\sb120\sa240 x\par})",
            "x\n",
            {"margin-top:8px; margin-bottom:16px"}},
        Cas{"pard dans un groupe", R"({\rtf1\li720 {\pard x}\par})", "x\n", {"margin-left:48px"}},
        Cas{"tableau", R"({\rtf1\trowd a\cell b\cell\row c})", "a    b    \nc\n"},
        Cas{"mots inconnus ignores",
            R"({\rtf1\ansi\ansicpg1252\deff0\viewkind4\uc1\lang1036\nouveaumot42 texte})",
            "texte\n"},
        Cas{"parametre colle au texte", R"({\rtf1\b1gras})", "gras\n", {"<b>gras</b>"}},
        Cas{"texte apres la fin", R"({\rtf1 a}b)", "a\n"}));

INSTANTIATE_TEST_SUITE_P(
    Casse, Document,
    testing::Values(
        Cas{"document vide", R"({\rtf1})", ""},
        Cas{"espaces et marque d'ordre avant", "\xEF\xBB\xBF \r\n{\\rtf1 x}", "x\n"},
        Cas{"tronque dans un groupe", R"({\rtf1 {\b abc)", "abc\n", {"<b>abc</b>"}},
        Cas{"tronque dans la table des couleurs", R"({\rtf1{\colortbl ;\red255)", ""},
        Cas{"tronque apres une barre", "{\\rtf1 x\\", "x\n"},
        Cas{"accolades en trop", R"({\rtf1 a}}}}b)", "a\n"},
        Cas{"accolades manquantes", R"({\rtf1 {{{a)", "a\n"},
        Cas{"echappement en fin", "{\\rtf1 x\\'", "x\n"},
        Cas{"echappement a moitie", "{\\rtf1 x\\'4", "x\n"},
        Cas{"echappement invalide", R"({\rtf1 x\'zz})", "xzz\n"},
        Cas{"u sans nombre", R"({\rtf1 \u x\u})", "x\n"},
        Cas{"u enorme", R"({\rtf1 \u99999999999 ab\u-99999999999 cd})", "bd\n"},
        Cas{"taille absurde",
            R"({\rtf1 \fs99999999999 a\fs-5 b\fs0 c})",
            "abc\n",
            {"font-size:200pt\">a</span>b"}},
        Cas{"retraits absurdes",
            R"({\rtf1 \li99999999999\fi-99999999999\sa-4 a\par})",
            "a\n",
            {"margin-bottom:0px; margin-left:2112px; text-indent:-2112px"}},
        Cas{"couleur hors table",
            R"({\rtf1{\colortbl ;\red300\green-4\blue9;}\cf99999999999 a\cf-1 b\cf1 c})",
            "abc\n",
            {"color:#ff0009\">c"}},
        Cas{"uc absurde", R"({\rtf1 \uc99999999999\u233 abcdefghijklmnopqrstuvwxyz})",
            "éqrstuvwxyz\n"},
        Cas{"binaire qui depasse", R"({\rtf1 a\bin99999999999 bcd})", "a\n"},
        Cas{"binaire negatif", R"({\rtf1 a\bin-5 b})", "ab\n"},
        Cas{"mot tres long", "{\\rtf1 \\" + std::string(10000, 'b') + " x}", "x\n"},
        Cas{"nombre tres long", "{\\rtf1 \\fs" + std::string(10000, '9') + " x}", "x\n"},
        Cas{"octets nuls et de controle",
            std::string("{\\rtf1 a\0b\x01\x1f\x7f"
                        "c}",
                        15),
            "abc\n"},
        Cas{"etoile sans destination", R"({\rtf1 {\* x}y})", " xy\n"},
        Cas{"etoile en fin", "{\\rtf1 a\\*", "a\n"}));

// The signature has to be exact: lower case, with nothing between the brace and \rtf. Spaces and a
// byte order mark before it are accepted, as a case above shows, but other characters are not.
TEST(RtfVersHtml, RefuseCeQuiNestPasDuRtf) {
  // The last input starts with a null byte, so its length of 8 is given explicitly; built from the
  // literal alone, it would be empty and would repeat the first input.
  for (const std::string& texte :
       std::vector<std::string>{"", "Bonjour", "{\\rt", "\\rtf1 x", "{\\RTF1 x}", "{ \\rtf1 x}",
                                "<html>{\\rtf1}</html>", std::string("\0{\\rtf1}", 8)}) {
    // Filled beforehand so that the test proves a refusal clears the output, rather than leaving
    // the caller with the result of an earlier conversion.
    std::string html = "reste";
    EXPECT_FALSE(rtfverhtml(texte, html)) << texte;
    EXPECT_EQ(html, "");
  }
}

// Groups nest far deeper than any document needs: the formatting of the
// shallower ones still applies, the text beyond the limit is dropped, and the
// document goes on once they close.
TEST(RtfVersHtml, ImbricationProfonde) {
  // Two depths lie under the limit and one far above it. The values leave a margin, so the test
  // does not fix the exact limit, only that 900 is still read and 100000 is not.
  for (const int profondeur : {10, 900, 100000}) {
    // The closing braces match the opening ones, even those beyond the limit, so the reader must
    // keep counting the groups it ignores: otherwise " fin" would be taken as still inside them,
    // or the document as already ended.
    const std::string rtf = "{\\rtf1 " + std::string(profondeur, '{') + "\\b profond" +
                            std::string(profondeur, '}') + " fin}";
    std::string html;
    ASSERT_TRUE(rtfverhtml(rtf, html));
    EXPECT_EQ(defauthtml(html), "");
    EXPECT_EQ(textevisible(html), profondeur < 1000 ? "profond fin\n" : " fin\n") << profondeur;
  }
  std::string html;
  // A million groups left open. Only the return is checked, as the "x" lies beyond the limit; a
  // reader that called itself for each brace could exhaust the stack here.
  ASSERT_TRUE(rtfverhtml("{\\rtf1 " + std::string(1000000, '{') + "x", html));
  // The opposite case: the first brace closes the document and the others are surplus. The output
  // is replaced at each call, so the text checked next comes from this one alone.
  ASSERT_TRUE(rtfverhtml("{\\rtf1 x" + std::string(1000000, '}'), html));
  EXPECT_EQ(textevisible(html), "x\n");
}

// Many list words in deeply nested list groups cost no more than other words.
TEST(RtfVersHtml, ListesImbriquees) {
  // With the document and the \pn group, 992 groups are open at this point, close to the greatest
  // depth still read, where any search through the enclosing groups costs the most.
  std::string rtf = "{\\rtf1\\pard{\\pn" + std::string(990, '{');
  // Looking through the 990 inner groups for each of these words would take about 198 million
  // steps. No time is asserted, so such a cost would show only as a slow test.
  for (int i = 0; i < 200000; ++i) rtf += "\\pnlvlblt";
  // Closes the 990 inner groups and the \pn group, leaving the document open for the item itself.
  // The bullet expected before "x" comes from \pnlvlblt, as there is no \pntext to supply one.
  rtf += std::string(991, '}') + "x\\par}";
  std::string html;
  ASSERT_TRUE(rtfverhtml(rtf, html));
  EXPECT_EQ(textevisible(html), "\xE2\x80\xA2  x\n");
}

// A large document is read whole, and its HTML stays in proportion.
TEST(RtfVersHtml, GrandDocument) {
  // The semicolon that starts the table closes the empty entry 0, the default colour, so red is
  // entry 1 as used by \cf1.
  std::string rtf = "{\\rtf1{\\colortbl ;\\red255\\green0\\blue0;}";
  // Mixes bold, colour, size, bytes in hexadecimal, a tab and a Unicode character with its
  // fallback, to exercise many paths in every paragraph. It holds a single \par, on which the
  // count of paragraphs below relies.
  const std::string motif = "\\b gras\\b0  {\\cf1\\fs30 rouge} \\'e9t\\'e9\\tab\\u8364?\\par\n";
  const int repetitions = 20000;
  for (int i = 0; i < repetitions; ++i) rtf += motif;
  rtf += "}";
  std::string html;
  ASSERT_TRUE(rtfverhtml(rtf, html));
  EXPECT_EQ(defauthtml(html), "");
  // Equality shows both that no paragraph is lost and that the brace after the last \par does not
  // add an empty one.
  EXPECT_EQ(occurrences(html, "</p>"), static_cast<std::size_t>(repetitions));
  // The pattern is 55 bytes long, so the input is about 1.1 MB and the limit allows some 440 bytes
  // of HTML for each paragraph. Tags or styles that piled up from one paragraph to the next would
  // exceed it.
  EXPECT_LT(html.size(), rtf.size() * 8);
}

// Random mixtures of RTF pieces: every one is read to its end into sound HTML.
TEST(RtfVersHtml, MelangesAleatoires) {
  // Pieces are joined without separators, so neighbours combine into new words: "\\fs" followed by
  // "99999999999" is an enormous size, and "\\'" followed by "e9" a complete escape. Braces are
  // listed twice to be drawn more often and make more groups. The null byte needs the constructor
  // with a count, as a literal holding it would give an empty string.
  const std::vector<std::string> pieces = {"{",
                                           "}",
                                           "{",
                                           "}",
                                           "\\",
                                           "\\b",
                                           "\\b0",
                                           "\\i",
                                           "\\ul",
                                           "\\ulnone",
                                           "\\par",
                                           "\\pard",
                                           "\\line",
                                           "\\tab",
                                           "\\u",
                                           "\\u-",
                                           "\\u233",
                                           "\\uc",
                                           "\\uc2",
                                           "-",
                                           "1",
                                           "99999999999",
                                           "\\'",
                                           "e9",
                                           "b7",
                                           "\\*",
                                           "\\pn",
                                           "\\pnlvlblt",
                                           "\\pntext",
                                           "\\listtext",
                                           "\\colortbl",
                                           ";",
                                           "\\red255",
                                           "\\fonttbl",
                                           "\\f1",
                                           "\\fcharset2",
                                           " ",
                                           "x",
                                           "<",
                                           "&",
                                           "\"",
                                           "\xB7",
                                           "\xFF",
                                           std::string(1, '\0'),
                                           "\\bin3",
                                           "\\bin",
                                           "\\fs",
                                           "\\cf1",
                                           "\\highlight2",
                                           "\\~",
                                           "\\-",
                                           "\\{",
                                           "\\}",
                                           "\\\\",
                                           "\\plain",
                                           "\\v",
                                           "\\super",
                                           "\\qc",
                                           "\\li-720",
                                           "\\fi",
                                           "\\info",
                                           "\\pict",
                                           "\\field",
                                           "\\fldrslt",
                                           "\n"};
  // The fixed seed gives the same documents at each run with a given standard library, so a
  // failure can be reproduced.
  std::mt19937 hasard(1884);
  std::uniform_int_distribution<std::size_t> choix(0, pieces.size() - 1);
  // Both ends are included: with 0, the document is just its opening, never closed.
  std::uniform_int_distribution<int> longueur(0, 200);
  for (int essai = 0; essai < 3000; ++essai) {
    // The fixed start makes the input recognisable as RTF, so a refusal is always an error. Its
    // final space ends the word \rtf1, otherwise a first piece "1" would change the number. No
    // closing brace is added, so truncated documents are tested too.
    std::string rtf = "{\\rtf1 ";
    for (int n = longueur(hasard); n > 0; --n) rtf += pieces[choix(hasard)];
    std::string html;
    ASSERT_TRUE(rtfverhtml(rtf, html));
    // No text can be predicted for a random mixture, so only soundness is checked. The first
    // failure stops the test and prints both the RTF and the HTML, enough to turn it into a case
    // of the table above.
    ASSERT_EQ(defauthtml(html), "") << rtf << "\n" << html;
  }
}

}  // namespace
}  // namespace tarvine
