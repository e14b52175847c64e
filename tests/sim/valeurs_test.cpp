/*
 * Feeds positions written as JSON to the valeurs command and checks what it answers. One valid
 * position, POSITION, is valued and its output compared; the refusal test then damages the same
 * text one field at a time. A refused input must give exit code 2 and an error message, whether it
 * is a slightly wrong position or no position at all.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commandes.h"

namespace tarvine::sim {
namespace {

struct Sortie {
  int code;
  std::string out, err;
};

Sortie valeurs(const std::string& entree) {
  std::istringstream in(entree);
  std::ostringstream out, err;
  const int code = sim::valeurs(in, out, err);
  return {code, out.str(), err.str()};
}

// The refusal test searches this text for exact fragments, so a change of spacing or field order
// here must be carried over to its table. The card 6H stands both in vues and in plijoueur, and
// the position is still accepted.
const std::string POSITION =
    R"({"mainordi": ["7H","1P","","5T","6T"], "mainjoueur": ["2C","3C","8H","4P","1T"],
        "talon": "7C", "indexpioche": 34, "vues": ["8C","7P","6H"],
        "annonces": {"joueur": ["H"], "ordi": ["Z"]},
        "ordicommence": false, "plijoueur": "6H", "septechange": 0, "niveau": 3})";

TEST(Valeurs, PrintsTheValuationOfAPosition) {
  const Sortie s = valeurs(POSITION);
  ASSERT_EQ(s.code, 0) << s.err;
  // Compared as a whole, so key order, spacing and the final newline are all fixed here. Only slot
  // 0 is playable, and it is the only choice: the second and third are null.
  EXPECT_EQ(s.out,
            "{\"valeurs\":[-3,1,99,5,7],"
            "\"raisons\":[\"As/10 pas atout strategie=false\",\"7,8,9 pas atout\",\"\","
            "\"Dame stratégie=Vrai\",\"Roi stratégie=Vrai\"],"
            "\"potentiels\":[0,0,0,-1,-1],\"meilleure\":0,\"deuxieme\":null,\"troisieme\":null,"
            "\"jouables\":[true,false,false,false,false]}\n");
}

TEST(Valeurs, TarvineInHandChoosesNothing) {
  const Sortie s = valeurs(
      R"({"mainordi": ["4P","5P","6P","7P","8P"], "mainjoueur": ["2C","3C","8H","4C","1T"],
          "talon": "7C", "indexpioche": 13, "vues": [], "annonces": {"joueur": [], "ordi": []},
          "ordicommence": true, "plijoueur": null, "septechange": 0, "niveau": 1})");
  ASSERT_EQ(s.code, 0) << s.err;
  // All five cards are playable, as the next check confirms, so the null choices do not come from
  // a lack of legal cards.
  EXPECT_NE(s.out.find("\"meilleure\":null,\"deuxieme\":null,\"troisieme\":null"),
            std::string::npos)
      << s.out;
  EXPECT_NE(s.out.find("\"jouables\":[true,true,true,true,true]"), std::string::npos);
}

TEST(Valeurs, RefusesBrokenPositionsNamingTheField) {
  // avant is the fragment to replace in POSITION, apres its replacement, and champ a piece of text
  // the error must contain.
  struct Cas {
    std::string avant, apres, champ;
  };
  // Several rows sit just past a limit: indexpioche 34 passes in POSITION but 35 is refused. For a
  // card listed twice across fields, the message names both places, as with 7H in mainjoueur[4]
  // and mainordi[0].
  const std::vector<Cas> cas = {
      {R"("mainjoueur": ["2C","3C","8H","4P","1T"])", R"("mainjoueur": ["2C","3C","8H","4P","7H"])",
       "mainjoueur[4]: 7H is also in mainordi[0]"},
      {R"("talon": "7C")", R"("talon": "9C")", "talon: bad card name \"9C\""},
      {R"("talon": "7C", "indexpioche": 34)", R"("talon": "7H", "indexpioche": 20)",
       "mainordi[0]: 7H is also in talon"},
      {R"("plijoueur": "6H")", R"("plijoueur": "2C")", "plijoueur: 2C is also in mainjoueur[0]"},
      {R"("plijoueur": "6H")", R"("plijoueur": null)", "plijoueur:"},
      {R"("indexpioche": 34,)", "", "indexpioche: missing field"},
      {R"("indexpioche": 34)", R"("indexpioche": 35)", "indexpioche: expected a whole number"},
      {R"("indexpioche": 34)", R"("indexpioche": 20.5)", "indexpioche: expected a whole number"},
      {R"("vues": ["8C","7P","6H"])", R"("vues": ["8C","7P","8C"])", "vues[2]: 8C is listed twice"},
      {R"("ordi": ["Z"])", R"("ordi": ["X"])", "annonces.ordi[0]"},
      {R"("mainordi": ["7H","1P","","5T","6T"])", R"("mainordi": ["7H","1P"])", "mainordi:"},
      {R"("ordicommence": false)", R"("ordicommence": 0)", "ordicommence:"},
      {R"("niveau": 3})", R"("niveau": 3)", "bad JSON"},
      {R"("niveau": 3})", R"("niveau": 3}})", "bad JSON"},
  };
  for (const auto& c : cas) {
    std::string entree = POSITION;
    const size_t i = entree.find(c.avant);
    // Stops if the fragment is no longer in POSITION; otherwise replace would be called with an
    // invalid position.
    ASSERT_NE(i, std::string::npos) << c.avant;
    entree.replace(i, c.avant.size(), c.apres);
    const Sortie s = valeurs(entree);
    SCOPED_TRACE(c.apres);
    EXPECT_EQ(s.code, 2);
    EXPECT_TRUE(s.out.empty());
    EXPECT_NE(s.err.find(c.champ), std::string::npos) << s.err;
  }
}

TEST(Valeurs, NeverCrashesOnGarbage) {
  // The long run of brackets would take a parser that recurses at each one 100000 levels deep. The
  // explicit length 9 keeps the zero byte inside its string, where a plain literal would end at
  // it.
  const std::vector<std::string> entrees = {
      "",
      "   ",
      "null",
      "[]",
      "42",
      "\"x\"",
      "{",
      "{\"mainordi\":",
      std::string(100000, '['),
      "{\"a\":\"\\u12\"}",
      "{\"a\":\"\\uD800\\u0041\"}",
      std::string("{\"a\":\"\0\"}", 9),
      "{\"mainordi\": [1,2,3,4,5]}",
      "-",
      "1e",
      "tru",
  };
  for (const auto& e : entrees) {
    const Sortie s = valeurs(e);
    // Only the first 40 characters are shown on failure, so the bracket case doesn't flood the
    // log.
    EXPECT_EQ(s.code, 2) << e.substr(0, 40);
    EXPECT_FALSE(s.err.empty());
  }
}

}  // namespace
}  // namespace tarvine::sim
