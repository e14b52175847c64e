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
constexpr int LIGNESOPTIONS[] = {1, 2, 3, 4, 5, 13, 14, 17, 18, 19, 20, 21};
constexpr int LIGNESSTATS[] = {7, 8, 9, 10, 11, 12, 15, 16};

// Names and first values of a fresh file (records 6 and 21 are not written).
struct LigneFraiche {
  int numero;
  const char* nom;
  int16_t valeur;
};
constexpr LigneFraiche FICHIERFRAIS[] = {
    {1, "Tri des cartes", 0},   {2, "bouton droit", 0},
    {3, "attente", 2},          {4, "Niveau", 1},
    {5, "animation cartes", 0}, {7, "manches joueur", 0},
    {8, "manches ordi", 0},     {9, "parties joueur", 0},
    {10, "parties ordi", 0},    {11, "score max joueur", 0},
    {12, "score max ordi", 0},  {13, "Double Clique", 0},
    {14, "Musique", 0},         {15, "Nb match joueur", 0},
    {16, "Nb match ordi", 0},   {17, "fond de jeu", 0},
    {18, "fond de carte", 0},   {19, "option au sept", 0},
    {20, "attente au sept", 0},
};

const char* nomlitteral(int numero) {
  for (const auto& l : FICHIERFRAIS)
    if (l.numero == numero) return l.nom;
  return "";
}

// The statistic kept in a record.
int16_t& statistique(Jeu& jeu, int numero) {
  switch (numero) {
    case 7:
      return jeu.statmanchesjoueur;
    case 8:
      return jeu.statmanchesordi;
    case 9:
      return jeu.statpartiesjoueur;
    case 10:
      return jeu.statpartiesordi;
    case 11:
      return jeu.statscoremaxjoueur;
    case 12:
      return jeu.statscoremaxordi;
    case 15:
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
      return jeu.raisonsfichier[0];
    case EROFS:
      return jeu.raisonsfichier[1];
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return jeu.raisonsfichier[2];
    case EISDIR:
    case EINVAL:
      return jeu.raisonsfichier[3];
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
    jeu.choixmusique = v(14);
    jeu.fondcarte = v(18);
    appliquehabillage(jeu, v(17));
  } else {
    o.listemusique = position(v(14), NBMUSIQUES);
    o.listefondcarte = position(v(18), NBFONDSCARTE);
    o.listefondjeu = position(v(17), NBHABILLAGES);
    o.listefondjeufichier = o.listefondjeu;
  }
  jeu.triauto = boite(v(1));
  jeu.animcartes = boite(v(5));

  jeu.niveau = jeu.niveauimpose != 0 ? jeu.niveauimpose : v(4);
  if (jeu.niveau >= 1 && jeu.niveau <= 4) o.niveauchoisi = jeu.niveau - 1;

  jeu.modebdroit = drapeau(v(2));
  jeu.table.mainglissable = true;
  if (!appliquer) cochebdroit(jeu, v(2));

  jeu.modedoubleclique = drapeau(v(13));
  jeu.table.mainglissable = v(13) == 0;
  if (!appliquer) cochedoubleclique(jeu, v(13));

  cocheoptcinquante(jeu, v(21));

  jeu.optionausept = drapeau(v(19));
  cocheauseptoption(jeu, v(19));

  if (appliquer) {
    jeu.attentesept = v(20);
    // The pause is waited as the dialog's slider shows it; the file keeps its
    // value until the dialog's OK writes the slider's.
    jeu.attentepli = std::clamp(v(3), TEMPSATTENTE_MIN, TEMPSATTENTE_MAX);
  } else {
    reglesept(jeu, v(20));
    regleattente(jeu, v(3));
  }
}

void ecritoptions(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  const ModeleOptions& o = jeu.options;
  const std::pair<int, int16_t> valeurs[] = {
      {1, jeu.triauto},
      {2, o.bdroit},
      {3, o.tempsattente},
      {4, jeu.niveau},
      {5, jeu.animcartes},
      {13, o.doubleclique},
      {14, static_cast<int16_t>(o.listemusique + 1)},
      {17, static_cast<int16_t>(o.listefondjeu + 1)},
      {18, static_cast<int16_t>(o.listefondcarte + 1)},
      {19, o.auseptoption},
      {20, o.tpssept},
      {21, jeu.optcinquante},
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
  if (numero == 11 || numero == 12) return std::max(fichier, memoire);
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
    reussi = icf::ecrire(jeu.fichiericf, {{4, icf::Ligne{lignes[4].nom, niveau}}}, &erreur);
  }
  if (!reussi) signale(jeu, erreur);
}

void nettoieicf(const Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  icf::Verrou verrou(jeu.fichiericf, icf::Verrou::Exclusif);
  if (verrou.tenu()) icf::nettoie(jeu.fichiericf);
}

}  // namespace tarvine
