// Deals kept whole: written as they are played, read back, played again
// exactly, and refused with their reason when the record is bad.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "commandes.h"
#include "engine/partie.h"
#include "engine/pli.h"
#include "expert/cartes_bits.h"
#include "expert/position.h"
#include "expert/vue.h"
#include "locale/langue.h"
#include "partie_sim.h"
#include "review/enregistreur.h"
#include "review/etapes.h"
#include "review/rejeu.h"
#include "review/revue.h"
#include "support/faux.h"

namespace tarvine {

// An event as its line of the record, in the tests' messages.
void PrintTo(const Evenement& e, std::ostream* os) { *os << texteevenement(e); }

namespace {

// One game setup for the tests, filled by position: the level, then four switches, then three
// 16-bit game options. A constant 0 or 1 also converts to bool, so a field inserted or moved here
// can shift the later values of the tables below without a compile error.
struct Reglage {
  const char* nom;
  int niveau;
  bool expert, premier, annonce, echange;
  // Copied straight into the game by deals(), not through the simulator's options. The tests give
  // ausept 0 or -1 and the other two 0 or 1.
  int16_t triauto, ausept, cinquante;
};

// Plays n deals in the simulator while a journal listens, and returns each as the text of its
// record. A failed run is reported with EXPECT, since ASSERT cannot be used in a function that
// returns a value; the caller then gets whatever was recorded.
std::vector<std::string> deals(const Reglage& r, long n, uint64_t graine) {
  sim::OptionsPlay o;
  o.seed = graine;
  o.deals = n;
  o.level = r.niveau;
  o.expert = r.expert;
  o.premier = r.premier;
  o.announce = r.annonce;
  o.exchange = r.echange;
  std::ostringstream out, err;
  sim::PartieSim p(o, out);
  Jeu& jeu = p.jeu();
  // Set after the simulator has built its game and before joue, so that the deals are played, and
  // their options recorded, with these values.
  jeu.triauto = r.triauto;
  jeu.optionausept = r.ausept;
  jeu.attentesept = 2;
  jeu.optcinquante = r.cinquante;
  JournalDeroulements g(jeu);
  // The journal must be attached before joue, or the deals would be played with nothing written
  // down.
  p.espion = &g;
  EXPECT_TRUE(p.joue(err)) << err.str();
  std::vector<std::string> textes;
  for (const Deroulement& d : g.deroulements) textes.push_back(textederoulement(d));
  return textes;
}

// One deal, played on the first call and shared by the tests that damage, cut or review a record.
// They rely on its content: at least six cards played by the computer, and mistakes by the player.
// Another seed or setup here can therefore break tests far below.
const std::string& undeal() {
  static const std::string t = deals({"", 3, false, false, true, true, 1, -1, 1}, 1, 11).front();
  return t;
}

// The last newline adds no empty line, so joint(lignes(t)) gives back t when t ends with a
// newline. The tests can edit one line and leave the rest byte for byte the same.
std::vector<std::string> lignes(const std::string& t) {
  std::vector<std::string> r;
  std::istringstream in(t);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

std::string joint(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& x : l) t += x + '\n';
  return t;
}

// Goes from text to deal and back under five setups, and replays each deal on the way.
TEST(Rejeu, EveryDealReplaysAsItWasPlayed) {
  const Reglage reglages[] = {
      {"random, level 1", 1, false, false, false, false, 0, 0, 0},
      {"announces and exchanges, level 2, sorted", 2, false, false, true, true, 1, 0, 0},
      {"level 3, the pause and the quinte after the trick", 3, false, false, true, true, 0, -1, 1},
      {"first card, level 3, all options", 3, false, true, true, true, 1, -1, 1},
      {"the Expert against the Expert", 4, true, false, false, false, 1, -1, 0},
  };
  for (const Reglage& r : reglages) {
    SCOPED_TRACE(r.nom);
    const std::vector<std::string> textes = deals(r, r.expert ? 3 : 12, 7);
    // Without this, a simulator that recorded nothing would pass, the loop below having nothing to
    // check.
    ASSERT_FALSE(textes.empty());
    for (const std::string& t : textes) {
      Deroulement d;
      const Verdict v = verifiederoulement(t, d);
      EXPECT_EQ(v.refus, Refus::Aucun) << "trick " << v.pli << "\n" << t;
      // Compared as text, so a change of spacing, order or number format shows even where the deal
      // still replays.
      EXPECT_EQ(textederoulement(d), t);
      // The options must come from the record: the setups differ in these two values, so a
      // constant default would fail in some of them.
      EXPECT_EQ(d.options.triauto, r.triauto);
      EXPECT_EQ(d.options.optionausept, r.ausept);
    }
  }
}

// The cards given to each side as the deal is dealt.
struct Distribution : Journal {
  // Built with Enregistreur::pioche, as the recorder's events are, so the list can be compared
  // directly with draws read from a record.
  std::vector<Evenement> donnees;
  // ligne is the card's row in the pack. Rows 0 to 9 are the two hands of five, row 10 is the
  // turned-up card, and the draws made during play start at row 11, so the test below 10 keeps the
  // dealing alone.
  void pioche(int camp, const Carte& c, int slot, int ligne) override {
    if (ligne < 10) donnees.push_back(Enregistreur::pioche(camp, c, slot, ligne));
  }
};

TEST(Rejeu, ThePackDealtAgainGivesTheSameHandsOrEachSideTheOthers) {
  // Deals led by either side, at two levels.
  std::vector<std::string> textes = deals({"", 2, false, false, true, true, 0, 0, 0}, 4, 5);
  for (const std::string& t : deals({"", 4, true, false, false, false, 1, 0, 0}, 2, 8))
    textes.push_back(t);
  // Deals led by the player and by the computer. The last check needs both, since swapping the
  // sides also swaps the leader.
  int menees[2] = {0, 0};
  for (const std::string& texte : textes) {
    Deroulement d;
    ASSERT_EQ(lisderoulement(texte, d).refus, Refus::Aucun);
    ++menees[d.premier];
    std::vector<Evenement> enregistrees;
    for (const Evenement& e : d.evenements)
      if (e.sorte == Evenement::Pioche && e.n < 10) enregistrees.push_back(e);
    // Five cards for each side; a different count would make the comparison below meaningless.
    ASSERT_EQ(enregistrees.size(), 10u);
    for (bool echange : {false, true}) {
      SCOPED_TRACE(std::string(echange ? "swapped, " : "as it was, ") + texte.substr(0, 120));
      test::Table table;
      Jeu& jeu = table.jeu;
      // Different from the levels the deals were recorded at, 2 and 4, so the later check on
      // niveau proves that rejouedonne restores it.
      jeu.niveau = 1;
      Distribution donnees;
      // Attached before rejouedonne, because the draws are reported while it deals.
      jeu.journal = &donnees;
      const DonneRejouee r = donnerejouee(d, echange);
      EXPECT_EQ(r.premier, echange ? 1 - d.premier : d.premier);
      rejouedonne(jeu, r);

      // The same cards in the same order, to the other side when swapped.
      std::vector<Evenement> attendues = enregistrees;
      // Only the side changes: card, slot, row and order stay. A draw recorded as "p 1 3H 0 0" is
      // expected as "p 0 3H 0 0".
      if (echange)
        for (Evenement& e : attendues) e.camp = 1 - e.camp;
      EXPECT_EQ(donnees.donnees, attendues);
      // The game marks the computer as leader with -1, not 1, while the record's premier uses 0
      // and 1.
      EXPECT_EQ(jeu.ordicommence, r.premier == 1 ? -1 : 0);
      EXPECT_EQ(jeu.talon, d.paquet[10]);
      // From the turned-up card on, the pack is the same whether or not the hands are swapped, so
      // both sides draw from the recorded stock.
      for (size_t i = 10; i < 32; ++i)
        EXPECT_EQ(cartedidentite(jeu.paquet[i].identite), d.paquet[i]) << "row " << i;
      EXPECT_EQ(jeu.niveau, d.options.niveau);
      EXPECT_TRUE(jeu.rejouee && jeu.donneseule);
    }
  }
  EXPECT_TRUE(menees[0] > 0 && menees[1] > 0) << "deals led by both sides";
}

// Each case damages one copy of a good record. Bad syntax or values give Illisible, a text that
// stops early gives Tronque, and a record that reads well but does not match the game when
// replayed gives Incoherent.
TEST(Rejeu, BadRecordsAreRefusedWithTheirReason) {
  const std::vector<std::string> l = lignes(undeal());
  // The first card the player plays, and the computer's.
  size_t joueur = 0, ordi = 0;
  for (size_t i = 4; i < l.size(); ++i) {
    if (!joueur && l[i].rfind("j 0 ", 0) == 0) joueur = i;
    if (!ordi && l[i].rfind("j 1 ", 0) == 0) ordi = i;
  }
  ASSERT_TRUE(joueur && ordi);
  // Works on a copy, so the cases do not add up and each refusal comes from its own change.
  auto change = [&](size_t i, const std::string& par) {
    std::vector<std::string> x = l;
    x[i] = par;
    return joint(x);
  };
  // A card the computer does not hold, in a slot it holds.
  std::string autre = l[ordi];
  // In "j 1 3H 4 1" the card is the two characters at offset 4. It becomes 1C, or 2C when it
  // already is 1C, so the line does change.
  autre.replace(4, 2, autre.substr(4, 2) == "1C" ? "2C" : "1C");
  std::string pack = l[1];
  // "paquet " takes seven characters, so the first card is at offset 7 and the second at 10. The
  // first is overwritten: the pack still has 32 entries, but one card is twice there and one is
  // gone.
  pack.replace(7, 2, pack.substr(10, 2));  // the second card twice
  std::string options = l[3];
  options.back() = '7';
  const struct {
    const char* nom;
    std::string texte;
    Refus refus;
  } cas[] = {
      {"nothing kept", "", Refus::Absent},
      {"a newer version", change(0, "deroulement 2"), Refus::Recent},
      {"not a deal", "bonjour\n", Refus::Illisible},
      {"binary", std::string("deroulement 1\npaquet \0\xff", 17), Refus::Illisible},
      {"cut before the end", joint({l.begin(), l.end() - 3}), Refus::Tronque},
      {"cut in the pack", l[0] + "\n" + l[1].substr(0, 40), Refus::Tronque},
      {"a card twice in the pack", change(1, pack), Refus::CarteDouble},
      {"an option out of range", change(3, options), Refus::Illisible},
      {"an unknown event", change(joueur, "z 0 1C 0 1"), Refus::Illisible},
      {"a card the computer does not hold", change(ordi, autre), Refus::Incoherent},
      {"an event missing", joint([&] {
         std::vector<std::string> x = l;
         // The line still names the card, slot and trick correctly; what is wrong is only that the
         // replay reaches the next event without it.
         x.erase(x.begin() + static_cast<long>(joueur));
         return x;
       }()),
       Refus::Incoherent},
      {"the points changed", change(l.size() - 1, "fin 1 2"), Refus::Incoherent},
      {"something after the end", undeal() + "j 0 1C 0 1\n", Refus::Illisible},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    Deroulement d;
    // The whole check is used, not lisderoulement alone, since the Incoherent cases appear only
    // when the deal is played again.
    EXPECT_EQ(verifiederoulement(k.texte, d).refus, k.refus);
  }
}

TEST(Rejeu, APlayTheRuleForbidsIsRefused) {
  // After the stock is used up the player must follow: a recorded card of
  // another suit while the hand holds the suit led is refused by the game.
  for (const std::string& t : deals({"", 3, false, false, false, false, 0, 0, 0}, 12, 3)) {
    std::vector<std::string> l = lignes(t);
    Deroulement d;
    ASSERT_EQ(lisderoulement(t, d).refus, Refus::Aucun);
    for (size_t i = 0; i < l.size(); ++i) {
      Evenement e;
      if (l[i].rfind("j 0 ", 0) != 0) continue;
      // After "j 0 " come the card, its slot and the trick: "8C 2 1" is the eighth rank of clubs'
      // letter C, from slot 2, in trick 1.
      std::istringstream in(l[i].substr(4));
      std::string carte;
      int slot, pli;
      in >> carte >> slot >> pli;
      // Ten cards are dealt and 22 remain, drawn two by two after each of the first 11 tricks.
      // From trick 13 on, hands only shrink.
      if (pli < 13) continue;
      // Swap the player's card with another of the hand it held then.
      for (size_t j = i + 1; j < l.size(); ++j) {
        // With no more draws, a card the player plays further down is already in the hand at line
        // i, so it can stand in for the one played there.
        if (l[j].rfind("j 0 ", 0) != 0) continue;
        std::istringstream in2(l[j].substr(4));
        std::string carte2;
        int slot2, pli2;
        in2 >> carte2 >> slot2 >> pli2;
        if (carte2[1] == carte[1]) continue;
        std::vector<std::string> x = l;
        // The other card brings its own slot, but the line keeps its trick number; otherwise the
        // record would be refused for its numbering and not for the play.
        x[i] = "j 0 " + carte2 + " " + std::to_string(slot2) + " " + std::to_string(pli);
        Deroulement r;
        const Verdict v = verifiederoulement(joint(x), r);
        EXPECT_EQ(v.refus, Refus::Incoherent);
        // The refusal must name the trick that was changed, not a later one where the hands no
        // longer agree.
        EXPECT_EQ(v.pli, pli);
        return;
      }
    }
  }
  FAIL() << "no late card of another suit in these deals";
}

TEST(Rejeu, ACardRefusedHundredsOfTimesLeavesTheDealReplayableAndReviewable) {
  // A late trick the computer leads in which the player holds cards the
  // rule refuses: the player tries two of them in turn, 300 times each.
  for (const std::string& t : deals({"", 3, false, false, false, false, 0, 0, 0}, 12, 3)) {
    Deroulement d;
    ASSERT_EQ(lisderoulement(t, d).refus, Refus::Aucun);
    size_t avant = 0;
    std::vector<Evenement> refus;
    Rejeu r(d);
    // The replay calls this before it plays each event. It only looks at the hand, so the deal
    // itself goes on unchanged.
    r.avantacte = [&](const Jeu& jeu, const Evenement& e) {
      // Stops looking once two refused cards are found, which also keeps avant on that event.
      // Tricks the player leads are left out: there is no suit to follow.
      if (!refus.empty() || e.sorte != Evenement::Joue || jeu.ordicommence == 0) return;
      for (int k = 0; k < 5; ++k)
        if (!jeu.mainjoueur[k].vide() && cartejouable(jeu, k) == 0)
          refus.push_back(Enregistreur::refuse(0, jeu.mainjoueur[k], k));
      // One refused card is not enough to alternate, so the search starts again at a later event.
      if (refus.size() < 2) refus.clear();
      // The index comes from the address, so e must be an element of d.evenements itself; a copy
      // would give a meaningless number.
      avant = static_cast<size_t>(&e - d.evenements.data());
    };
    ASSERT_EQ(r.joue().refus, Refus::Aucun);
    if (refus.empty()) continue;
    refus.resize(2);

    // Every try, as the game reports them.
    Deroulement essaye = d;
    std::vector<Evenement> essais;
    // The tries alternate, A B A B, 600 events in all. Two equal refusals are therefore never next
    // to each other, and comparing a refusal only with the event before it would not shorten the
    // list.
    for (int n = 0; n < 300; ++n) essais.insert(essais.end(), refus.begin(), refus.end());
    essaye.evenements.insert(essaye.evenements.begin() + static_cast<long>(avant), essais.begin(),
                             essais.end());
    // Once each is what the deal keeps.
    std::vector<Evenement> gardes = d.evenements;
    // The expected result: A and B once each, in the order first tried, just before the card that
    // was accepted.
    gardes.insert(gardes.begin() + static_cast<long>(avant), refus.begin(), refus.end());

    // Recorded as it is played: one line for each card refused.
    test::Table table;
    Enregistreur enr;
    enr.debut(table.jeu);
    // The recorder gets the events one at a time, as in play, so it has to drop the repeats as
    // they come.
    for (const Evenement& e : essaye.evenements) enr.ajoute(e);
    EXPECT_EQ(enr.deroulement().evenements, gardes);

    // Written before with every try: read back as short, played again and
    // reviewed as the deal without them.
    for (const std::string& texte : {textederoulement(essaye), [&] {
                                       Deroulement x = essaye;
                                       x.evenements = gardes;
                                       return textederoulement(x);
                                     }()}) {
      Deroulement lu;
      const Verdict v = verifiederoulement(texte, lu);
      ASSERT_EQ(v.refus, Refus::Aucun) << "trick " << v.pli;
      // Both texts, with 600 refusals and with two, must read back to the same events: the reader
      // shortens older, longer records too.
      EXPECT_EQ(lu.evenements, gardes);
      const Revue revue = revoit(lu);
      EXPECT_EQ(revue.verdict.refus, Refus::Aucun);
      // A refused card is not a decision, so the count is that of the deal without refusals.
      EXPECT_EQ(revue.decisions.size(), revoit(d).decisions.size());
    }
    return;
  }
  FAIL() << "no late trick with two refused cards in these deals";
}

// The computer takes the turned-up card with its seven in the fourth trick,
// which completes a tarvine: it announces it and the deal ends before it
// plays a card.
const char* const TARVINE_APRES_ECHANGE = R"(deroulement 1
paquet 3H 8T 5P 8C 6P 7C 8P 7T 1P 6C 7P 3C 3T 8H 1T 5C 4P 4H 5T 2P 3P 4T 2T 2H 2C 6T 7H 1H 5H 1C 6H 4C
premier 1
options 3 0 0 0 0 0 0
p 1 3H 0 0
p 0 8T 0 1
p 1 5P 1 2
p 0 8C 1 3
p 1 6P 2 4
p 0 7C 2 5
p 1 8P 3 6
p 0 7T 3 7
p 1 1P 4 8
p 0 6C 4 9
j 1 3H 4 1
j 0 8C 2 1
l 1 1
p 1 3C 4 11
p 0 3T 2 12
j 1 3C 0 2
j 0 7C 1 2
l 2 0
p 0 8H 1 13
p 1 1T 0 14
j 0 3T 2 3
j 1 1T 4 3
l 3 0
p 0 5C 2 15
p 1 4P 4 16
j 0 5C 2 4
e 1 1P 7P
a 1 tarvine 0 7P 4P 5P 6P 8P
fin 10 11
)";

TEST(Rejeu, ADealTheComputersTarvineEndsAfterItsExchangeReplays) {
  const std::string t = TARVINE_APRES_ECHANGE;
  Deroulement d;
  const Verdict v = verifiederoulement(t, d);
  EXPECT_EQ(v.refus, Refus::Aucun) << "trick " << v.pli;
  // The announcement is the last event, so the fourth trick has no card from the computer and no
  // winner, and the replay must accept that end.
  EXPECT_EQ(d.evenements.back().type, "tarvine");
}

TEST(Rejeu, EveryCutOfARecordIsRefusedAndNothingCrashes) {
  const std::string& t = undeal();
  // Cuts the text every seven characters, from the empty text on. The bound leaves out the cut
  // that would remove only the final newline.
  for (size_t n = 0; n + 1 < t.size(); n += 7) {
    Deroulement d;
    EXPECT_NE(verifiederoulement(t.substr(0, n), d).refus, Refus::Aucun) << n;
  }
}

// The tricks a record tells: each side's card and the winner, by trick.
struct PliEcrit {
  // Indexed by side, 0 for the player and 1 for the computer. A side that played nothing keeps an
  // empty card, and gagnant stays -1 in a trick without a winner line.
  std::array<Carte, 2> cartes{};
  int gagnant = -1;
};

std::vector<PliEcrit> plisecrits(const Deroulement& d) {
  std::vector<PliEcrit> r;
  for (const Evenement& e : d.evenements) {
    if (e.sorte == Evenement::Joue) {
      // Tricks count from 1 in the record. The first card of a trick makes room for it; the second
      // finds it there.
      if (static_cast<int>(r.size()) < e.n) r.resize(static_cast<size_t>(e.n));
      r[static_cast<size_t>(e.n - 1)].cartes[static_cast<size_t>(e.camp)] = e.carte;
    }
    // A winner line before any card of its trick would make at() throw instead of writing outside
    // the vector.
    if (e.sorte == Evenement::Pli) r.at(static_cast<size_t>(e.n - 1)).gagnant = e.camp;
  }
  return r;
}

size_t tenues(const std::array<Carte, 5>& main) {
  return static_cast<size_t>(
      std::count_if(main.begin(), main.end(), [](const Carte& c) { return !c.vide(); }));
}

TEST(Etapes, EachTrickShowsTheHandsItWasPlayedFromItsCardsAndItsWinner) {
  const Reglage reglages[] = {
      {"announces and exchanges, level 2, sorted", 2, false, false, true, true, 1, 0, 0},
      {"level 3, the pause and the quinte after the trick", 3, false, false, true, true, 0, -1, 1},
      {"the Expert against the Expert", 4, true, false, false, false, 1, -1, 0},
  };
  for (const Reglage& r : reglages) {
    SCOPED_TRACE(r.nom);
    for (const std::string& t : deals(r, r.expert ? 2 : 6, 5)) {
      Deroulement d;
      ASSERT_EQ(lisderoulement(t, d).refus, Refus::Aucun);
      std::vector<EtapeRevue> etapes;
      ASSERT_EQ(etapesde(d, etapes).refus, Refus::Aucun) << t;
      const std::vector<PliEcrit> plis = plisecrits(d);
      // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
      ASSERT_EQ(etapes.size(), plis.size()) << t;
      std::vector<Evenement> faits, ecrits;
      for (const Evenement& e : d.evenements)
        if (e.sorte == Evenement::Annonce || e.sorte == Evenement::Echange) ecrits.push_back(e);
      for (size_t k = 0; k < etapes.size(); ++k) {
        SCOPED_TRACE("trick " + std::to_string(k + 1));
        const EtapeRevue& x = etapes[k];
        EXPECT_EQ(x.pli, static_cast<int>(k + 1));
        EXPECT_EQ(x.cartes, plis[k].cartes);
        EXPECT_EQ(x.gagnant, plis[k].gagnant);
        // Each side chose its card from its hand: five cards while the stock
        // lasts, then one fewer each trick.
        for (size_t camp = 0; camp < 2; ++camp) {
          const auto& main = x.mains[camp];
          EXPECT_NE(std::find(main.begin(), main.end(), x.cartes[camp]), main.end());
          // Trick 12 is still played from five cards, the last two having been drawn after trick
          // 11; then 17 - 13 = 4, down to 17 - 16 = 1.
          EXPECT_EQ(tenues(main), std::min<size_t>(5, 17 - x.pli));
        }
        // What links one step to the next: the stock does not grow, a turned-up card once taken
        // stays taken, and the winner of a trick leads the next.
        if (k > 0) {
          EXPECT_LE(x.pioche, etapes[k - 1].pioche);
          EXPECT_TRUE(x.talonpris || !etapes[k - 1].talonpris);
          EXPECT_EQ(x.premier, etapes[k - 1].gagnant);
        }
        faits.insert(faits.end(), x.faits.begin(), x.faits.end());
      }
      EXPECT_EQ(etapes.front().premier, d.premier);
      EXPECT_TRUE(etapes.back().talonpris);
      EXPECT_EQ(etapes.back().pioche, 0);
      EXPECT_EQ(etapes.back().points, (std::array<int, 2>{d.pointsjoueur, d.pointsordi}));
      // The facts of the steps, put end to end, must be the record's announcements and exchanges
      // in order: none lost, repeated or shown out of turn.
      EXPECT_EQ(faits, ecrits);
    }
  }
}

TEST(Etapes, ADealAnAnnouncementEndsStopsInItsUnfinishedTrick) {
  // The computer's tarvine, made by its exchange in the fourth trick.
  Deroulement d;
  ASSERT_EQ(lisderoulement(TARVINE_APRES_ECHANGE, d).refus, Refus::Aucun);
  std::vector<EtapeRevue> etapes;
  ASSERT_EQ(etapesde(d, etapes).refus, Refus::Aucun);
  ASSERT_EQ(etapes.size(), 4u);
  const EtapeRevue& x = etapes.back();
  EXPECT_EQ(x.gagnant, -1);
  // The player won the third trick ("l 3 0") and so leads this one.
  EXPECT_EQ(x.premier, 0);
  // The player's card is there and the computer's place is empty, as the deal ended before its
  // answer.
  EXPECT_EQ(x.cartes, (std::array<Carte, 2>{Carte{5, 'C'}, Carte{}}));
  ASSERT_EQ(x.faits.size(), 2u);
  EXPECT_EQ(x.faits[0].sorte, Evenement::Echange);
  EXPECT_EQ(x.faits[1].type, "tarvine");
  // The computer's hand as the deal ended: the tarvine, with the ten it took
  // for its seven, now the turned-up card.
  EXPECT_NE(std::find(x.mains[1].begin(), x.mains[1].end(), Carte{7, 'P'}), x.mains[1].end());
  EXPECT_EQ(x.talon, (Carte{1, 'P'}));
}

TEST(Etapes, ARecordThatDoesNotReplayStopsAtTheTrickItFailsIn) {
  std::vector<std::string> l = lignes(undeal());
  // The computer's card of the sixth trick changed for one it does not hold.
  int vus = 0;
  // The count goes up only on the computer's cards, because && skips the increment on other lines.
  for (std::string& x : l)
    if (x.rfind("j 1 ", 0) == 0 && ++vus == 6) {
      x.replace(4, 2, x.substr(4, 2) == "1C" ? "2C" : "1C");
      break;
    }
  ASSERT_EQ(vus, 6);
  Deroulement d;
  // The changed line is still well formed, so reading accepts it; only etapesde, which plays the
  // deal, finds the fault.
  ASSERT_EQ(lisderoulement(joint(l), d).refus, Refus::Aucun);
  std::vector<EtapeRevue> etapes;
  const Verdict v = etapesde(d, etapes);
  EXPECT_EQ(v.refus, Refus::Incoherent);
  EXPECT_EQ(v.pli, 6);
  // The hands drawn for it, and no card.
  ASSERT_EQ(etapes.size(), 6u);
  EXPECT_EQ(etapes.back().cartes, (std::array<Carte, 2>{}));
  EXPECT_EQ(tenues(etapes.back().mains[1]), 5u);
}

TEST(Revue, EachCardOfThePlayerIsJudgedAndTheMistakesSaidInBothLanguages) {
  Deroulement d;
  ASSERT_EQ(lisderoulement(undeal(), d).refus, Refus::Aucun);
  long cartes = 0;
  // Adds 1 for each card the player played, the number of decisions the review must return.
  for (const Evenement& e : d.evenements) cartes += e.sorte == Evenement::Joue && e.camp == 0;
  std::vector<DecisionRevue> vues;
  const Revue r = revoit(d, [&](const DecisionRevue& x) { vues.push_back(x); });
  ASSERT_EQ(r.verdict.refus, Refus::Aucun);
  EXPECT_EQ(static_cast<long>(r.decisions.size()), cartes);
  // The callback gets each decision once.
  EXPECT_EQ(vues.size(), r.decisions.size());
  int perdus = 0, erreurs = 0;
  Textes fr, en;
  chargelangue(fr, 0);
  chargelangue(en, 1);
  for (const DecisionRevue& x : r.decisions) {
    EXPECT_GE(x.perdus, 0);
    EXPECT_GE(x.chancejouee, 0);
    EXPECT_LE(x.chancepreferee, 1);
    perdus += x.perdus;
    erreurs += x.erreur();
    EXPECT_EQ(x.perdus == 0, x.jouee == x.preferee || x.nonannoncee >= 0);
    // Both hands known, the chance is a certainty.
    if (x.pli >= 12) {
      // By trick 12 the stock is empty, so the cards not seen by the player are the opponent's
      // hand, and the outcome can be worked out.
      EXPECT_TRUE(x.chancejouee == 0 || x.chancejouee == 1) << x.pli;
    }
    // A reason is given exactly when the decision counts as a mistake, in either language.
    EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, x).empty(), !x.erreur());
    EXPECT_EQ(raisonerreur(en.revue, en.nomscouleurs, x).empty(), !x.erreur());
  }
  EXPECT_EQ(r.perdus, perdus);
  EXPECT_EQ(r.erreurs, erreurs);
  // A random player makes mistakes.
  EXPECT_GT(r.erreurs, 0);

  // Stopped, it says so and judges nothing more.
  int appels = 0;
  // The third argument is asked whether to stop. It answers yes on its fourth call, so the review
  // is cut off after it has begun.
  const Revue arretee = revoit(d, {}, [&] { return ++appels > 3; });
  EXPECT_EQ(arretee.verdict.refus, Refus::Interrompu);
}

Carte c(const char* nom) {
  Carte x;
  EXPECT_TRUE(lirecarte(nom, x)) << nom;
  return x;
}

TEST(Revue, AMistakesReasonTellsThePreferredCardFromThePlayedOne) {
  using expert::Raison;
  Textes fr;
  chargelangue(fr, 0);
  // Trumps are hearts; leading, or answering the ten of spades.
  expert::Vue mene, suit;
  mene.talon = suit.talon = Carte{3, 'H'};
  suit.mene = false;
  // The digit is the rank from low to high, 1 for the seven, 7 for the ten and 8 for the ace; the
  // letter is the suit.
  suit.tableadverse = expert::code(c("7P"));
  // The preferred card's reason is kept only if it tells the two cards apart. Against 7C, keeping
  // trumps explains nothing, since 7C is no trump either, so the ten led is blamed; between 3T and
  // 2C nothing is left to say. With 8P against 8H both take the ten, so the difference is the
  // trump spent.
  const struct {
    const char* nom;
    const expert::Vue& vue;
    const char *preferee, *jouee;
    Raison pourpreferee, pourjouee, attendue;
  } cas[] = {
      {"kept the trumps too: a ten led", mene, "3T", "7C", Raison::GardeAtout, Raison::Forte,
       Raison::EntamePetit},
      {"kept the trumps too: a small card led", mene, "3T", "2C", Raison::GardeAtout,
       Raison::GardeAtout, Raison::Aucune},
      {"an ace of trumps led", mene, "3T", "8H", Raison::GardeAtout, Raison::Atout,
       Raison::GardeAtout},
      {"the ten left to the opponent", suit, "8P", "2C", Raison::PrendDix, Raison::Defausse,
       Raison::PrendDix},
      {"the ten taken with a trump", suit, "8P", "8H", Raison::PrendDix, Raison::Coupe,
       Raison::GardeAtout},
      {"a ten thrown away", suit, "2P", "7C", Raison::Defausse, Raison::Defausse, Raison::Defausse},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(raisonentre(k.vue, c(k.preferee), k.pourpreferee, c(k.jouee), k.pourjouee),
              k.attendue);
  }
  DecisionRevue d;
  d.perdus = 12;
  // A mistake with no particular reason still gets a general sentence, not an empty one.
  EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, d), "il fallait jouer une autre carte");

  // In played deals: told to keep the trumps, the player had played one;
  // told to take the trick, the card played had not.
  int erreurs = 0;
  for (const std::string& t : deals({"", 3, false, false, true, true, 0, 0, 0}, 3, 13)) {
    Deroulement r;
    ASSERT_EQ(lisderoulement(t, r).refus, Refus::Aucun);
    std::vector<DecisionAJuger> aj;
    ASSERT_EQ(decisionsde(r, aj).refus, Refus::Aucun);
    for (const DecisionAJuger& a : aj) {
      const DecisionRevue x = jugedecision(a);
      // A missed announcement has its own sentence, not based on the two cards, so the checks
      // below would not apply to it.
      if (!x.erreur() || x.nonannoncee >= 0) continue;
      ++erreurs;
      SCOPED_TRACE(nomcarte(x.jouee) + " for " + nomcarte(x.preferee) + ", trick " +
                   std::to_string(x.pli));
      const int atout = indexcouleur(a.vue.talon.couleur);
      const int j = expert::code(x.jouee), p = expert::code(x.preferee);
      if (x.raison == Raison::GardeAtout) {
        EXPECT_TRUE(expert::couleur(j) == atout && expert::couleur(p) != atout);
      }
      if (x.raison == Raison::Prend || x.raison == Raison::PrendDix ||
          x.raison == Raison::PrendAs || x.raison == Raison::Coupe) {
        EXPECT_NE(expert::gagnantpli(0, a.vue.tableadverse, j, atout), 1);
      }
    }
  }
  // Makes sure the loop judged at least one such mistake; otherwise the checks inside it would
  // prove nothing.
  EXPECT_GT(erreurs, 0);
}

TEST(Revue, TheChanceOfWinningIsNoCertaintyAtTheFirstTrick) {
  // Dealt to the player: the seven, eight and ace of trumps (diamonds) and
  // two aces. Judged as a deal won for sure by a lead of a point; the
  // Expert lost it to the Expert.
  Deroulement d;
  std::istringstream in(
      "1C 3P 2C 5C 8T 1T 5P 6H 8C 5H 6C 2T 6P 4T 7T 4C 4H 4P 8H 7H 1H 7P 3T 3C 8P 7C 2P 6T 5T 2H "
      "1P 3H");
  // The cards go alternately to the two sides, leader first, so the player gets rows 0, 2, 4, 6
  // and 8: 1C 2C 8T 5P 8C. Row 10, 6C, is turned up and makes C the trump suit.
  for (Carte& x : d.paquet) {
    std::string nom;
    in >> nom;
    ASSERT_TRUE(lirecarte(nom, x)) << nom;
  }
  d.options.niveau = 4;
  test::Table table;
  rejouedonne(table.jeu, donnerejouee(d, false));
  // The view below is the player's, so it must be the player's turn.
  ASSERT_TRUE(Rejeu::joueurajouer(table.jeu));
  // The fixed seed makes the judgement repeatable, so the bounds below do not pass or fail by
  // chance.
  const std::vector<expert::Jugement> j = expert::juge(expert::vuede(table.jeu, 0), GRAINE_REVUE);
  ASSERT_EQ(j.size(), 5u);
  for (const expert::Jugement& x : j) {
    EXPECT_GT(x.chance, 0.05) << nomcarte(x.carte);
    EXPECT_LT(x.chance, 0.95) << nomcarte(x.carte);
  }
}

TEST(Revue, ReasonsAMissingAnnouncementWithItsSuit) {
  Textes fr, en;
  chargelangue(fr, 0);
  chargelangue(en, 1);
  DecisionRevue d;
  d.perdus = 40;
  // Selects the announcement: 0 is the marriage, 1 the tierce, and -1 means none was missed, in
  // which case raison is used.
  d.nonannoncee = 0;
  d.couleur = 'H';
  d.datout = true;
  EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, d), "le mariage d'atout n'a pas été annoncé");
  EXPECT_EQ(raisonerreur(en.revue, en.nomscouleurs, d), "the marriage in trumps was not announced");
  d.datout = false;
  d.nonannoncee = 1;
  EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, d), "la tierce de Coeur n'a pas été annoncée");
  d.nonannoncee = -1;
  d.raison = expert::Raison::PrendDix;
  EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, d), "il fallait prendre le dix");
  d.perdus = 9;
  // The reason is still set, but a loss of 9 is too small to count as a mistake, while the 12 used
  // in an earlier test is enough.
  EXPECT_EQ(raisonerreur(fr.revue, fr.nomscouleurs, d), "");
  EXPECT_EQ(texterefus(fr.revue, {Refus::Incoherent, 7}),
            "Donne incohérente : elle ne se rejoue pas ainsi (pli 7).");
}

}  // namespace
}  // namespace tarvine
