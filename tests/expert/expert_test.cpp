// The Expert: its rules against the engine's, its exact endgame against a
// plain minimax, what a side's view holds, and its decisions.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "computer/position_ordi.h"
#include "computer/tourordi.h"
#include "engine/pli.h"
#include "expert/cartes_bits.h"
#include "expert/conseil.h"
#include "expert/decision_jeu.h"
#include "expert/expert.h"
#include "expert/position.h"
#include "expert/recherche.h"
#include "expert/vue.h"
#include "partie_sim.h"

namespace tarvine::test {
namespace {

using expert::bit;
using expert::code;

std::vector<int> paquetmelange(std::mt19937& g) {
  std::vector<int> p(32);
  for (int i = 0; i < 32; ++i) p[i] = i;
  std::shuffle(p.begin(), p.end(), g);
  return p;
}

// The follow rule once the stock is used up, and before: the search allows
// exactly the cards the engine's rule accepts.
TEST(ExpertRegles, TheFollowRuleIsTheEngines) {
  std::mt19937 g(7);
  for (int essai = 0; essai < 2000; ++essai) {
    const auto p = paquetmelange(g);
    Table t;
    const int n = 1 + essai % 5;
    for (int i = 0; i < 5; ++i)
      static_cast<Carte&>(t.jeu.mainordi[i]) = i < n ? expert::carte(p[i]) : Carte{};
    t.jeu.plijoueur = expert::carte(p[10]);
    t.jeu.talon = expert::carte(p[11]);
    t.jeu.ordicommence = 0;
    t.jeu.indexpioche = essai % 3 == 0 ? 21 : 34;

    expert::Position pos;
    for (int i = 0; i < n; ++i) pos.main[1] |= bit(p[i]);
    pos.atout = static_cast<uint8_t>(indexcouleur(t.jeu.talon.couleur));
    pos.meneur = 0;
    pos.table = static_cast<int8_t>(p[10]);
    pos.np = t.jeu.indexpioche <= 31 ? 2 : 0;
    const uint32_t legaux = expert::coupslegaux(pos);
    for (int i = 0; i < n; ++i)
      EXPECT_EQ((legaux & bit(p[i])) != 0, cartejouable(t.jeu, i) != 0)
          << "essai " << essai << " slot " << i;
  }
}

// A plain minimax over the rest of a deal whose hands are both known, in
// points; cumul is camp 1's lead so far, which earns the bonus of a deal won.
int minimax(const expert::Position& p, int cumul) {
  if (p.table < 0 && (p.main[0] | p.main[1]) == 0) {
    const int bonus = expert::BONUS_GAIN / expert::ECHELLE;
    return cumul > 0 ? bonus : cumul < 0 ? -bonus : 0;
  }
  expert::Position q = p;
  const int camp = q.ajouer();
  const int avant = (camp == 1 ? 1 : -1) * expert::avantdejouer(q);
  int meilleur = camp == 1 ? -100000 : 100000;
  for (uint32_t m = expert::coupslegaux(q); m; m &= m - 1) {
    expert::Position r = q;
    const int g = expert::joue(r, expert::premier(m));
    const int v = g + minimax(r, cumul + avant + g);
    meilleur = camp == 1 ? std::max(meilleur, v) : std::min(meilleur, v);
  }
  return meilleur + avant;
}

TEST(ExpertRecherche, TheEndgameIsSolvedExactly) {
  std::mt19937 g(11);
  expert::Recherche r;
  for (int essai = 0; essai < 300; ++essai) {
    const auto c = paquetmelange(g);
    const int n = 2 + essai % 4;  // cards in each hand
    expert::Position p;
    for (int i = 0; i < n; ++i) p.main[0] |= bit(c[i]), p.main[1] |= bit(c[n + i]);
    p.atout = static_cast<uint8_t>(c[31] / 8);
    p.meneur = static_cast<int8_t>(essai % 2);
    p.nbplis = static_cast<uint8_t>(16 - n);
    p.annonces = {0x1f, 0x1f};  // announcements apart
    if (essai % 3 == 0) {       // the leader's card already on the table
      p.table = static_cast<int8_t>(c[2 * n]);
      p.main[1 - p.meneur] |= bit(c[2 * n + 1]);
      p.nbplis = static_cast<uint8_t>(16 - n - 1);
    }
    const int avance = static_cast<int>(g() % 41) - 20;
    r.nouveaumonde();
    EXPECT_EQ(r.valeur(p, expert::JUSQUALAFIN, -30000, 30000, expert::ECHELLE * avance),
              expert::ECHELLE * minimax(p, avance))
        << "essai " << essai;
  }
}

// While cards are still to be drawn, a queen or king whose partner lies in
// the stock may yet make a mariage (and a mariage its tierce with the jack):
// the evaluation counts that chance for either side, and only while the
// suit is not announced yet.
TEST(ExpertRecherche, TheEvaluationCountsACombinationStillToDraw) {
  auto k = [](int s, int r) { return s * 8 + r - 1; };  // suit index, rank 1..8
  struct Cas {
    const char* quoi;
    uint32_t main;   // cards held
    int partenaire;  // the card put in the stock
    bool compte;
  };
  const Cas cas[] = {
      {"king, queen to draw", bit(k(1, 6)), k(1, 5), true},
      {"queen, king to draw", bit(k(1, 5)), k(1, 6), true},
      {"mariage, jack to draw", bit(k(1, 5)) | bit(k(1, 6)), k(1, 4), true},
      {"king, jack to draw", bit(k(1, 6)), k(1, 4), false},
  };
  for (const Cas& c : cas)
    for (int camp = 0; camp < 2; ++camp)
      for (bool annonce : {false, true}) {
        expert::Position avec, sans;
        for (expert::Position* p : {&avec, &sans}) {
          p->atout = 0;
          p->main[camp] = c.main | bit(k(2, 1));
          // The ace of the suit out: no card of it is master either way.
          p->main[1 - camp] = bit(k(3, 2)) | bit(k(3, 3)) | bit(k(1, 8));
          p->pioche[0] = static_cast<uint8_t>(k(2, 2));
          p->pioche[2] = static_cast<uint8_t>(k(0, 1));  // the turned-up card
          p->np = 3;
          if (annonce) p->annonces[camp] = 1u << 1;
        }
        avec.pioche[1] = static_cast<uint8_t>(c.partenaire);
        sans.pioche[1] = static_cast<uint8_t>(k(2, 3));
        const int ecart = (expert::evaluation(avec) - expert::evaluation(sans)) * (camp ? 1 : -1);
        if (c.compte && !annonce)
          EXPECT_GT(ecart, 0) << c.quoi << ", camp " << camp;
        else
          EXPECT_EQ(ecart, 0) << c.quoi << ", camp " << camp << (annonce ? ", announced" : "");
      }
}

// The evaluation is the same for either side: dealt the other's hand, its
// announcements and the lead, a side is worth what the other was, on random
// positions met while the stock lasts.
TEST(ExpertRecherche, TheEvaluationIsTheSameForEitherSide) {
  std::mt19937 g(7);
  for (int n = 0; n < 200; ++n) {
    const std::vector<int> paquet = paquetmelange(g);
    expert::Position p;
    const int tirages = static_cast<int>(g() % 11) + 1;
    for (int i = 0; i < 5; ++i) {
      p.main[0] |= bit(paquet[static_cast<size_t>(i)]);
      p.main[1] |= bit(paquet[static_cast<size_t>(5 + i)]);
    }
    p.np = static_cast<uint8_t>(2 * tirages);
    for (int i = 0; i < p.np; ++i)
      p.pioche[static_cast<size_t>(i)] = static_cast<uint8_t>(paquet[static_cast<size_t>(10 + i)]);
    p.atout = static_cast<uint8_t>(expert::couleur(p.pioche[p.np - 1]));
    p.meneur = static_cast<int8_t>(g() % 2);
    p.annonces = {static_cast<uint8_t>(g() % 32), static_cast<uint8_t>(g() % 32)};
    expert::Position q = p;
    std::swap(q.main[0], q.main[1]);
    std::swap(q.annonces[0], q.annonces[1]);
    q.meneur = static_cast<int8_t>(1 - p.meneur);
    EXPECT_EQ(expert::evaluation(p), -expert::evaluation(q)) << "position " << n;
  }
}

// The trump seven is worth the turned-up card while that card lies on the
// table (its side exchanges at its next turn), and a seven once it is gone.
TEST(ExpertRecherche, TheTrumpSevenIsWorthTheTurnedUpCard) {
  auto k = [](int s, int r) { return s * 8 + r - 1; };  // suit index, rank 1..8
  auto position = [&](uint32_t main1, int talon, bool surtable) {
    expert::Position p;
    p.atout = 2;
    p.main[1] = main1 | bit(k(0, 2));
    p.main[0] = bit(k(1, 2)) | bit(k(1, 3));
    p.pioche[0] = static_cast<uint8_t>(k(3, 2));
    p.pioche[1] = static_cast<uint8_t>(talon);
    p.np = 2;
    p.ip = surtable ? 0 : 2;
    return p;
  };
  const int sept = k(2, 1), as = k(2, 8);
  EXPECT_EQ(expert::evaluation(position(bit(sept), as, true)),
            expert::evaluation(position(bit(as), sept, true)));
  EXPECT_LT(expert::evaluation(position(bit(sept), as, false)),
            expert::evaluation(position(bit(as), sept, false)));
  // Camp 0 holding it: the same worth, on its side.
  expert::Position p = position(0, as, true), q = position(0, as, true);
  p.main[0] |= bit(sept);
  q.main[0] |= bit(as);
  q.pioche[1] = static_cast<uint8_t>(sept);
  EXPECT_EQ(expert::evaluation(p), expert::evaluation(q));
}

// The pack's rows hold the cards that are in no hand, so that a position
// made by hand is a whole deal: what is not in a hand is in the tricks.
void plisderriere(Jeu& jeu) {
  uint32_t mains = 0;
  for (const Carte& c : jeu.mainjoueur) mains |= bit(code(c));
  for (const auto& c : jeu.mainordi) mains |= bit(code(c));
  jeu.nbcartesjoueur = 0;
  for (int k = 0; k < 32; ++k)
    if (!(mains & bit(k))) jeu.plisjoueur[jeu.nbcartesjoueur++] = expert::carte(k);
  jeu.nbplis = static_cast<int16_t>(jeu.nbcartesjoueur / 2);
}

// The turned-up card of a position made by hand lies in row 10, as dealt.
void retourne(Jeu& jeu) {
  jeu.paquet[10].rang = jeu.talon.rang;
  jeu.paquet[10].couleur = jeu.talon.couleur;
}

// The hint's caption for a lead: a sure card, a trump, a ten or an ace with
// or without a higher card of its suit still out, a small card.
TEST(ExpertConseil, ALeadIsToldForWhatItIs) {
  // Clubs are trumps, the stock is used up; the player still holds the ace
  // of spades and a small heart.
  Position pos({"8H", "7P", "1C", "3T", "7C"}, {"8P", "2H", "4C", "5T", "2C"}, "6T", 34);
  plisderriere(pos.jeu);
  const expert::Vue v = expert::vuede(pos.jeu, 1);
  const struct {
    int slot;
    expert::Raison raison;
  } cas[] = {
      {0, expert::Raison::Maitresse},   // ace of hearts: nothing above it, it must be followed
      {1, expert::Raison::Forte},       // ten of spades, the ace still out
      {2, expert::Raison::GardeAtout},  // a seven, trumps kept
      {3, expert::Raison::Atout},       // a trump
      {4, expert::Raison::Maitresse},   // ten of diamonds, the ace in the tricks
  };
  for (const auto& c : cas) EXPECT_EQ(expert::raisonpour(v, c.slot), c.raison) << "slot " << c.slot;
  EXPECT_EQ(texteconseil(pos.jeu, expert::Raison::Forte), "Conseil : joue une grosse carte");
}

TEST(ExpertDecision, TakesTheTenWithTheAce) {
  // The player leads the ten of hearts at the first trick; clubs are trumps.
  Position pos({"1C", "2C", "2P", "3P", "8H"}, {"1H", "4C", "5C", "6P"}, "3T", 11);
  pos.mene("7H");
  retourne(pos.jeu);
  const expert::Vue v = expert::vuede(pos.jeu, 1);
  EXPECT_EQ(v.connuesadverses, 0u);
  const expert::Decision d = expert::decide(v, 1);
  EXPECT_EQ(d.slot, 4);
  EXPECT_EQ(d.raison, expert::Raison::PrendDix);
  EXPECT_EQ(texteconseil(pos.jeu, d.raison), "Conseil : prend le dix");
  const expert::Decision encore = expert::decide(v, 1);
  EXPECT_EQ(encore.slot, d.slot) << "the same position and seed decide the same";
  EXPECT_EQ(encore.noeuds, d.noeuds);
}

TEST(ExpertDecision, SolvesTheLastTricksFromTheKnownHands) {
  // After the last draw, two tricks left, spades trumps: the computer leads
  // with the ace of hearts and the ten of spades against the player's ace of
  // spades and eight of hearts. Every card not seen is the player's; the
  // Expert plays the lead the exact solution prefers (the ten, so that the
  // ace of hearts takes the last trick).
  Position pos({"8H", "7P", "", "", ""}, {"8P", "2H", "", "", ""}, "3P", 34);
  plisderriere(pos.jeu);
  pos.jeu.septechange = -1;
  const expert::Vue v = expert::vuede(pos.jeu, 1);
  expert::Inconnues in;
  ASSERT_TRUE(expert::inconnues(v, in));
  EXPECT_EQ(in.cartes, bit(code(C("8P"))) | bit(code(C("2H"))));
  EXPECT_EQ(in.dansmainadverse, 2) << "every card not seen is in the player's hand";
  expert::Position p;
  p.main = {bit(code(C("8P"))) | bit(code(C("2H"))), bit(code(C("8H"))) | bit(code(C("7P")))};
  p.atout = 2;
  p.meneur = 1;
  p.nbplis = 14;
  p.annonces = {0x1f, 0x1f};
  expert::Position coeur = p, pique = p;
  const int gcoeur = expert::joue(coeur, code(C("8H")));
  const int gpique = expert::joue(pique, code(C("7P")));
  const int vcoeur = gcoeur + minimax(coeur, gcoeur);
  const int vpique = gpique + minimax(pique, gpique);
  ASSERT_NE(vcoeur, vpique);
  EXPECT_EQ(expert::decide(v, 5).slot, vcoeur > vpique ? 0 : 1);
}

TEST(ExpertVue, ASideSeesOnlyWhatItMayKnow) {
  // Hearts trumps. The player showed its mariage of diamonds; the computer
  // showed its mariage of spades.
  Position pos({"5P", "6P", "1C", "2C", "3C"}, {"5C", "6C", "8T", "7T", "1T"}, "4H", 13);
  retourne(pos.jeu);
  marquevue(pos.jeu, C("5C"));
  marquevue(pos.jeu, C("6C"));
  pos.jeu.montreesordi = bit(code(C("5P"))) | bit(code(C("6P")));
  const expert::Vue ordi = expert::vuede(pos.jeu, 1);
  EXPECT_EQ(ordi.connuesadverses, bit(code(C("5C"))) | bit(code(C("6C"))));
  const expert::Vue joueur = expert::vuede(pos.jeu, 0);
  EXPECT_EQ(joueur.connuesadverses, bit(code(C("5P"))) | bit(code(C("6P"))));
  EXPECT_EQ(joueur.main[2], C("8T"));

  // The player took the turned-up jack with its seven: the computer knows.
  pos.jeu.talon = C("1H");
  const expert::Vue apres = expert::vuede(pos.jeu, 1);
  EXPECT_TRUE(apres.connuesadverses & bit(code(C("4H"))));
}

// What a side cannot see may be anything: the cards it has not seen are
// dealt again between the opponent's hand and the face-down stock, at every
// step of whole deals, and neither side's view nor its decision moves.
TEST(ExpertVue, TheUnseenCardsDealtAgainChangeNothing) {
  sim::OptionsPlay o;
  o.seed = 23;
  o.deals = 6;
  o.announce = o.exchange = true;
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  Jeu& jeu = partie.jeu();
  std::mt19937 g(23);
  int echanges = 0, etapes = 0;
  partie.apreschaque = [&] {
    if (jeu.donneencours != -1 || jeu.indexpioche > 31) return;
    ++etapes;
    for (int camp = 0; camp < 2; ++camp) {
      // The opponent's cards the side has not been shown, and the stock's rows.
      const int retournee = identitecarte({jeu.paquet[10].rang, jeu.paquet[10].couleur});
      auto cache = [&](const Carte& c) {
        const int k = identitecarte(c);
        if (k < 0 || estvue(jeu, c)) return false;
        if (camp == 0 && (jeu.montreesordi & bit(k))) return false;
        return k != retournee;  // taken from the table by the exchange or the last draw
      };
      std::vector<Carte*> adverses;
      for (int i = 0; i < 5; ++i) {
        Carte& c = camp == 0 ? static_cast<Carte&>(jeu.mainordi[i]) : jeu.mainjoueur[i];
        if (cache(c)) adverses.push_back(&c);
      }
      std::vector<LignePaquet*> pioche;
      for (int l = jeu.indexpioche; l < 32; ++l) pioche.push_back(&jeu.paquet[l]);
      if (adverses.empty() || pioche.empty()) continue;

      const expert::Vue avant = expert::vuede(jeu, camp), conseil = vueconseil(jeu);
      const bool decide = etapes % 5 == 0;
      const int slot = decide ? decisionexpert(jeu, camp).slot : -1;
      const auto sauve = std::make_pair(jeu.mainordi, jeu.mainjoueur);
      const auto paquet = jeu.paquet;
      for (Carte* c : adverses) {
        LignePaquet& l = *pioche[g() % pioche.size()];
        const Carte ancienne = *c;
        *c = Carte{l.rang, l.couleur};
        l = {static_cast<int16_t>(identitecarte(ancienne)), ancienne.rang, ancienne.couleur};
        ++echanges;
      }
      EXPECT_TRUE(expert::vuede(jeu, camp) == avant) << "camp " << camp << ", trick " << jeu.nbplis;
      if (camp == 0) {
        EXPECT_TRUE(vueconseil(jeu) == conseil);
      }
      if (decide) {
        EXPECT_EQ(decisionexpert(jeu, camp).slot, slot) << "camp " << camp;
      }
      jeu.mainordi = sauve.first;
      jeu.mainjoueur = sauve.second;
      jeu.paquet = paquet;
    }
  };
  ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  EXPECT_GT(echanges, 100);
}

TEST(ExpertVue, EachPastTrickCanBeReadAgain) {
  sim::OptionsPlay o;
  o.seed = 31;
  o.deals = 4;
  o.announce = o.exchange = true;
  std::ostringstream sortie, erreurs;
  sim::PartieSim partie(o, sortie);
  Jeu& jeu = partie.jeu();
  std::array<int, 16> ordimene{};
  int lus = 0;
  partie.apreschaque = [&] {
    if (jeu.donneencours != -1 || jeu.nbplis < 0 || jeu.nbplis > 15) return;
    ordimene[static_cast<size_t>(jeu.nbplis)] = jeu.ordicommence != 0;
    const expert::Vue joueur = expert::vuede(jeu, 0), ordi = expert::vuede(jeu, 1);
    EXPECT_EQ(joueur.plipropre, ordi.pliadverse);
    EXPECT_EQ(ordi.plipropre, joueur.pliadverse);
    for (int t = 0; t < jeu.nbplis; ++t) {
      int miens = 0, siens = 0;
      for (int k = 0; k < 32; ++k) {
        miens += ordi.plipropre[static_cast<size_t>(k)] == t + 1;
        siens += ordi.pliadverse[static_cast<size_t>(k)] == t + 1;
      }
      EXPECT_EQ(miens, 1) << "trick " << t + 1;
      EXPECT_EQ(siens, 1) << "trick " << t + 1;
      // Each side's view names the other as the leader of the tricks it led.
      EXPECT_EQ(((ordi.menesadverses >> t) & 1) != 0, !ordimene[static_cast<size_t>(t)]);
      EXPECT_EQ(((joueur.menesadverses >> t) & 1) != 0, ordimene[static_cast<size_t>(t)] != 0);
      ++lus;
    }
    EXPECT_EQ(ordi.menesadverses >> jeu.nbplis, 0);
  };
  ASSERT_TRUE(partie.joue(erreurs)) << erreurs.str();
  EXPECT_GT(lus, 200);
}

TEST(ExpertDecision, AViewNoWorldFitsFallsBackToConfirme) {
  // The computer's ace of hearts is also in the player's tricks: a corrupt
  // state. The Expert finds no world and Confirmé's card is played.
  auto joue = [](int niveau) {
    Position pos({"1C", "2C", "2P", "3P", "8H"}, {"1H", "4C", "5C", "6P", "7P"}, "3T", 13);
    pos.jeu.plisjoueur[0] = C("8H");
    pos.jeu.plisjoueur[1] = C("7H");
    pos.jeu.nbcartesjoueur = 2;
    retourne(pos.jeu);
    pos.jeu.niveau = static_cast<int16_t>(niveau);
    EXPECT_EQ(expert::decide(expert::vuede(pos.jeu, 1), 1).slot, -1);
    tourordi(pos.jeu);
    return pos.jeu.pliordi;
  };
  const Carte confirme = joue(3);
  EXPECT_FALSE(confirme.vide());
  EXPECT_EQ(joue(4), confirme);
}

TEST(ExpertConseil, OnlyWhenThePlayerIsToPlay) {
  Position pos({"1C", "2C", "2P", "3P", "8H"}, {"1H", "4C", "5C", "6P", "7P"}, "3T", 11);
  pos.jeu.ordicommence = 0;
  pos.jeu.tourjoueur = -1;
  EXPECT_TRUE(conseilpossible(pos.jeu));
  pos.jeu.tourjoueur = 0;  // the computer thinks, or the seven pause runs
  EXPECT_FALSE(conseilpossible(pos.jeu));
  pos.jeu.tourjoueur = -1;
  pos.jeu.ordicommence = -1;  // the computer leads and has not played yet
  EXPECT_FALSE(conseilpossible(pos.jeu));
  pos.jeu.ordiajoue = true;
  EXPECT_TRUE(conseilpossible(pos.jeu));
}

}  // namespace
}  // namespace tarvine::test
