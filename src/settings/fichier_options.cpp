#include "settings/fichier_options.h"

#include <errno.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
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

// Writes records under the file's lock (another program's write never lands
// between this one's read and write); the player hears of a failure.
bool ecrit(Jeu& jeu, const std::vector<std::pair<int, icf::Ligne>>& lignes) {
  int erreur = 0;
  bool reussi;
  {
    icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
    reussi = icf::ecrire(jeu.fichiericf, lignes, &erreur);
  }
  if (!reussi) signale(jeu, erreur);
  return reussi;
}

icf::Lignes lis(const Jeu& jeu) {
  icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Partage);
  return icf::lire(jeu.fichiericf);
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

  jeu.niveau = jeu.niveauimpose != 0 ? jeu.niveauimpose : v(icf::NIVEAU);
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
    statistique(jeu, n) = lignes[n].valeur;
    jeu.statsicf[n] = lignes[n].valeur;
  }
}

namespace {
int16_t fusionnestat(int numero, int16_t fichier, int16_t lue, int16_t memoire) {
  // The best scores keep the higher; the counters add what this program
  // counted to what the file holds, whatever it holds, up to the 16-bit limits.
  if (numero == icf::SCOREMAXJOUEUR || numero == icf::SCOREMAXORDI)
    return std::max(fichier, memoire);
  const int v = fichier + (memoire - lue);
  return static_cast<int16_t>(std::clamp(v, INT16_MIN, INT16_MAX));
}
}  // namespace

void ecritstats(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  // Another program may have written since this one read: what changed here
  // is merged into what the file holds now, the rest is written as it is now.
  // The lock keeps any other write from landing between that read and this write.
  std::array<int16_t, 17> nouvelles = jeu.statsicf;
  int erreur = 0;
  bool reussi;
  {
    icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
    const icf::Lignes fichier = icf::lire(jeu.fichiericf);
    std::vector<std::pair<int, icf::Ligne>> lignes;
    for (int n : LIGNESSTATS) {
      const int16_t memoire = statistique(jeu, n);
      nouvelles[n] = memoire == jeu.statsicf[n]
                         ? fichier[n].valeur
                         : fusionnestat(n, fichier[n].valeur, jeu.statsicf[n], memoire);
      lignes.emplace_back(n, ligne(jeu, n, nouvelles[n]));
    }
    reussi = icf::ecrire(jeu.fichiericf, lignes, &erreur);
  }
  if (!reussi) {
    signale(jeu, erreur);
    return;  // tried again at the next write
  }
  for (int n : LIGNESSTATS) statistique(jeu, n) = jeu.statsicf[n] = nouvelles[n];
}

void razstats(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  std::vector<std::pair<int, icf::Ligne>> lignes;
  for (int n : LIGNESSTATS) lignes.emplace_back(n, icf::Ligne{icf::nomfixe(nomlitteral(n)), 0});
  ecrit(jeu, lignes);
}

void creeicf(Jeu& jeu, std::initializer_list<std::pair<int, int16_t>> valeurs) {
  if (jeu.fichiericf.empty()) return;
  std::vector<std::pair<int, icf::Ligne>> lignes;
  for (const auto& l : FICHIERFRAIS) {
    int16_t valeur = l.valeur;
    for (const auto& [n, v] : valeurs)
      if (n == l.numero) valeur = v;
    lignes.emplace_back(l.numero, icf::Ligne{icf::nomfixe(l.nom), valeur});
  }
  ecrit(jeu, lignes);
}

void ecritniveau(Jeu& jeu, int16_t niveau) {
  if (jeu.fichiericf.empty()) return;
  int erreur = 0;
  bool reussi;
  {
    icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
    const icf::Lignes lignes = icf::lire(jeu.fichiericf);
    reussi = icf::ecrire(jeu.fichiericf,
                         {{icf::NIVEAU, icf::Ligne{lignes[icf::NIVEAU].nom, niveau}}}, &erreur);
  }
  if (!reussi) signale(jeu, erreur);
}

void nettoieicf(const Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
  if (verrou.tenu()) icf::nettoie(jeu.fichiericf);
}

}  // namespace tarvine
