/*
 * Replays a recorded deal to gather the player's decisions, then has the Expert judge them one at
 * a time. decisionsde collects the view, the card played and the points announced through the
 * replay's callbacks; jugedecision turns one such record into points lost, chances and a reason,
 * which raisonentre picks. revoit runs the two in that order and judges nothing when the replay is
 * refused. raisonerreur and texterefus use enum values as indexes into the text tables, so the
 * tables must keep the enums' order.
 */
#include "review/revue.h"

#include <algorithm>
#include <cmath>

#include "expert/cartes_bits.h"
#include "expert/position.h"
#include "expert/vue.h"
#include "review/rejeu.h"

namespace tarvine {

namespace {

std::string remplace(std::string s, const std::string& par) {
  const size_t i = s.find("%1");
  if (i != std::string::npos) s.replace(i, 2, par);
  return s;
}

}  // namespace

expert::Raison raisonentre(const expert::Vue& v, const Carte& preferee, expert::Raison pourpreferee,
                           const Carte& jouee, expert::Raison pourjouee) {
  using expert::Raison;
  const int p = expert::code(preferee), j = expert::code(jouee);
  if (p < 0 || j < 0) return Raison::Aucune;
  const int atout = indexcouleur(v.talon.couleur);
  auto prend = [&](int k) {
    // The adverse card is passed as the one led, so a result of 1 means k takes the trick.
    return !v.mene && v.tableadverse >= 0 && expert::gagnantpli(0, v.tableadverse, k, atout) == 1;
  };
  auto datout = [&](int k) { return expert::couleur(k) == atout; };
  const int pp = expert::points(p), pj = expert::points(j);
  auto distingue = [&](Raison r) {
    switch (r) {
      case Raison::PrendDix:
      case Raison::PrendAs:
      case Raison::Coupe:
      case Raison::Prend:
        // Looks at the card played only; the fallback below therefore checks prend(p) before it
        // asks this.
        return !prend(j);
      case Raison::GardeAtout:
        return datout(j) && !datout(p);
      case Raison::Defausse:
        // With neither card taking, a preferred card worth 0 against a played one worth 10 passes
        // on pj > pp.
        return !prend(p) && (prend(j) || pj > pp);
      case Raison::Atout:
        return datout(p) && !datout(j);
      case Raison::EntamePetit:
        return pj > pp;
      case Raison::Forte:
        return pp >= 10 && pj < 10;
      case Raison::Maitresse:
      case Raison::Annonce:
        return pourjouee != r;
      default:
        return false;
    }
  };
  if (distingue(pourpreferee)) return pourpreferee;
  // What else sets the preferred card apart: it takes the trick, it keeps
  // the trumps, it throws or leads less.
  if (prend(p) && distingue(Raison::Prend)) {
    const int t = v.tableadverse;
    // Tested before the trump case: a ten taken with a trump gives PrendDix, not Coupe.
    if (expert::rang(t) == 7) return Raison::PrendDix;
    if (expert::rang(t) == 8) return Raison::PrendAs;
    return datout(p) && !datout(t) ? Raison::Coupe : Raison::Prend;
  }
  if (distingue(Raison::GardeAtout)) return Raison::GardeAtout;
  const Raison petite = v.mene ? Raison::EntamePetit : Raison::Defausse;
  if (distingue(petite)) return petite;
  return Raison::Aucune;
}

Verdict decisionsde(const Deroulement& d, std::vector<DecisionAJuger>& r,
                    const std::function<bool()>& arret) {
  r.clear();
  Rejeu rejeu(d);
  bool vueprise = false;
  DecisionAJuger courante;
  rejeu.arret = arret;
  rejeu.avantacte = [&](const Jeu& jeu, const Evenement& e) {
    // The view the player decided from: the first moment of the turn when
    // a card could be played, before the exchange and announcements of it.
    if (!vueprise && Rejeu::joueurajouer(jeu)) {
      // A fresh record, so points announced in the previous turn don't carry over.
      courante = DecisionAJuger{};
      courante.vue = expert::vuede(jeu, 0);
      vueprise = true;
    }
    if (e.sorte == Evenement::Annonce && vueprise) courante.annoncees += e.points;
    if (e.sorte == Evenement::Joue) {
      courante.jouee = e.carte;
      courante.pli = e.n;
      // Pushed before the card is made again; if the replay then fails, r still holds the
      // decisions gathered so far.
      r.push_back(courante);
      vueprise = false;
    }
  };
  return rejeu.joue();
}

DecisionRevue jugedecision(const DecisionAJuger& a, uint64_t graine) {
  DecisionRevue d;
  d.pli = a.pli;
  d.jouee = d.preferee = a.jouee;
  const std::vector<expert::Jugement> j = expert::juge(a.vue, graine);
  if (j.empty()) return d;
  const expert::Jugement& meilleur = j.front();
  d.preferee = meilleur.carte;
  d.chancepreferee = meilleur.chance;
  d.raison = meilleur.raison;
  const auto it = std::find_if(j.begin(), j.end(),
                               [&](const expert::Jugement& x) { return x.carte == a.jouee; });
  // The card played is not among the Expert's when it would have exchanged
  // the trump seven first and the player did not: judged as the seven.
  if (it == j.end()) {
    // perdus stays 0, so erreur() is false and no reason is shown.
    d.chancejouee = d.chancepreferee;
    d.preferee = a.jouee;
    return d;
  }
  double valeur = it->points;
  d.chancejouee = it->chance;
  // The search announces what the card completes; the player may not have.
  const expert::Vue& v = a.vue;
  uint32_t main = 0;
  for (const Carte& c : v.main) main |= expert::bit(expert::code(c));
  const int k = expert::code(a.jouee);
  const int atout = indexcouleur(v.talon.couleur);
  int cle = -1;
  const int due = expert::annonceavec(main, k, atout, v.annonces[0], cle);
  if (due > a.annoncees) {
    // With 40 due and 20 announced, the card is worth 20 less than the search found.
    valeur -= due - a.annoncees;
    if (cle == 4) {
      d.nonannoncee = 3;
    } else {
      // Keys from 5 up are folded back to a suit index: 7 gives suit 2, as does 2 itself.
      const int s = cle >= 5 ? cle - 5 : cle;
      auto tient = [&](int rang) { return (main >> (s * 8 + rang - 1)) & 1u; };
      // main was built before the card left the hand, so the card played counts here too.
      d.nonannoncee = tient(4) && tient(8) ? 2 : tient(4) ? 1 : 0;
      d.couleur = COULEURS[static_cast<size_t>(s)];
      d.datout = s == atout;
    }
  }
  if (it == j.begin() && due <= a.annoncees) {
    d.preferee = a.jouee;
    return d;
  }
  // The best card can lose points as well: at 35 points with 20 due and none announced, valeur is
  // 15 and perdus 20. A gap under half a point rounds to 0.
  d.perdus = std::max(0, static_cast<int>(std::lround(meilleur.points - valeur)));
  if (d.perdus == 0) d.preferee = a.jouee;
  d.raison = raisonentre(v, d.preferee, meilleur.raison, a.jouee, it->raison);
  return d;
}

Revue revoit(const Deroulement& d, const std::function<void(const DecisionRevue&)>& chaque,
             const std::function<bool()>& arret) {
  Revue r;
  std::vector<DecisionAJuger> aj;
  r.verdict = decisionsde(d, aj, arret);
  if (!r.verdict) return r;
  for (const DecisionAJuger& a : aj) {
    if (arret && arret()) {
      // The decisions judged so far and their totals stay in r.
      r.verdict = {Refus::Interrompu};
      return r;
    }
    const DecisionRevue x = jugedecision(a);
    r.decisions.push_back(x);
    // Small losses count here but not as mistakes: losses of 4 and 12 give perdus 16 and erreurs
    // 1.
    r.perdus += x.perdus;
    if (x.erreur()) ++r.erreurs;
    if (chaque) chaque(x);
  }
  return r;
}

std::string raisonerreur(const TextesRevue& t, const std::array<std::string, 5>& couleurs,
                         const DecisionRevue& d) {
  if (!d.erreur()) return {};
  // A missed announcement takes precedence over the reason about the cards.
  if (d.nonannoncee >= 0) {
    const int s = indexcouleur(d.couleur);
    std::string de;
    // The suit names start at index 1 of couleurs: suit 2 reads couleurs[3]. Without a suit, de
    // stays empty and %1 simply disappears.
    if (s >= 0) de = d.datout ? t.datout : t.de + couleurs[static_cast<size_t>(s) + 1];
    return remplace(t.annonces[static_cast<size_t>(d.nonannoncee)], de);
  }
  const auto i = static_cast<size_t>(d.raison);
  return i < t.raisons.size() ? t.raisons[i] : std::string();
}

std::string texterefus(const TextesRevue& t, const Verdict& v) {
  const auto i = static_cast<size_t>(v.refus);
  if (i == 0 || i >= t.refus.size()) return {};
  return remplace(t.refus[i], std::to_string(v.pli));
}

}  // namespace tarvine
