/*
 * Runs the duel command in-process and checks its exit code, its error text and the one-line JSON
 * events it prints. The helper duel captures both streams, lignes picks out the events of one kind
 * and champ cuts a single field from such a line. With these the tests check that bad options are
 * refused, that the two deals of a pair mirror each other, and that the summary agrees with the
 * deals it sums up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "commandes.h"

namespace tarvine::sim {
namespace {

struct Sortie {
  int code;
  std::string out, err;
};

Sortie duel(const std::string& a, const std::string& b, long paires, uint64_t graine = 5,
            bool trace = false) {
  OptionsDuel o;
  o.seed = graine;
  o.pairs = paires;
  o.a = a;
  o.b = b;
  o.trace = trace;
  std::ostringstream out, err;
  const int code = sim::duel(o, out, err);
  return {code, out.str(), err.str()};
}

// Keeps the lines that contain the exact text "ev":"name", so it relies on the events being
// printed without a space after the colon.
std::vector<std::string> lignes(const std::string& s, const std::string& ev) {
  std::vector<std::string> r;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);)
    if (l.find("\"ev\":\"" + ev + "\"") != std::string::npos) r.push_back(l);
  return r;
}

// The text of field `champ` of a one-line event, up to the next comma at its level.
std::string champ(const std::string& l, const std::string& nom) {
  const auto i = l.find("\"" + nom + "\":");
  if (i == std::string::npos) return "";
  // Skips the name, its two quotes and the colon: for paires that is 6 + 3 = 9 characters. A
  // string value therefore keeps its own quotes, which callers must include when they compare.
  size_t j = i + nom.size() + 3;
  int profondeur = 0;
  size_t k = j;
  for (; k < l.size(); ++k) {
    if (l[k] == '[' || l[k] == '{') ++profondeur;
    if (l[k] == ']' || l[k] == '}') {
      // A closing bracket at depth 0 belongs to the object around the field, so it ends the value
      // of a last field that has no comma after it.
      if (profondeur == 0) break;
      --profondeur;
    }
    // Commas inside a nested value don't count: from "gagnees":{"a":3,"b":2},"x":1 the result is
    // {"a":3,"b":2}.
    if (l[k] == ',' && profondeur == 0) break;
  }
  return l.substr(j, k - j);
}

TEST(Duel, RefusesUnknownPlayersAndPairCountsOutOfRange) {
  struct Cas {
    std::string a, b;
    long paires;
  };
  // Each row breaks the rules in one way: an unknown name, a capital letter, a weaker level as
  // player A, or a pair count of 0 or 1000001.
  for (const Cas& c : std::vector<Cas>{{"expert", "maitre", 1},
                                       {"Expert", "expert1", 1},
                                       {"confirme", "expert", 1},  // levels 1-3 only as B
                                       {"debutant", "amateur", 1},
                                       {"expert", "expert1", 0},
                                       {"expert", "expert1", 1000001}}) {
    const Sortie s = duel(c.a, c.b, c.paires);
    EXPECT_EQ(s.code, 2) << c.a << " " << c.b << " " << c.paires;
    EXPECT_TRUE(s.out.empty());
    // The first newline must be the last character, which keeps the message to a single line.
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << s.err;
  }
}

// The second deal of a pair: the same pack, so the same stock and
// turned-up card; the first lead and the two hands swapped.
TEST(Duel, SecondDealOfAPairSwapsTheHandsAndTheLead) {
  const Sortie s = duel("expert1", "confirme", 2, 11, true);
  ASSERT_EQ(s.code, 0) << s.err;
  const auto donnes = lignes(s.out, "donne");
  const auto paires = lignes(s.out, "paire");
  ASSERT_EQ(donnes.size(), 4u);
  ASSERT_EQ(paires.size(), 2u);
  // The hands as dealt: the pioche events before the first card is played.
  std::vector<std::string> mains[4][2];
  {
    std::istringstream in(s.out);
    // Index of the current deal. It goes up at each donne event, so the draws that follow belong
    // to that deal, and draws before the first one are skipped.
    int d = -1;
    for (std::string l; std::getline(in, l);) {
      if (l.find("\"ev\":\"donne\"") != std::string::npos) ++d;
      if (l.find("\"ev\":\"pioche\"") == std::string::npos || d < 0) continue;
      // Two hands of five take ten cards, so an index of 10 or more is a draw made during play.
      if (std::stoi(champ(l, "indexpioche")) >= 10) continue;
      mains[d][champ(l, "camp") == "\"ordi\"" ? 1 : 0].push_back(champ(l, "carte"));
    }
  }
  for (int p = 0; p < 2; ++p) {
    // Deals come out in order, two to a pair: pair 0 is deals 0 and 1, pair 1 is deals 2 and 3.
    const std::string& premiere = donnes[2 * p];
    const std::string& seconde = donnes[2 * p + 1];
    EXPECT_EQ(champ(premiere, "paquet"), champ(seconde, "paquet"));
    EXPECT_EQ(champ(premiere, "paquet"), champ(paires[p], "paquet"));
    EXPECT_EQ(champ(premiere, "talon"), champ(seconde, "talon"));
    EXPECT_NE(champ(premiere, "premier"), champ(seconde, "premier"));
    ASSERT_EQ(mains[2 * p][0].size(), 5u);
    // Hands are compared by content: sorting removes any difference in the order in which the
    // cards arrived.
    auto trie = [](std::vector<std::string> v) {
      std::sort(v.begin(), v.end());
      return v;
    };
    EXPECT_EQ(trie(mains[2 * p][0]), trie(mains[2 * p + 1][1]));
    EXPECT_EQ(trie(mains[2 * p][1]), trie(mains[2 * p + 1][0]));
  }
  // Two packs, not one played four times.
  EXPECT_NE(champ(paires[0], "paquet"), champ(paires[1], "paquet"));
}

TEST(Duel, SameSeedSameDealsAndASummaryThatAddsUp) {
  const Sortie un = duel("expert", "confirme", 3, 21);
  const Sortie deux = duel("expert", "confirme", 3, 21);
  ASSERT_EQ(un.code, 0) << un.err;
  // Everything but the timings.
  auto sanstemps = [](const std::string& s) { return s.substr(0, s.find("\"ms\"")); };
  // The text is cut at the first "ms" key, so whatever is printed from there on is left out of the
  // comparison.
  EXPECT_EQ(sanstemps(un.out), sanstemps(deux.out));
  EXPECT_NE(sanstemps(un.out), sanstemps(duel("expert", "confirme", 1, 22).out));

  const auto paires = lignes(un.out, "paire");
  const auto resume = lignes(un.out, "resume");
  ASSERT_EQ(paires.size(), 3u);
  ASSERT_EQ(resume.size(), 1u);
  int a = 0, b = 0, nul = 0;
  for (const auto& l : paires)
    for (size_t i = 0; (i = l.find("\"gagnant\":\"", i)) != std::string::npos; ++i) {
      // The searched text "gagnant":" is 11 characters long, so this is the first letter of the
      // winner. Any letter other than a or b counts as a draw.
      const char c = l[i + 11];
      (c == 'a' ? a : c == 'b' ? b : nul) += 1;
    }
  // Three pairs of two deals give six winners. The summary must then repeat the same three counts.
  EXPECT_EQ(a + b + nul, 6);
  EXPECT_EQ(champ(resume[0], "paires"), "3");
  EXPECT_EQ(champ(resume[0], "gagnees"), "{\"a\":" + std::to_string(a) +
                                             ",\"b\":" + std::to_string(b) +
                                             ",\"nul\":" + std::to_string(nul) + "}");
  EXPECT_FALSE(champ(resume[0], "intervalle_95").empty());
}

}  // namespace
}  // namespace tarvine::sim
