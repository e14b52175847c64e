#include "partie_sim.h"

#include <filesystem>
#include <vector>

#include "engine/donne.h"
#include "engine/journal_bilan.h"
#include "engine/partie.h"
#include "engine/pli.h"
#include "joueur_sim.h"
#include "json.h"
#include "settings/fichier_options.h"

#ifdef TARVINE_HISTORIQUE
#include <QCoreApplication>

#include "history/historique_sqlite.h"
#endif

namespace tarvine::sim {

namespace {
// How long the end of a run waits for the settings file another program
// keeps locked.
constexpr auto ATTENTE_ICF = std::chrono::seconds(10);
}  // namespace

double HasardSim::tirage() {
  if (imposeactif_) {
    imposeactif_ = false;
    return impose_;
  }
  return HasardRapide::tirage();
}

int IhmSim::boitemessage(const std::string& texte, int style, const std::string&) {
  switch (style & 7) {
    case style::OUI_NON:
      // A run's first leads alternate from deal to deal, also when a new
      // match begins (where the game would draw the leader): the draw that
      // decides it is made to give the other side.
      if (encore && jeu && hasard && texte == jeu->messagespartie[PARTIE_REJOUER])
        hasard->imposeprochain(jeu->departordi != 0 ? 0.75 : 0.25);
      return encore ? bouton::OUI : bouton::NON;
    default:
      return bouton::OK;
  }
}

class JournalSim : public Journal {
 public:
  JournalSim(PartieSim& p, std::ostream& out, bool trace) : p_(p), out_(out), trace_(trace) {}

  void donne() override {
    if (p_.avantdonne) p_.avantdonne();
    if (p_.espion) p_.espion->donne();
    if (!trace_) return;
    const Jeu& j = p_.jeu_;
    std::string l = "{\"ev\":\"donne\",\"num\":" + std::to_string(p_.donnes + 1) +
                    ",\"premier\":" + camp(j.ordicommence != 0) + ",\"paquet\":[";
    for (int i = 0; i < 32; ++i) {
      if (i) l += ",";
      l += carte(Carte{j.paquet[i].rang, j.paquet[i].couleur});
    }
    const Carte talon{j.paquet[10].rang, j.paquet[10].couleur};
    l += "],\"talon\":" + carte(talon) + ",\"atout\":" + chaine(std::string(1, talon.couleur)) +
         "}\n";
    out_ << l;
  }

  void pioche(int c, const Carte& k, int slot, int ligne) override {
    if (p_.espion) p_.espion->pioche(c, k, slot, ligne);
    if (!trace_) return;
    out_ << "{\"ev\":\"pioche\",\"camp\":" << camp(c) << ",\"carte\":" << carte(k)
         << ",\"slot\":" << slot << ",\"indexpioche\":" << ligne << "}\n";
  }

  void joue(int c, const Carte& k, int slot, const std::array<Carte, 5>& main, int pli) override {
    if (p_.espion) p_.espion->joue(c, k, slot, main, pli);
    if (!trace_) return;
    out_ << "{\"ev\":\"joue\",\"camp\":" << camp(c) << ",\"carte\":" << carte(k)
         << ",\"slot\":" << slot << ",\"main\":" << cartes({main.begin(), main.end()})
         << ",\"pli\":" << pli << "}\n";
  }

  void refuse(int c, const Carte& k, int slot) override {
    if (p_.espion) p_.espion->refuse(c, k, slot);
    if (!trace_) return;
    out_ << "{\"ev\":\"refuse\",\"camp\":" << camp(c) << ",\"carte\":" << carte(k)
         << ",\"slot\":" << slot << "}\n";
  }

  void pli(int num, int gagnant) override {
    if (p_.espion) p_.espion->pli(num, gagnant);
    if (!trace_) return;
    const Jeu& j = p_.jeu_;
    out_ << "{\"ev\":\"pli\",\"num\":" << num << ",\"gagnant\":" << camp(gagnant)
         << ",\"cartes\":" << cartes({j.plijoueur, j.pliordi})
         << ",\"points\":{\"joueur\":" << j.pointsjoueur << ",\"ordi\":" << j.pointsordi << "}}\n";
  }

  void echange(int c, const Carte& sept, const Carte& talon) override {
    if (p_.espion) p_.espion->echange(c, sept, talon);
    if (!trace_) return;
    out_ << "{\"ev\":\"echange\",\"camp\":" << camp(c) << ",\"sept\":" << carte(sept)
         << ",\"talon\":" << carte(talon) << "}\n";
  }

  void annonce(int c, const char* type, const std::vector<Carte>& k, int points) override {
    if (p_.espion) p_.espion->annonce(c, type, k, points);
    if (!trace_) return;
    out_ << "{\"ev\":\"annonce\",\"camp\":" << camp(c) << ",\"type\":" << chaine(type)
         << ",\"cartes\":" << cartes(k) << ",\"points\":" << points << "}\n";
  }

  void fin() override {
    if (p_.espion) p_.espion->fin();
    const Jeu& j = p_.jeu_;
    const char* gagnant = j.pointsjoueur > j.pointsordi   ? "joueur"
                          : j.pointsordi > j.pointsjoueur ? "ordi"
                                                          : "nul";
    if (j.pointsjoueur > j.pointsordi)
      ++p_.gagneesjoueur;
    else if (j.pointsordi > j.pointsjoueur)
      ++p_.gagneesordi;
    else
      ++p_.nulles;
    p_.pointsjoueur += j.pointsjoueur;
    p_.pointsordi += j.pointsordi;
    ++p_.donnes;
    p_.ihm_.encore = p_.donnes < p_.o_.deals;
    if (!trace_) return;
    out_ << "{\"ev\":\"fin\",\"points\":{\"joueur\":" << j.pointsjoueur
         << ",\"ordi\":" << j.pointsordi << "},\"gagnant\":\"" << gagnant
         << "\",\"plis\":" << j.nbplis << "}\n";
  }

 private:
  PartieSim& p_;
  std::ostream& out_;
  bool trace_;
};

// The history of the run in the working directory, written as the game writes it.
struct HistoriqueSim {
#ifdef TARVINE_HISTORIQUE
  explicit HistoriqueSim(Jeu& jeu, Journal* suivant) {
    // Qt's database drivers are plugins, loaded through the application object.
    static int argc = 1;
    static char nom[] = "tarvine-sim";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    const std::filesystem::path chemin = std::filesystem::current_path() / "historique.sqlite";
    historien = std::make_unique<HistoriqueSqlite>(QString::fromStdString(chemin.string()),
                                                   QStringLiteral("tarvine-sim"));
    bilan = std::make_unique<JournalBilan>(jeu, *historien, suivant);
  }
  // Everything handed over is written before the run reports.
  bool termine(std::ostream& err) {
    bilan.reset();
    historien->attendsvide(std::chrono::hours(1));
    if (historien->abandonne()) {
      err << "tarvine-sim: the history could not be written\n";
      return false;
    }
    return true;
  }
  std::unique_ptr<QCoreApplication> application;
  std::unique_ptr<HistoriqueSqlite> historien;
  std::unique_ptr<JournalBilan> bilan;
#else
  HistoriqueSim(Jeu&, Journal*) {}
  bool termine(std::ostream& err) {
    err << "tarvine-sim: this build keeps no history\n";
    return false;
  }
#endif
};

PartieSim::PartieSim(const OptionsPlay& o, std::ostream& out)
    : o_(o),
      hasard_(o.seed),
      hasardjoueur_(o.seed ^ 0x5eed5eed5eedULL),
      jeu_(ihm_, son_, hasard_),
      journal_(std::make_unique<JournalSim>(*this, out, o.trace)) {
  hasard_.fige(true);
  hasardjoueur_.fige(true);
  jeu_.journal = journal_.get();
  if (o.history) {
    historique_ = std::make_unique<HistoriqueSim>(jeu_, journal_.get());
#ifdef TARVINE_HISTORIQUE
    jeu_.journal = historique_->bilan.get();
#endif
  }
  // The level asked for wins over the file's, which the game reads at every
  // match and every deal; the file itself keeps the player's level.
  jeu_.niveau = jeu_.niveauimpose = static_cast<int16_t>(o.level);
  jeu_.graineexpert = o.seed;
  jeu_.dureesexpert = &dureesexpert;
  // Without --dir nothing reads the settings file afterwards: play without one.
  if (o.dir.empty()) jeu_.fichiericf.clear();
  ihm_.jeu = &jeu_;
  ihm_.hasard = &hasard_;
  ihm_.choix.parties = o.parties == 1 ? 0 : o.parties == 3 ? 1 : 2;
  ihm_.choix.manches = o.manches - 1;
  ihm_.encore = o.deals > 0;
}

PartieSim::~PartieSim() = default;

bool PartieSim::demarre() {
  // The deal played again: its pack, and its first lead drawn so.
  if (o_.rejoue && donnes == 0) {
    jeu_.paquetsuivant = identitespaquet(*o_.rejoue);
    hasard_.imposeprochain(o_.rejoue->premier == 0 ? 0.75 : 0.25);
  }
  initdebutpartie(jeu_);
  return true;
}

bool PartieSim::joue(std::ostream& err) {
  demarre();
  // Each step is one event of the game: a timer tick or a card of the player.
  long sansprogres = 0;
  while (!ihm_.quitte && donnes < o_.deals) {
    const long avant = donnes;
    const int16_t plisavant = jeu_.nbplis;
    if (jeu_.gagnantpli != 0) {
      timer2(jeu_);
    } else if (jeu_.donneencours == -1 && jeu_.tourjoueur == -1 &&
               (jeu_.ordicommence == 0 || jeu_.ordiajoue)) {
      tourjoueursim(jeu_, hasardjoueur_, o_);
    } else if (jeu_.donneencours == 0) {
      demarre();
    } else if (!evenementsim(jeu_, o_)) {
      ++sansprogres;
    }
    if (apreschaque) apreschaque();
    if (donnes != avant || jeu_.nbplis != plisavant) sansprogres = 0;
    if (sansprogres > 1000) {
      err << "tarvine-sim: the game is stuck in deal " << donnes + 1 << " at trick "
          << jeu_.nbplis + 1 << "\n";
      return false;
    }
  }
  if (historique_) {
    jeu_.journal = journal_.get();
    if (!historique_->termine(err)) return false;
  }
  // What another program's lock kept waiting is stored now.
  if (!termineicf(jeu_, ATTENTE_ICF)) {
    err << "tarvine-sim: the settings and statistics could not all be stored in " << jeu_.fichiericf
        << "\n";
    return false;
  }
  return true;
}

}  // namespace tarvine::sim
