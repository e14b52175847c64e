#include "expert/expert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/hasard_rapide.h"
#include "expert/cartes_bits.h"
#include "expert/cotes.h"
#include "expert/inference.h"
#include "expert/jeu_adverse.h"
#include "expert/modele_adverse.h"
#include "expert/mondes.h"
#include "expert/position.h"
#include "expert/recherche.h"
#include "expert/reseau.h"
#include "expert/sequentiel.h"

namespace tarvine::expert {

namespace {

int slotde(const Vue& v, int k) {
  for (int i = 0; i < 5; ++i)
    if (!v.main[i].vide() && code(v.main[i]) == k) return i;
  return -1;
}

uint32_t mainde(const Vue& v) {
  uint32_t m = 0;
  for (const Carte& c : v.main) m |= bit(code(c));
  return m;
}

bool sur(uint32_t adverse, int k, int atout, bool mene, int table) {
  const int s = couleur(k);
  const uint32_t dessus = masquecouleur(s) & ~((bit(k) << 1) - 1);
  if (adverse & dessus) return false;
  if (!mene) return gagnantpli(0, table, k, atout) == 1;
  if (s == atout) return true;
  return (adverse & masquecouleur(s)) || !(adverse & masquecouleur(atout));
}

// No higher card of k's suit is left to play, as far as the side can see:
// each one is in the tricks or in its own hand.
bool maitresse(const Vue& v, int k) {
  const uint32_t dessus = masquecouleur(couleur(k)) & ~((bit(k) << 1) - 1);
  return (dessus & ~(v.joues | mainde(v))) == 0;
}

Raison raisonde(const Vue& v, const Position& p, int k, int nlegaux) {
  if (nlegaux == 1) return Raison::Seule;
  const int atout = p.atout;
  const uint32_t main = p.main[v.camp];
  int cle;
  if (annonceavec(main, k, atout, p.annonces[v.camp], cle) > 0) return Raison::Annonce;
  const bool tientatout = (main & masquecouleur(atout) & ~bit(k)) != 0;
  if (!v.mene) {
    const int t = v.tableadverse;
    if (gagnantpli(0, t, k, atout) == 1) {
      if (rang(t) == 7) return Raison::PrendDix;
      if (rang(t) == 8) return Raison::PrendAs;
      if (couleur(k) == atout && couleur(t) != atout) return Raison::Coupe;
      return Raison::Prend;
    }
    if (tientatout && couleur(k) != atout) return Raison::GardeAtout;
    return Raison::Defausse;
  }
  if (p.piocheepuisee() && sur(p.main[1 - v.camp], k, atout, true, -1)) return Raison::Maitresse;
  if (couleur(k) == atout) return Raison::Atout;
  if (points(k) >= 10) return maitresse(v, k) ? Raison::Maitresse : Raison::Forte;
  if (tientatout) return Raison::GardeAtout;
  return Raison::EntamePetit;
}

// What the side does before choosing its card at the root: as in the search,
// unless it holds the trump seven and may not offer it now (the player, with
// the "Au Sept !" option, answering the computer's lead of the eleventh
// trick: the pause was the last chance). A tarvine needs no seven.
void avantdejouerracine(const Vue& v, Position& p) {
  const bool bloque = v.camp == 0 && v.ausept && !v.mene && v.indexpioche >= 31;
  if (bloque && (p.main[v.camp] & bit(p.atout * 8))) return;
  avantdejouer(p);
}

}  // namespace

std::vector<std::vector<int>> annoncesavec(const Vue& v, int slot) {
  std::vector<std::vector<int>> r;
  if (slot < 0 || slot > 4 || v.main[slot].vide()) return r;
  const int k = code(v.main[slot]);
  int cle;
  const int atout = indexcouleur(v.talon.couleur);
  if (annonceavec(mainde(v), k, atout, v.annonces[v.camp], cle) == 0) return r;
  if (cle == 4 || cle >= 5) r.push_back({0, 1, 2, 3, 4});
  if (cle == 4) return r;
  // The combination of the card's suit: queen and king, then the jack, then the ace.
  const int s = couleur(k);
  std::vector<int> cartes;
  for (int rg : {5, 6, 4, 8}) {
    const int i = slotde(v, s * 8 + rg - 1);
    if (i < 0) break;
    cartes.push_back(i);
  }
  r.push_back(cartes);
  return r;
}

Raison raisonpour(const Vue& v, int slot) {
  Inconnues in;
  if (slot < 0 || slot > 4 || v.main[slot].vide() || !inconnues(v, in)) return Raison::Aucune;
  HasardRapide h(grainepour(v, 0));
  Position p = tiremonde(v, in, h);
  avantdejouerracine(v, p);
  return raisonde(v, p, code(v.main[slot]), nombre(coupslegaux(p)));
}

uint64_t grainepour(const Vue& v, uint64_t graine) {
  uint64_t h = graine ^ 0x243f6a8885a308d3ULL;
  auto ajoute = [&h](uint64_t x) { h ^= x + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  ajoute(mainde(v));
  ajoute(v.joues);
  ajoute(static_cast<uint64_t>(v.tableadverse + 1));
  ajoute(static_cast<uint64_t>(v.indexpioche) << 8 | static_cast<uint64_t>(v.camp));
  ajoute(static_cast<uint64_t>(v.nbplis));
  return h;
}

namespace {

// How likely the opponent's lead is in world p: each card it held then,
// led and answered as the search plays one trick, against the one it led.
double lecturemenee(const Vue& v, const Position& p, Recherche& recherche, int lecture) {
  const int adv = 1 - v.camp;
  Position avant = p;
  avant.main[adv] |= bit(p.table);
  avant.table = -1;
  avant.meneur = static_cast<int8_t>(adv);
  avantdejouer(avant);
  const int signe = adv == 1 ? 1 : -1;
  int meilleure = -30000, jouee = -30000;
  for (uint32_t m = avant.main[adv]; m; m &= m - 1) {
    const int c = premier(m);
    Position q = avant;
    const int g = joue(q, c) * ECHELLE;
    const int valeur = signe * (g + recherche.valeur(q, 1, -30000, 30000));
    meilleure = std::max(meilleure, valeur);
    if (c == p.table) jouee = valeur;
  }
  // The lead not in the hand (the exchange of the seven took it): no reading.
  if (jouee == -30000) return 1.0;
  return std::exp(-static_cast<double>(meilleure - jouee) / (lecture * ECHELLE));
}

// How likely it is that the opponent holds the trump seven in world p while
// the turned-up card still lies on the table: it would have taken that card
// at its last turn, unless it kept it (garde, %) or drew the seven since.
double septgarde(const Vue& v, const Inconnues& in, const Position& p, int garde) {
  if (garde >= 100 || v.septechange || !talonsurtable(v.indexpioche)) return 1.0;
  const int sept = p.atout * 8;
  // Shown, the seven is held whatever the opponent did with it.
  if (code(v.talon) == sept || (v.connuesadverses & bit(sept))) return 1.0;
  if (!(p.main[1 - v.camp] & bit(sept))) return 1.0;
  const double g = garde / 100.0;
  // Leading the trick, the opponent has had a turn since its last draw.
  if (!v.mene) return g;
  // The side leads: no turn yet in the deal, or the seven is the card the
  // opponent drew after the last trick (one of its hand's).
  if (v.nbplis == 0) return 1.0;
  const double fraiche = 1.0 / std::max(1, in.mainadverse);
  return fraiche + (1 - fraiche) * g;
}

// Every card the side may play, weighed over the sampled worlds.
struct Evaluation {
  int n = 0;  // cards it may play (0: none, or no world fits the view)
  std::array<int, 10> coups{};
  std::array<double, 10> somme{};   // the weighed value of each, for the side
  std::array<double, 10> gagnes{};  // the weight of the worlds where it wins the deal
  double poids = 0;                 // the weight of all the worlds searched
  Position modele, racine;
  int nlegaux = 0;
  long noeuds = 0;
};

int meilleurde(const Evaluation& e);

// cherche false: the cards only, no search when there is one.
Evaluation evalue(const Vue& v, uint64_t graine, const Reglages& r, bool toujours) {
  Evaluation e;
  Inconnues in;
  if (!inconnues(v, in)) return e;

  HasardRapide h(grainepour(v, graine));
  // Once the stock is used up every card not seen is in the opponent's hand;
  // late in the stock few worlds are left, and each is weighed.
  const bool connu = !talonsurtable(v.indexpioche);
  const bool tous = !connu && nombremondes(in, r.mondesexacts + 1L) <= r.mondesexacts;
  std::vector<Position> mondes;
  if (tous) mondes = touslesmondes(v, in);
  const int tirages = (cartesfacebas(v.indexpioche) + (talonsurtable(v.indexpioche) ? 1 : 0)) / 2;
  const bool finale = connu || tirages <= r.tiragesfinaux;
  // In batches, the sample goes on up to a cap while the best card is unclear.
  const bool parlots = r.lot > 0 && !connu && !tous && r.candidats <= 1;
  const int nmondes = connu     ? 1
                      : tous    ? static_cast<int>(mondes.size())
                      : parlots ? std::max(1, finale ? r.plafondfinal : r.plafond)
                                : std::max(1, finale ? r.mondesfinaux : r.mondes);

  const std::array<double, 32> cotes = rapports(v, in, r.cotes ? r.force : 0);
  auto tire = [&] { return r.cotes == 1 ? tiremondecote(v, in, cotes, h) : tiremonde(v, in, h); };
  // The moves at the root do not depend on the world: the side's own hand.
  e.modele = tous ? mondes[0] : tire();
  e.racine = e.modele;
  avantdejouerracine(v, e.racine);
  const uint32_t legaux = coupslegaux(e.racine);
  e.nlegaux = nombre(legaux);
  if (e.nlegaux == 0) return e;
  for (uint32_t m = legaux; m; m &= m - 1) e.coups[e.n++] = premier(m);
  if (e.n == 1 && !toujours) return e;

  // The opponent's past plays read: the worlds resampled by how well they
  // explain them, or each weighed so, from a generator of its own.
  const bool lire = r.candidats > 0 && !connu && !tous;
  const ModeleAdverse modele = modelede(r);
  HasardRapide lecteur(grainepour(v, graine) ^ 0x5bd1e995u);
  std::vector<MondePese> lus;
  if (lire && r.candidats > 1)
    lus = r.jeu ? mondesjeu(v, nmondes, r.candidats, r.plancherjeu / 100.0, r.plancherlu / 100.0,
                            r.histoiresjeu, h, tire)
                : mondeslus(v, nmondes, r.candidats, modele, h, tire);
  const int plis = finale ? JUSQUALAFIN : r.plis;
  auto recherche = std::make_unique<Recherche>();
  recherche->bonus = r.gain * ECHELLE;
  recherche->poids = r.poids;
  recherche->hasard = r.hasard;
  recherche->hasardfinal = r.hasardfinal;
  recherche->hasardfeuille = r.hasardfeuille;
  if (r.reseau) recherche->reseau = r.poidsreseau ? r.poidsreseau : &reseauajuste();
  recherche->etapes = r.etapes;
  const int signe = v.camp == 1 ? 1 : -1;
  const int depart = (v.points[1] - v.points[0]) * ECHELLE;
  // While the stock lasts the search stops on an estimate of the points:
  // what it means for winning the deal is added, the lead counted up to
  // about `ecart` points.
  auto utilite = [&](int valeur) {
    if (finale || r.enjeu == 0) return static_cast<double>(valeur);
    const double avance = static_cast<double>(depart + valeur) / (r.ecart * ECHELLE);
    return valeur + r.enjeu * ECHELLE * std::tanh(avance);
  };
  // The side's lead at the end of the deal, as far as the search tells:
  // searched to the end the value holds the bonus of the deal won.
  auto gagne = [&](int valeur) {
    const int total = depart + valeur;
    int avance = total;
    if (finale) avance = total - recherche->bonus > 0 ? 1 : total + recherche->bonus < 0 ? -1 : 0;
    return signe * avance > 0;
  };
  // How likely that lead is a deal won: sure searched to the end, else the
  // estimate is spread by what the draws to come may bring.
  const double etendue = r.incertitude * ECHELLE * std::sqrt(tirages / 11.0);
  auto chance = [&](int valeur) -> double {
    if (finale || etendue <= 0) return gagne(valeur) ? 1.0 : 0.0;
    return 0.5 * std::erfc(-signe * (depart + valeur) / (etendue * std::sqrt(2.0)));
  };
  Suivi suivi;
  bool tranche = false;
  std::vector<std::pair<Position, double>> gardes;  // for the finer search
  for (int w = 0; w < (lus.empty() ? nmondes : static_cast<int>(lus.size())); ++w) {
    Position p = !lus.empty() ? lus[static_cast<size_t>(w)].monde
                 : tous       ? mondes[static_cast<size_t>(w)]
                 : w == 0     ? e.modele
                              : tire();
    double poids =
        vraisemblance(v, p, r.oubli) * (lus.empty() ? 1 : lus[static_cast<size_t>(w)].poids);
    if (r.cotes == 2 || (r.cotes && tous)) poids *= poidscote(v, in, p, cotes);
    if (lire && r.candidats == 1) poids *= explication(v, p, modele, lecteur);
    if (poids <= 0) continue;
    recherche->nouveaumonde();
    if (r.lecture > 0 && !v.mene) poids *= lecturemenee(v, p, *recherche, r.lecture);
    poids *= septgarde(v, in, p, r.septgarde);
    e.poids += poids;
    avantdejouerracine(v, p);
    if (parlots && !finale && r.profond > 0 && w < r.profondmondes) gardes.emplace_back(p, poids);
    std::array<double, 10> valeurs{};
    uint32_t present = 0;
    for (int i = 0; i < e.n; ++i) {
      if (!(p.main[v.camp] & bit(e.coups[i]))) continue;
      const int valeur = recherche->apres(p, e.coups[i], plis, depart);
      valeurs[i] = signe * utilite(valeur);
      present |= 1u << i;
      e.somme[i] += poids * valeurs[i];
      e.gagnes[i] += poids * chance(valeur);
    }
    if (!parlots) continue;
    suivi.ajoute(e.n, poids, valeurs, present);
    tranche = (w + 1) % r.lot == 0 &&
              suivi.tranche(e.n, meilleurde(e), r.ecarts / 10.0, r.indifference * ECHELLE / 10.0);
    if (tranche) break;
  }
  if (!tranche && !gardes.empty()) {
    recherche->hasard = r.profond;
    departage(e.somme, e.n, e.poids, gardes,
              [&](const Position& p, int i) -> std::optional<double> {
                if (!(p.main[v.camp] & bit(e.coups[i]))) return std::nullopt;
                recherche->nouveaumonde();
                return signe * utilite(recherche->apres(p, e.coups[i], plis, depart));
              });
  }
  e.noeuds = recherche->noeuds;
  return e;
}

int meilleurde(const Evaluation& e) {
  int meilleur = 0;
  for (int i = 1; i < e.n; ++i)
    if (e.somme[i] > e.somme[meilleur]) meilleur = i;
  return meilleur;
}

}  // namespace

Decision decide(const Vue& v, uint64_t graine, const Reglages& r) {
  Decision d;
  const Evaluation e = evalue(v, graine, r, false);
  if (e.n == 0) return d;
  const int k = e.coups[meilleurde(e)];
  d.slot = slotde(v, k);
  // A card taken with the seven is not in the view's slots yet: the
  // seven's slot then holds it after the exchange.
  if (d.slot < 0) d.slot = slotde(v, e.modele.atout * 8);
  d.raison = raisonde(v, e.racine, k, e.nlegaux);
  d.noeuds = e.noeuds;
  return d;
}

std::vector<Jugement> juge(const Vue& v, uint64_t graine, const Reglages& r) {
  std::vector<Jugement> j;
  const Evaluation e = evalue(v, graine, r, true);
  const double poids = e.poids > 0 ? e.poids : 1;
  for (int i = 0; i < e.n; ++i) {
    Jugement x;
    x.carte = carte(e.coups[i]);
    x.points = e.somme[i] / poids / ECHELLE;
    x.chance = e.gagnes[i] / poids;
    x.raison = raisonde(v, e.racine, e.coups[i], e.nlegaux);
    j.push_back(x);
  }
  // The best first.
  std::stable_sort(j.begin(), j.end(),
                   [](const Jugement& a, const Jugement& b) { return a.points > b.points; });
  return j;
}

}  // namespace tarvine::expert
