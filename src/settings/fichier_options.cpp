#include "settings/fichier_options.h"

#include <errno.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/habillage.h"
#include "settings/fichier_icf.h"
#include "settings/options.h"

namespace tarvine {

namespace fs = std::filesystem;

namespace {

// The records of the settings, in the order they are read and written, and
// those of the statistics.
constexpr int LIGNESOPTIONS[] = {icf::TRICARTES,    icf::BOUTONDROIT,   icf::ATTENTE,
                                 icf::NIVEAU,       icf::ANIMATION,     icf::DOUBLECLIQUE,
                                 icf::MUSIQUE,      icf::FONDJEU,       icf::FONDCARTE,
                                 icf::OPTIONAUSEPT, icf::ATTENTEAUSEPT, icf::QUINTEAPRES};
constexpr int LIGNESSTATS[] = {icf::MANCHESJOUEUR, icf::MANCHESORDI,    icf::PARTIESJOUEUR,
                               icf::PARTIESORDI,   icf::SCOREMAXJOUEUR, icf::SCOREMAXORDI,
                               icf::MATCHJOUEUR,   icf::MATCHORDI};

// Names and first values of a fresh file (records 6 and 21 are not written).
struct LigneFraiche {
  int numero;
  const char* nom;
  int16_t valeur;
};
constexpr LigneFraiche FICHIERFRAIS[] = {
    {icf::TRICARTES, "Tri des cartes", 0},
    {icf::BOUTONDROIT, "bouton droit", 0},
    {icf::ATTENTE, "attente", 2},
    {icf::NIVEAU, "Niveau", 1},
    {icf::ANIMATION, "animation cartes", 0},
    {icf::MANCHESJOUEUR, "manches joueur", 0},
    {icf::MANCHESORDI, "manches ordi", 0},
    {icf::PARTIESJOUEUR, "parties joueur", 0},
    {icf::PARTIESORDI, "parties ordi", 0},
    {icf::SCOREMAXJOUEUR, "score max joueur", 0},
    {icf::SCOREMAXORDI, "score max ordi", 0},
    {icf::DOUBLECLIQUE, "Double Clique", 0},
    {icf::MUSIQUE, "Musique", 0},
    {icf::MATCHJOUEUR, "Nb match joueur", 0},
    {icf::MATCHORDI, "Nb match ordi", 0},
    {icf::FONDJEU, "fond de jeu", 0},
    {icf::FONDCARTE, "fond de carte", 0},
    {icf::OPTIONAUSEPT, "option au sept", 0},
    {icf::ATTENTEAUSEPT, "attente au sept", 0},
};

const char* nomlitteral(int numero) {
  for (const auto& l : FICHIERFRAIS)
    if (l.numero == numero) return l.nom;
  return "";
}

// The statistic kept in a record.
int16_t& statistique(Jeu& jeu, int numero) {
  switch (numero) {
    case icf::MANCHESJOUEUR:
      return jeu.statmanchesjoueur;
    case icf::MANCHESORDI:
      return jeu.statmanchesordi;
    case icf::PARTIESJOUEUR:
      return jeu.statpartiesjoueur;
    case icf::PARTIESORDI:
      return jeu.statpartiesordi;
    case icf::SCOREMAXJOUEUR:
      return jeu.statscoremaxjoueur;
    case icf::SCOREMAXORDI:
      return jeu.statscoremaxordi;
    case icf::MATCHJOUEUR:
      return jeu.statmatchjoueur;
    default:
      return jeu.statmatchordi;
  }
}

// A record under the name last read from it.
icf::Ligne ligne(const Jeu& jeu, int numero, int16_t valeur) {
  icf::Ligne l;
  l.nom = icf::nomfixe(jeu.nomsicf[numero]);
  l.valeur = valeur;
  return l;
}

// Why the file cannot be written, in the player's language.
std::string raison(const Jeu& jeu, int erreur) {
  switch (erreur) {
    case EACCES:
    case EPERM:
      return jeu.raisonsfichier[RAISON_PERMISSION];
    case EROFS:
      return jeu.raisonsfichier[RAISON_PROTEGE];
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return jeu.raisonsfichier[RAISON_PLEIN];
    case EISDIR:
    case EINVAL:
      return jeu.raisonsfichier[RAISON_PASFICHIER];
    case EWOULDBLOCK:
      return jeu.raisonsfichier[RAISON_OCCUPE];
    default:
      return std::strerror(erreur);
  }
}

// Tells the player, once in a run, that the settings and statistics are not
// being saved; the game goes on. Called once the file's lock is let go.
void signale(Jeu& jeu, int erreur) {
  if (jeu.erreuricfsignalee) return;
  jeu.erreuricfsignalee = true;
  std::error_code ec;
  fs::path nom = fs::absolute(jeu.fichiericf, ec);
  if (ec) nom = jeu.fichiericf;
  jeu.ihm.boitemessage(jeu.erreuricf + "\r\n" + nom.string() + "\r\n(" + raison(jeu, erreur) + ")",
                       style::OK, jeu.messagesannonces[ANNONCE_TITREERREUR]);
}

// How long a write waits for a lock another program holds: far more than
// that program's write takes, and nothing a player notices. A write that
// does not get it is made later, never without it.
constexpr auto ATTENTE_ECRITURE = std::chrono::milliseconds(50);

int16_t fusionnestat(int numero, int16_t fichier, int16_t lue, int16_t memoire) {
  // The best scores keep the higher; the counters add what this program
  // counted to what the file holds, whatever it holds, up to the 16-bit limits.
  if (numero == icf::SCOREMAXJOUEUR || numero == icf::SCOREMAXORDI)
    return std::max(fichier, memoire);
  const int v = fichier + (memoire - lue);
  return static_cast<int16_t>(std::clamp(v, INT16_MIN, INT16_MAX));
}

// A statistic as it is to be stored, the file holding fichier: what this
// program changed since it last read or wrote it, on top of what the file holds.
int16_t statistiqueastocker(Jeu& jeu, int numero, int16_t fichier) {
  const int16_t memoire = statistique(jeu, numero);
  return memoire == jeu.statsicf[numero]
             ? fichier
             : fusionnestat(numero, fichier, jeu.statsicf[numero], memoire);
}

// Makes the writes waiting, all in one write of the file under its lock,
// another program's lock being waited for at most attente: the file is read
// again under the lock, so that another program's write never lands between
// the read and the write. True when nothing is left waiting; a lock another
// program holds leaves them waiting without a word; any other failure is
// told, and the records are given up.
bool sauve(Jeu& jeu, std::chrono::milliseconds attente) {
  if (jeu.lignesenattente.empty() && !jeu.statsenattente) return true;
  std::array<int16_t, 17> nouvelles = jeu.statsicf;
  int erreur = 0;
  bool reussi = false;
  {
    icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif, attente);
    if (verrou.tenu()) {
      // The statistics are merged into what the file holds; records alone
      // are written over it without reading it.
      icf::Lignes fichier{};
      if (jeu.statsenattente) fichier = icf::lire(jeu.fichiericf);
      std::map<int, icf::Ligne> lignes;
      for (const auto& [n, l] : jeu.lignesenattente) {
        lignes[n] = icf::Ligne{icf::nomfixe(l.first), l.second};
        fichier[n] = lignes[n];
      }
      if (jeu.statsenattente)
        for (int n : LIGNESSTATS) {
          nouvelles[n] = statistiqueastocker(jeu, n, fichier[n].valeur);
          icf::Ligne l = ligne(jeu, n, nouvelles[n]);
          if (jeu.lignesenattente.count(n) != 0) l.nom = lignes[n].nom;
          lignes[n] = l;
        }
      reussi = icf::ecrire(jeu.fichiericf, {lignes.begin(), lignes.end()}, &erreur);
    } else {
      erreur = verrou.erreur();
    }
  }
  if (!reussi && erreur == EWOULDBLOCK) return false;
  if (!reussi) {
    // A file that cannot be written is left as it is, and read as it is;
    // what the statistics counted is tried again at their next write.
    jeu.lignesenattente.clear();
    jeu.statsenattente = false;
    signale(jeu, erreur);
    return false;
  }
  if (jeu.statsenattente)
    for (int n : LIGNESSTATS) statistique(jeu, n) = jeu.statsicf[n] = nouvelles[n];
  jeu.lignesenattente.clear();
  jeu.statsenattente = false;
  return true;
}

// Stores records: they wait with the others and all are written now if the
// file's lock can be had.
void ecrit(Jeu& jeu, const std::vector<std::pair<int, icf::Ligne>>& lignes) {
  for (const auto& [n, l] : lignes) jeu.lignesenattente[n] = {l.nom, l.valeur};
  sauve(jeu, ATTENTE_ECRITURE);
}

// The records as the file holds them, with the writes still waiting made.
// Reading waits for nobody: under a lock another program holds, the file is
// read until two reads agree (a write into the file itself may be under way;
// a replaced file is whole either way).
icf::Lignes lis(const Jeu& jeu) {
  icf::Lignes lignes;
  {
    icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Partage);
    lignes = icf::lire(jeu.fichiericf);
    for (int essai = 0; !verrou.tenu() && essai < 3; ++essai) {
      icf::Lignes encore = icf::lire(jeu.fichiericf);
      if (encore == lignes) break;
      lignes = std::move(encore);
    }
  }
  for (const auto& [n, l] : jeu.lignesenattente)
    lignes[n] = icf::Ligne{icf::nomfixe(l.first), l.second};
  return lignes;
}

int16_t drapeau(int16_t v) { return v != 0 ? -1 : 0; }

int16_t boite(int16_t v) { return v != 0 ? 1 : 0; }

int position(int16_t v, int taille) { return v >= 1 && v <= taille ? v - 1 : -1; }

}  // namespace

void incremente(int16_t& statistique) {
  if (statistique < INT16_MAX) ++statistique;
}

void chargeoptions(Jeu& jeu, bool appliquer) {
  if (jeu.fichiericf.empty()) return;
  // Writes left waiting are tried again at each deal.
  sauve(jeu, std::chrono::milliseconds(0));
  const icf::Lignes lignes = lis(jeu);
  for (int n : LIGNESOPTIONS) jeu.nomsicf[n] = lignes[n].nom;
  auto v = [&lignes](int n) { return lignes[n].valeur; };
  ModeleOptions& o = jeu.options;

  if (appliquer) {
    jeu.choixmusique = v(icf::MUSIQUE);
    jeu.fondcarte = v(icf::FONDCARTE);
    appliquehabillage(jeu, v(icf::FONDJEU));
  } else {
    o.listemusique = position(v(icf::MUSIQUE), NBMUSIQUES);
    o.listefondcarte = position(v(icf::FONDCARTE), NBFONDSCARTE);
    o.listefondjeu = position(v(icf::FONDJEU), NBHABILLAGES);
    o.listefondjeufichier = o.listefondjeu;
  }
  jeu.triauto = boite(v(icf::TRICARTES));
  jeu.animcartes = boite(v(icf::ANIMATION));

  jeu.niveau = jeu.niveauimpose != 0  ? jeu.niveauimpose
               : jeu.niveaurejeu != 0 ? jeu.niveaurejeu
                                      : v(icf::NIVEAU);
  if (jeu.niveau >= 1 && jeu.niveau <= 4) o.niveauchoisi = jeu.niveau - 1;

  jeu.modebdroit = drapeau(v(icf::BOUTONDROIT));
  jeu.table.mainglissable = true;
  if (!appliquer) cochebdroit(jeu, v(icf::BOUTONDROIT));

  jeu.modedoubleclique = drapeau(v(icf::DOUBLECLIQUE));
  jeu.table.mainglissable = v(icf::DOUBLECLIQUE) == 0;
  if (!appliquer) cochedoubleclique(jeu, v(icf::DOUBLECLIQUE));

  cocheoptcinquante(jeu, v(icf::QUINTEAPRES));

  jeu.optionausept = drapeau(v(icf::OPTIONAUSEPT));
  cocheauseptoption(jeu, v(icf::OPTIONAUSEPT));

  if (appliquer) {
    jeu.attentesept = v(icf::ATTENTEAUSEPT);
    // The pause is waited as the dialog's slider shows it; the file keeps its
    // value until the dialog's OK writes the slider's.
    jeu.attentepli = std::clamp(v(icf::ATTENTE), TEMPSATTENTE_MIN, TEMPSATTENTE_MAX);
  } else {
    reglesept(jeu, v(icf::ATTENTEAUSEPT));
    regleattente(jeu, v(icf::ATTENTE));
  }
}

void ecritoptions(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  const ModeleOptions& o = jeu.options;
  const std::pair<int, int16_t> valeurs[] = {
      {icf::TRICARTES, jeu.triauto},
      {icf::BOUTONDROIT, o.bdroit},
      {icf::ATTENTE, o.tempsattente},
      {icf::NIVEAU, jeu.niveau},
      {icf::ANIMATION, jeu.animcartes},
      {icf::DOUBLECLIQUE, o.doubleclique},
      {icf::MUSIQUE, static_cast<int16_t>(o.listemusique + 1)},
      {icf::FONDJEU, static_cast<int16_t>(o.listefondjeu + 1)},
      {icf::FONDCARTE, static_cast<int16_t>(o.listefondcarte + 1)},
      {icf::OPTIONAUSEPT, o.auseptoption},
      {icf::ATTENTEAUSEPT, o.tpssept},
      {icf::QUINTEAPRES, jeu.optcinquante},
  };
  std::vector<std::pair<int, icf::Ligne>> lignes;
  for (const auto& [n, valeur] : valeurs) lignes.emplace_back(n, ligne(jeu, n, valeur));
  ecrit(jeu, lignes);
}

void lirestats(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  const icf::Lignes lignes = lis(jeu);
  for (int n : LIGNESSTATS) {
    jeu.nomsicf[n] = lignes[n].nom;
    // What is waiting to be stored stays counted.
    statistique(jeu, n) =
        jeu.statsenattente ? statistiqueastocker(jeu, n, lignes[n].valeur) : lignes[n].valeur;
    jeu.statsicf[n] = lignes[n].valeur;
  }
}

void ecritstats(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  jeu.statsenattente = true;
  sauve(jeu, ATTENTE_ECRITURE);
}

void razstats(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  std::vector<std::pair<int, icf::Ligne>> lignes;
  for (int n : LIGNESSTATS) lignes.emplace_back(n, icf::Ligne{icf::nomfixe(nomlitteral(n)), 0});
  // What was counted before the reset is not added after it.
  for (int n : LIGNESSTATS) jeu.statsicf[n] = statistique(jeu, n);
  ecrit(jeu, lignes);
}

namespace {

std::vector<std::pair<int, icf::Ligne>> lignesfraiches(
    std::initializer_list<std::pair<int, int16_t>> valeurs) {
  std::vector<std::pair<int, icf::Ligne>> lignes;
  for (const auto& l : FICHIERFRAIS) {
    int16_t valeur = l.valeur;
    for (const auto& [n, v] : valeurs)
      if (n == l.numero) valeur = v;
    lignes.emplace_back(l.numero, icf::Ligne{icf::nomfixe(l.nom), valeur});
  }
  return lignes;
}

}  // namespace

void creeicf(Jeu& jeu, std::initializer_list<std::pair<int, int16_t>> valeurs) {
  if (jeu.fichiericf.empty()) return;
  ecrit(jeu, lignesfraiches(valeurs));
}

bool creeicfseul(const std::string& fichier,
                 std::initializer_list<std::pair<int, int16_t>> valeurs) {
  if (fichier.empty()) return false;
  icf::Verrou verrou(fichier, icf::Verrou::Exclusif);
  std::error_code erreur;
  if (!verrou.tenu() || std::filesystem::exists(fichier, erreur) || erreur) return false;
  icf::nettoie(fichier);
  // Written as ecrit writes them: in record order.
  std::vector<std::pair<int, icf::Ligne>> lignes = lignesfraiches(valeurs);
  std::sort(lignes.begin(), lignes.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return icf::ecrire(fichier, lignes);
}

void apresicfcree(Jeu& jeu) {
  for (int n : LIGNESSTATS) jeu.statsicf[n] = statistique(jeu, n);
}

void ecritniveau(Jeu& jeu, int16_t niveau) {
  if (jeu.fichiericf.empty()) return;
  const icf::Lignes lignes = lis(jeu);
  ecrit(jeu, {{icf::NIVEAU, icf::Ligne{lignes[icf::NIVEAU].nom, niveau}}});
}

bool termineicf(Jeu& jeu, std::chrono::milliseconds attente) {
  if (jeu.fichiericf.empty()) return true;
  if (sauve(jeu, attente)) return true;
  // Still held by another program: what waits is lost, and the player hears of it.
  if (!jeu.lignesenattente.empty() || jeu.statsenattente) signale(jeu, EWOULDBLOCK);
  return false;
}

void nettoieicf(const Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
  if (verrou.tenu()) icf::nettoie(jeu.fichiericf);
}

}  // namespace tarvine
