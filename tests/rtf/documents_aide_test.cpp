// The four help documents delivered with the game read well with our reader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lecture_html.h"
#include "windows/rtf/rtf_html.h"

namespace tarvine {
namespace {

using test::defauthtml;
using test::occurrences;
using test::textevisible;

// Returns the document's bytes unchanged. A file that cannot be opened gives an empty string, not
// an error, so the caller has to test for emptiness before drawing any conclusion from the
// content.
std::string lire(const std::string& nom) {
  // TARVINE_DATA_DIR must be a string the build defines, without a final slash, since one is added
  // here. Binary mode keeps the bytes as stored, so the 7-bit check and the converter both work on
  // what is really in the file.
  std::ifstream fichier(std::string(TARVINE_DATA_DIR) + "/" + nom, std::ios::binary);
  std::ostringstream contenu;
  // Inserting from a stream buffer that yields nothing sets the fail bit on contenu, but str()
  // still returns an empty string, so a missing file and an empty one look the same to the caller.
  contenu << fichier.rdbuf();
  return contenu.str();
}

// One test parameter: a document and the phrases expected in it. It is an aggregate filled by
// position in the list below, so the order of the two fields matters. The name is a plain pointer,
// which suits the string literals used there, as they last as long as the program.
struct Aide {
  const char* fichier;
  // The phrases are UTF-8 and are compared with the decoded text, never with the RTF source. As
  // that source is 7-bit, a phrase such as "Règles du jeu" can only be found if the escape for "è"
  // was decoded properly.
  std::vector<std::string> mots;  // what the reader must find in it
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Aide. Without it, a failing test would describe its parameter as a dump of raw bytes instead
// of a file name.
void PrintTo(const Aide& aide, std::ostream* os) { *os << aide.fichier; }

// Holds no state: the fixture exists only to carry the parameter, and GoogleTest builds a new one
// for each document.
class DocumentAide : public testing::TestWithParam<Aide> {};

// The first checks are ASSERTs because nothing after them means anything without a document and a
// successful conversion. The later ones are EXPECTs, so that one run reports everything that is
// wrong with a document.
TEST_P(DocumentAide, SeLitEtDitLEssentiel) {
  const std::string rtf = lire(GetParam().fichier);
  // This has to come before the loop over the bytes, which would pass without testing anything on
  // an empty string.
  ASSERT_FALSE(rtf.empty()) << GetParam().fichier;
  // Plain 7-bit text: every accented letter is written as an escape.
  for (const char c : rtf) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80);
  std::string html;
  // A false result means the input was not recognised as RTF. Stopping here avoids a long list of
  // missing phrases that would hide the real cause.
  ASSERT_TRUE(rtfverhtml(rtf, html));
  // Comparing with an empty string, rather than testing a flag, makes the failure message show
  // which defect was found and where. Soundness is judged before the text is used, because
  // textevisible does not report malformed tags: it simply stops at one that is not closed.
  EXPECT_EQ(defauthtml(html), "");
  // The phrases are searched for in the visible text, so a change to bold or colour in the middle
  // of one does not split it. A paragraph or line break does, as it becomes a line end: an
  // expected phrase must lie within one line of the document.
  const std::string texte = textevisible(html);
  // The size is in bytes, so an accented letter counts for two. The threshold catches a conversion
  // that yields sound HTML but drops much of the document, for instance by skipping a group it
  // should have read.
  EXPECT_GT(texte.size(), 5000u);
  // These three bytes are U+FFFD, the replacement character, which the converter writes for a byte
  // that code page 1252 leaves undefined, such as 81.
  EXPECT_EQ(texte.find("\xEF\xBF\xBD"), std::string::npos) << "a character the code page lacks";
  // The check cannot tell a leaked control word from an escaped backslash meant to be read, so the
  // help texts must not show a backslash at all. The same holds for the braces tested next.
  EXPECT_EQ(texte.find('\\'), std::string::npos) << "an RTF word shown as text";
  EXPECT_EQ(texte.find('{'), std::string::npos);
  EXPECT_EQ(texte.find('}'), std::string::npos);
  // A missing phrase does not end the loop, and each one is printed by name. The search is exact
  // to the byte: case, accents, kinds of apostrophe and kinds of ellipsis all count.
  for (const auto& mot : GetParam().mots) EXPECT_NE(texte.find(mot), std::string::npos) << mot;
  // Headings in bold and larger, and bulleted lists.
  EXPECT_NE(html.find("<span style=\"font-size:14pt; color:#003366\"><b>"), std::string::npos);
  // The bytes are U+2022, the bullet. Counting in the visible text accepts a bullet however the
  // RTF produced it, as a list marker or as a character.
  EXPECT_GE(occurrences(texte, "\xE2\x80\xA2"), 5u);
}

// The tests are numbered in this order, from /0 for tarvine.rtf to /3 for etarvine2.rtf, so adding
// a document at the end keeps the existing numbers. When a help text is reworded, its phrases here
// must follow, down to the punctuation: "Annoncer..." has three dots while "Exporter…" has the
// single ellipsis character, and "tarvine d’atout" has the curved apostrophe.
INSTANTIATE_TEST_SUITE_P(Aides, DocumentAide,
                         testing::Values(Aide{"tarvine.rtf",
                                              {"La Tarvine",
                                               "Règles du jeu",
                                               "32 cartes",
                                               "sept, huit, neuf, valet, dame, roi, dix, as",
                                               "11 points",
                                               "10 points",
                                               "4 points",
                                               "3 points",
                                               "2 points",
                                               "130 points",
                                               "cinq cartes",
                                               "21 cartes",
                                               "onze premiers plis",
                                               "seize plis",
                                               "Mariage",
                                               "20 points",
                                               "40 points",
                                               "Tierce",
                                               "60 points",
                                               "Quarteron",
                                               "80 points",
                                               "Quinte",
                                               "50 points",
                                               "Tarvine",
                                               "tarvine d’atout",
                                               "sept d’atout",
                                               "Au Sept !",
                                               "Terminer",
                                               "manche",
                                               "match",
                                               "Débutant",
                                               "Amateur",
                                               "Confirmé"}},
                                         Aide{"etarvine.rtf",
                                              {"La Tarvine",
                                               "Game Rules",
                                               "32-card pack",
                                               "seven, eight, nine, jack, queen, king, ten, ace",
                                               "11 points",
                                               "10 points",
                                               "4 points",
                                               "3 points",
                                               "2 points",
                                               "130 points",
                                               "five cards",
                                               "21 cards",
                                               "first eleven tricks",
                                               "sixteen tricks",
                                               "Marriage",
                                               "20 points",
                                               "40 points",
                                               "Tierce",
                                               "60 points",
                                               "Quarteron",
                                               "80 points",
                                               "Quint",
                                               "50 points",
                                               "trump tarvine",
                                               "seven of trumps",
                                               "To the 7 !",
                                               "Stop",
                                               "set",
                                               "match",
                                               "Beginner",
                                               "Intermediate",
                                               "Expert"}},
                                         Aide{"tarvine2.rtf",
                                              {"Comment jouer",
                                               "Annoncer...",
                                               "zone de dépôt",
                                               "Activation bouton droit pour jouer",
                                               "Activation double-click pour jouer",
                                               "Double-clic",
                                               "Scores",
                                               "Consulter vos Plis",
                                               "Consulter le dernier Pli adverse",
                                               "Rejouer la dernière donne en échangeant les mains",
                                               "F11",
                                               "F2",
                                               "F12",
                                               "fondjeu6.jpg",
                                               "musique5.wav",
                                               "Ctrl+Alt+L",
                                               "Habillage Personnalisé",
                                               "Moyen-age",
                                               "tarvine.icf",
                                               "~/.local/share/tarvine",
                                               "Jouer au clavier",
                                               "Flèche gauche",
                                               "Espace",
                                               "Échap",
                                               "L’historique des donnes",
                                               "Historique...",
                                               "Les 100 dernières donnes",
                                               "Exporter…",
                                               "Revoir la donne...",
                                               "Rejouer cette donne",
                                               "historique.sqlite"}},
                                         Aide{"etarvine2.rtf",
                                              {"How to play",
                                               "Declaration...",
                                               "drop zone",
                                               "Right click to play available",
                                               "Double click to play available",
                                               "Double click",
                                               "Scores",
                                               "Consult your tricks",
                                               "Consult last Computer trick",
                                               "Replay the Last Deal with the Hands Swapped",
                                               "F11",
                                               "F2",
                                               "F12",
                                               "fondjeu6.jpg",
                                               "musique5.wav",
                                               "Ctrl+Alt+L",
                                               "Custom skin",
                                               "Middle Age",
                                               "tarvine.icf",
                                               "~/.local/share/tarvine",
                                               "Playing with the keyboard",
                                               "Left arrow",
                                               "Space",
                                               "Escape",
                                               "The history of deals",
                                               "History...",
                                               "The last 100 deals",
                                               "Export…",
                                               "Review the deal...",
                                               "Replay this deal",
                                               "historique.sqlite"}}));

}  // namespace
}  // namespace tarvine
