// tarvine-sim duel: each pack played twice between two computer players,
// the second time with the hands and the first lead swapped.

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commandes.h"
#include "engine/donne.h"
#include "expert/cartes_bits.h"
#include "expert/cotes.h"
#include "expert/etapes.h"
#include "expert/expert.h"
#include "expert/recherche.h"
#include "expert/reseau.h"
#include "expert/v1/expert.h"
#include "json.h"
#include "partie_sim.h"
#include "voyant.h"

namespace tarvine::sim {

namespace fs = std::filesystem;

namespace {

// The first four kinds are decided by slotde. Niveau makes slotde return -1 and serves only to
// bring a level, which duel passes to the game as op.level.
enum class Sorte { Expert, Expert1, Voyant, Devin, Niveau };

struct Joueur {
  Sorte sorte = Sorte::Niveau;
  int niveau = 4;  // the game's level on the computer's side
};

// Fills j only when the name is known; on false, j keeps what it held.
bool joueurde(const std::string& nom, Joueur& j) {
  if (nom == "expert")
    j = {Sorte::Expert, 4};
  else if (nom == "expert1")
    j = {Sorte::Expert1, 4};
  else if (nom == "voyant")
    j = {Sorte::Voyant, 4};
  else if (nom == "devin")
    j = {Sorte::Devin, 4};
  else if (nom == "confirme")
    j = {Sorte::Niveau, 3};
  else if (nom == "amateur")
    j = {Sorte::Niveau, 2};
  else if (nom == "debutant")
    j = {Sorte::Niveau, 1};
  else
    return false;
  return true;
}

// Settings of the new Expert to try, from TARVINE_EXPERT
// ("mondes=40,plis=1,tiragesfinaux=2,mondesexacts=0,gain=50,enjeu=0,ecart=40").
expert::Reglages reglagesessai() {
  expert::Reglages r;
  // TARVINE_POIDS=FILE: the weights of the evaluation, as many numbers as traits.
  if (const char* f = std::getenv("TARVINE_POIDS")) {
    // The settings keep bare pointers to the weights, the network and the stages, so all three are
    // static to outlive this call. A file with too few numbers leaves the remaining weights at 0.
    static expert::Traits poids{};
    std::ifstream in(f);
    for (double& x : poids) in >> x;
    r.poids = poids.data();
  }
  // TARVINE_RESEAU=FILE: the network's weights (expert::lisreseau).
  if (const char* f = std::getenv("TARVINE_RESEAU")) {
    static expert::Reseau reseau;
    // The pointer is set only when the file was read, so a failed read leaves the default in r.
    // The stages below follow the same rule.
    if (expert::lisreseau(f, reseau)) r.poidsreseau = &reseau;
  }
  // TARVINE_ETAPES=FILE: the traits weighed by the stage of the stock (expert::lisetapes).
  if (const char* f = std::getenv("TARVINE_ETAPES")) {
    static expert::Etapes etapes;
    if (expert::lisetapes(f, etapes)) r.etapes = &etapes;
  }
  const char* e = std::getenv("TARVINE_EXPERT");
  if (!e) return r;
  std::string s = e;
  size_t i = 0;
  // Items are cut at commas and then at the first '='. In "mondes=40,plis,gain=50", "plis" has no
  // '=' and is skipped, and an unknown name is skipped as well. When a name comes twice the last
  // one wins, and atoi turns a value that is not a number into 0.
  while (i < s.size()) {
    size_t j = s.find(',', i);
    if (j == std::string::npos) j = s.size();
    const std::string item = s.substr(i, j - i);
    const size_t eg = item.find('=');
    if (eg != std::string::npos) {
      const std::string nom = item.substr(0, eg);
      const int v = std::atoi(item.c_str() + eg + 1);
      if (nom == "mondes") r.mondes = v;
      if (nom == "plis") r.plis = v;
      if (nom == "tiragesfinaux") r.tiragesfinaux = v;
      if (nom == "mondesexacts") r.mondesexacts = v;
      if (nom == "gain") r.gain = v;
      if (nom == "enjeu") r.enjeu = v;
      if (nom == "ecart") r.ecart = v;
      if (nom == "oubli") r.oubli = v;
      if (nom == "mondesfinaux") r.mondesfinaux = v;
      if (nom == "lecture") r.lecture = v;
      if (nom == "septgarde") r.septgarde = v;
      // The search's settings.
      if (nom == "hasard") r.hasard = v;
      if (nom == "hasardfinal") r.hasardfinal = v;
      if (nom == "hasardfeuille") r.hasardfeuille = v;
      if (nom == "cotes") r.cotes = v;
      if (nom == "force") r.force = v;
      // Reading the opponent's past plays.
      if (nom == "candidats") r.candidats = v;
      if (nom == "temperature") r.temperature = v;
      if (nom == "plancher") r.plancher = v;
      if (nom == "coutatout") r.coutatout = v;
      if (nom == "coutatoutmene") r.coutatoutmene = v;
      if (nom == "risque") r.risque = v;
      if (nom == "mariage") r.mariage = v;
      if (nom == "histoires") r.histoires = v;
      if (nom == "courant") r.courant = v;
      if (nom == "jeu") r.jeu = v;
      if (nom == "plancherjeu") r.plancherjeu = v;
      if (nom == "histoiresjeu") r.histoiresjeu = v;
      if (nom == "plancherlu") r.plancherlu = v;
      if (nom == "reseau") r.reseau = v;
      if (nom == "lot") r.lot = v;
      if (nom == "plafond") r.plafond = v;
      if (nom == "plafondfinal") r.plafondfinal = v;
      if (nom == "ecarts") r.ecarts = v;
      if (nom == "indifference") r.indifference = v;
      if (nom == "profond") r.profond = v;
      if (nom == "profondmondes") r.profondmondes = v;
    }
    // For the last item j is s.size(), so i ends one past the end and the loop stops.
    i = j + 1;
  }
  return r;
}

// With TARVINE_TRAITS=FILE, the traits of each position where a side leads
// while the stock lasts, and the points the deal then brought each side:
// what the evaluation of the new Expert is weighed on.
struct Echantillons {
  std::ofstream out;
  std::vector<std::pair<expert::Traits, long>> donne;  // traits, camp 1's lead then
  // The trick last sampled, so that one trick gives one sample even if the leader is asked again.
  // The value -1 means nothing has been sampled in this deal yet.
  int nbplis = -1;
  // With TARVINE_POSITIONS=FILE, the positions themselves (expert/reseau.h).
  std::ofstream positions;
  // Runs parallel to donne: echantillonne pushes to both together, and JournalDuel::fin reads them
  // with one index.
  std::vector<expert::Position> vues;
};
// Null unless duel was asked for samples. It points to an object that duel owns, so duel must set
// it back to null before returning; cotes and lecture below follow the same rule.
Echantillons* echantillons = nullptr;

// Takes a sample when camp leads, the stock is still on the table and this trick has none yet. The
// outcome is unknown at this point, so the sample waits in memory until JournalDuel::fin can write
// it with the final points.
void echantillonne(const Jeu& jeu, int camp) {
  const expert::Vue v = expert::vuede(jeu, camp);
  if (!v.mene || !expert::talonsurtable(v.indexpioche) || v.nbplis == echantillons->nbplis) return;
  echantillons->nbplis = v.nbplis;
  // mondevrai gives the older Expert's position type, while traits wants the new one's, hence the
  // copy field by field. A field added to expert::Position has to be copied here too.
  const expert1::Position q = mondevrai(jeu, camp);
  expert::Position p;
  p.main = q.main;
  p.pioche = q.pioche;
  p.ip = q.ip;
  p.np = q.np;
  p.atout = q.atout;
  p.meneur = q.meneur;
  p.table = q.table;
  p.nbplis = q.nbplis;
  p.annonces = q.annonces;
  // The lead is stored from camp 1's side whichever camp is leading, and fin subtracts it from a
  // final lead counted the same way.
  echantillons->donne.emplace_back(expert::traits(p), jeu.pointsordi - jeu.pointsjoueur);
  echantillons->vues.push_back(p);
}

// With TARVINE_COTES=FILE, at each decision of the new Expert while the
// stock lasts, one line per card it cannot place: 1 when the opponent holds
// it, else 0, then its traits (expert::indices), for scripts/cotes-ajuste.
std::ofstream* cotes = nullptr;

void notecotes(const Jeu& jeu, int camp) {
  const expert::Vue v = expert::vuede(jeu, camp);
  expert::Inconnues in;
  if (!expert::talonsurtable(v.indexpioche) || !expert::inconnues(v, in) || in.dansmainadverse == 0)
    return;
  const uint32_t vraie = mondevrai(jeu, camp).main[1 - v.camp];
  // Each turn clears the lowest set bit of the mask: 10100 becomes 10000, then 0, which ends the
  // loop. One line is written per card.
  for (uint32_t m = in.cartes; m; m &= m - 1) {
    const int k = expert::premier(m);
    *cotes << ((vraie >> k) & 1u);
    for (double x : expert::indices(v, in, k)) *cotes << " " << x;
    *cotes << "\n";
  }
}

// With TARVINE_LECTURE=FILE, each view of the new Expert while the stock
// lasts and the opponent's true hand, raw, for fitting a reading of its play.
std::ofstream* lecture = nullptr;

void notelecture(const Jeu& jeu, int camp, int slot) {
  const expert::Vue v = expert::vuede(jeu, camp);
  expert::Inconnues in;
  if (!expert::talonsurtable(v.indexpioche) || !expert::inconnues(v, in) || in.dansmainadverse == 0)
    return;
  const uint32_t vraie = mondevrai(jeu, camp).main[1 - v.camp];
  // A record is the raw bytes of Vue, then the 32-bit hand, then an int, with no header or
  // separator. Any change to the layout of Vue changes the record size, so a program reading these
  // files must be built with the same layout.
  lecture->write(reinterpret_cast<const char*>(&v), sizeof v);
  lecture->write(reinterpret_cast<const char*>(&vraie), sizeof vraie);
  // The code of the card chosen, or -1 when there is no slot or the slot is empty.
  const int jouee = slot >= 0 && !v.main[slot].vide() ? expert::code(v.main[slot]) : -1;
  lecture->write(reinterpret_cast<const char*>(&jouee), sizeof jouee);
}

// Chooses the slot for one side, and writes the requested samples on the way. The sampling reads
// the true hands through mondevrai, but an Expert's choice is made from v alone.
int slotde(const Jeu& jeu, Sorte s, int camp) {
  // Built on the first call and kept for the whole run, so the environment and the weight files
  // are read once and both sides share the same settings.
  static const expert::Reglages essai = reglagesessai();
  if (echantillons) echantillonne(jeu, camp);
  const expert::Vue v = expert::vuede(jeu, camp);
  switch (s) {
    case Sorte::Expert: {
      if (cotes) notecotes(jeu, camp);
      const int slot = expert::decide(v, jeu.graineexpert, essai).slot;
      // Has to follow decide, because the record includes the card chosen.
      if (lecture) notelecture(jeu, camp, slot);
      return slot;
    }
    case Sorte::Expert1:
      return expert1::decide(v, jeu.graineexpert).slot;
    case Sorte::Voyant:
      return expert1::decidemonde(v, mondevrai(jeu, camp)).slot;
    case Sorte::Devin: {
      // The new Expert shown the opponent's hand, not the order of the stock.
      expert::Vue w = v;
      const expert1::Position p = mondevrai(jeu, camp);
      // Set on the copy w, so v stays as the game gave it. This is the one difference from the
      // Expert case, apart from the samples.
      w.connuesadverses = p.main[1 - w.camp];
      return expert::decide(w, jeu.graineexpert, essai).slot;
    }
    case Sorte::Niveau:
      break;
  }
  return -1;
}

struct Quantiles {
  double p50 = 0, p95 = 0, max = 0;
};

// Takes the times by value because it sorts them. With no times at all, the three figures stay 0.
Quantiles quantiles(std::vector<double> d) {
  Quantiles q;
  if (d.empty()) return q;
  std::sort(d.begin(), d.end());
  auto rang = [&d](double x) {
    // Picks the nearest rank without interpolating. With 100 times, p95 is 0.95 * 99 + 0.5 =
    // 94.55, so index 94; with 4 times, p50 is 0.5 * 3 + 0.5 = 2, so index 2.
    const auto i = static_cast<size_t>(x * static_cast<double>(d.size() - 1) + 0.5);
    return d[std::min(i, d.size() - 1)];
  };
  q.p50 = rang(0.5);
  q.p95 = rang(0.95);
  q.max = d.back();
  return q;
}

std::string ms(const Quantiles& q) {
  return "{\"p50\":" + std::to_string(q.p50) + ",\"p95\":" + std::to_string(q.p95) +
         ",\"max\":" + std::to_string(q.max) + "}";
}

// Writes four decimals: 0.5 becomes 0.5000.
std::string nombre3(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.4f", x);
  return b;
}

// The points of one deal: a for the player's side, b for the computer's, whichever side led.
struct Donne {
  long a = 0, b = 0;
};

// Each deal's points, read as the deal ends.
class JournalDuel : public Journal {
 public:
  explicit JournalDuel(const Jeu& jeu) : jeu_(jeu) {}
  void fin() override {
    // Pushed even when no samples are wanted, since duel builds its pairs from this list in
    // playing order.
    donnes.push_back({jeu_.pointsjoueur, jeu_.pointsordi});
    if (!echantillons) return;
    const long fin = jeu_.pointsordi - jeu_.pointsjoueur;
    for (size_t i = 0; i < echantillons->donne.size(); ++i) {
      const auto& [x, avant] = echantillons->donne[i];
      // The first number is what the lead still gained after the sample, the second the sign of
      // the final lead. With camp 1 ahead by 20 at the sample and by 50 at the end, the line
      // starts "30 1"; a drawn deal gives 0 as its second number.
      echantillons->out << fin - avant << " " << (fin > 0) - (fin < 0);
      for (double t : x) echantillons->out << " " << t;
      echantillons->out << "\n";
      if (echantillons->positions.is_open())
        echantillons->positions << fin - avant << " " << (fin > 0) - (fin < 0) << " "
                                << expert::ecritposition(echantillons->vues[i]) << "\n";
    }
    echantillons->donne.clear();
    echantillons->vues.clear();
    // Without this, a trick of the next deal with the same number as the last one sampled would be
    // passed over.
    echantillons->nbplis = -1;
  }
  std::vector<Donne> donnes;

 private:
  const Jeu& jeu_;
};

}  // namespace

// Arguments are checked before anything is created on disk, and a bad one returns 2. Trouble with
// the directory or the run returns 1.
int duel(const OptionsDuel& o, std::ostream& out, std::ostream& err) {
  Joueur a, b;
  if (!joueurde(o.a, a) || !joueurde(o.b, b)) {
    // Asks again about a to find which name to report; if both are unknown, a is the one named.
    err << "tarvine-sim: unknown player " << (joueurde(o.a, a) ? o.b : o.a)
        << " (expert, expert1, voyant, devin; --b also confirme, amateur, debutant)\n";
    return 2;
  }
  if (o.pairs < 1 || o.pairs > 1000000) {
    err << "tarvine-sim: --pairs expects a number from 1 to 1000000\n";
    return 2;
  }
  // Player a sits on the player's side, where a move has to come from slotde, and slotde has none
  // to give for Niveau.
  if (a.sorte == Sorte::Niveau) {
    err << "tarvine-sim: " << o.a
        << " plays only the computer's side: --a expects expert, expert1, voyant or devin\n";
    return 2;
  }

  std::error_code ec;
  // Kept so that the working directory can be put back before the temporary one is removed.
  const fs::path avant = fs::current_path(ec);
  std::string modele = (fs::temp_directory_path(ec) / "tarvine-sim-XXXXXX").string();
  if (!mkdtemp(modele.data())) {
    err << "tarvine-sim: cannot make a temporary directory\n";
    return 1;
  }
  const fs::path dossier = modele;
  fs::current_path(dossier, ec);
  if (ec) {
    err << "tarvine-sim: cannot work in " << dossier << ": " << ec.message() << "\n";
    return 1;
  }

  OptionsPlay op;
  op.seed = o.seed;
  // Each pair is two deals, the second replaying the first one's pack.
  op.deals = 2 * o.pairs;
  op.level = b.niveau;
  op.expert = true;  // the player's side is always one of the Experts
  op.trace = o.trace;

  std::unique_ptr<Echantillons> traits;
  if (const char* f = std::getenv("TARVINE_TRAITS")) {
    traits = std::make_unique<Echantillons>();
    traits->out.open(f);
    echantillons = traits.get();
  }
  if (const char* f = std::getenv("TARVINE_POSITIONS")) {
    // When only TARVINE_POSITIONS is set, out is never opened and the trait lines written to it
    // are dropped.
    if (!traits) traits = std::make_unique<Echantillons>();
    traits->positions.open(f);
    echantillons = traits.get();
  }
  std::ofstream fichiercotes;
  if (const char* f = std::getenv("TARVINE_COTES")) {
    fichiercotes.open(f);
    cotes = &fichiercotes;
  }
  std::ofstream fichierlecture;
  if (const char* f = std::getenv("TARVINE_LECTURE")) {
    fichierlecture.open(f, std::ios::binary);
    lecture = &fichierlecture;
  }
  // Index 0 is a and index 1 is b, here and in points; gagnees adds the draws at index 2.
  std::vector<double> duree[2];
  long gagnees[3] = {0, 0, 0};  // a, b, draws
  long points[2] = {0, 0};
  bool ok;
  long paires = 0;
  {
    // Lives only inside this block, so it is destroyed before the working directory is restored
    // and the temporary one removed.
    PartieSim partie(op, out);
    Jeu& jeu = partie.jeu();
    // The Experts are timed on the thread's processor clock, one side each.
    jeu.autreexpert = [&](const Jeu& j, int camp) {
      const Sorte s = camp == 0 ? a.sorte : b.sorte;
      timespec t0{}, t1{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t0);
      // The time covers all of slotde, so it includes any sampling asked for and, on the first
      // call, the reading of the settings.
      const int slot = slotde(j, s, camp);
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t1);
      duree[camp == 0 ? 0 : 1].push_back(static_cast<double>(t1.tv_sec - t0.tv_sec) * 1e3 +
                                         static_cast<double>(t1.tv_nsec - t0.tv_nsec) / 1e6);
      return slot;
    };
    jeu.dureesexpert = nullptr;

    // The second deal of a pair lays the first one's pack again and gives
    // the first lead to the other side: each side is dealt the hand the
    // other had, as the leader is dealt the even rows.
    std::vector<std::array<LignePaquet, 32>> paquets;
    int16_t premier = 0;
    partie.avantdonne = [&] {
      // An even count opens a pair: the pack and the leader are noted and the deal goes ahead as
      // it is. An odd count closes the pair by putting that pack back.
      if (partie.donnes % 2 == 0) {
        paquets.push_back(jeu.paquet);
        premier = jeu.ordicommence;
        return;
      }
      jeu.paquet = paquets.back();
      // The flag holds 0 or -1, so a first deal with -1 gives a second with 0, and the reverse.
      // departordi must be set to match.
      jeu.ordicommence = premier != 0 ? 0 : -1;
      jeu.departordi = jeu.ordicommence;
    };
    JournalDuel journal(jeu);
    partie.espion = &journal;
    const std::vector<Donne>& donnes = journal.donnes;
    // Another name for paires, so the summary counts exactly the pairs written here.
    long& ecrites = paires;
    partie.apreschaque = [&] {
      // Writes a pair only when both its deals are over. With one pair written and three deals
      // finished, 2 * 2 <= 3 fails and the third deal waits. Points and wins are added up here
      // too, so a deal whose pair is incomplete counts in neither.
      for (; 2 * (ecrites + 1) <= static_cast<long>(donnes.size()); ++ecrites) {
        const auto& paquet = paquets[static_cast<size_t>(ecrites)];
        std::string l =
            "{\"ev\":\"paire\",\"num\":" + std::to_string(ecrites + 1) + ",\"paquet\":[";
        for (int i = 0; i < 32; ++i) {
          if (i) l += ",";
          l += carte(Carte{paquet[i].rang, paquet[i].couleur});
        }
        l += "],\"donnes\":[";
        for (int k = 0; k < 2; ++k) {
          const Donne& d = donnes[static_cast<size_t>(2 * ecrites + k)];
          points[0] += d.a;
          points[1] += d.b;
          ++gagnees[d.a > d.b ? 0 : d.b > d.a ? 1 : 2];
          if (k) l += ",";
          l += std::string("{\"gagnant\":\"") +
               (d.a > d.b   ? "a"
                : d.b > d.a ? "b"
                            : "nul") +
               "\",\"points\":{\"a\":" + std::to_string(d.a) + ",\"b\":" + std::to_string(d.b) +
               "}}";
        }
        out << l << "]}\n";
      }
    };
    ok = partie.joue(err);
  }
  // The streams and samples these pointers lead to are locals of this function, so the pointers
  // are cleared before those go away.
  echantillons = nullptr;
  cotes = nullptr;
  fs::current_path(avant, ec);
  fs::remove_all(dossier, ec);

  // A's share of the decided deals and its Wilson interval at 95 %.
  const double n = static_cast<double>(gagnees[0] + gagnees[1]);
  // Draws are left out of n. With no decided deal the share is given as 0.5 and the interval stays
  // at 0 to 1, which also avoids dividing by zero.
  const double p = n > 0 ? static_cast<double>(gagnees[0]) / n : 0.5;
  double bas = 0, haut = 1;
  if (n > 0) {
    // For 60 wins to 40, p is 0.6, centre about 0.5963 and marge about 0.0943, which gives an
    // interval from 0.5020 to 0.6906.
    const double z = 1.959964, z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double marge = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    bas = std::max(0.0, centre - marge);
    haut = std::min(1.0, centre + marge);
  }
  out << "{\"ev\":\"resume\",\"paires\":" << paires << ",\"gagnees\":{\"a\":" << gagnees[0]
      << ",\"b\":" << gagnees[1] << ",\"nul\":" << gagnees[2] << "},\"points\":{\"a\":" << points[0]
      << ",\"b\":" << points[1] << "},\"part_a\":" << nombre3(p) << ",\"intervalle_95\":["
      << nombre3(bas) << "," << nombre3(haut) << "],\"ms\":{\"a\":" << ms(quantiles(duree[0]))
      << ",\"b\":" << ms(quantiles(duree[1])) << "}}\n";
  out.flush();
  // The summary is written even when the run failed, covering the pairs completed by then; the
  // exit status tells the two cases apart.
  return ok ? 0 : 1;
}

}  // namespace tarvine::sim
