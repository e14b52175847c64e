// tarvine.icf as a player may leave it in the game directory: edited by hand,
// cut short, grown, or anything at all. The game reads it the ways it does
// (settings into the game and into the options dialog, statistics) and writes
// it back (statistics, then settings); the names, record 6 and every byte
// past record 21 must come through, and nothing else may be left beside it.
// Then the statistics are reset: their records alone change.

#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "echec.h"
#include "engine/hasard_rapide.h"
#include "engine/jeu.h"
#include "partie_sim.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"

namespace {

namespace fs = std::filesystem;
using tarvine::icf::LONGUEURLIGNE;
using tarvine::icf::LONGUEURNOM;
using tarvine::icf::NBLIGNES;

fs::path dossier;  // private to this process, removed at exit

void nettoie() {
  std::error_code ec;
  fs::remove_all(dossier, ec);
}

std::string litfichier(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

bool entier(const std::string& octets, int n) {
  return octets.size() >= static_cast<size_t>(n) * LONGUEURLIGNE;
}
std::string nom(const std::string& octets, int n) {
  return octets.substr(static_cast<size_t>(n - 1) * LONGUEURLIGNE, LONGUEURNOM);
}
int16_t valeur(const std::string& octets, int n) {
  const size_t i = static_cast<size_t>(n - 1) * LONGUEURLIGNE + LONGUEURNOM;
  const auto bas = static_cast<uint8_t>(octets[i]);
  const auto haut = static_cast<uint8_t>(octets[i + 1]);
  return static_cast<int16_t>(static_cast<uint16_t>(bas | (haut << 8)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string modele = (fs::temp_directory_path() / "tarvine-fuzz-icf-XXXXXX").string();
  EXIGE(mkdtemp(modele.data()) != nullptr, "no temporary directory");
  dossier = modele;
  std::atexit(nettoie);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string avant(reinterpret_cast<const char*>(data), size);
  const fs::path fichier = dossier / "tarvine.icf";
  {
    std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
    f.write(avant.data(), static_cast<std::streamsize>(avant.size()));
    EXIGE(f.good(), "cannot write the input");
  }

  tarvine::sim::IhmSim ihm;
  tarvine::sim::SonSim son;
  tarvine::HasardRapide hasard(1);
  hasard.fige(true);
  tarvine::Jeu jeu(ihm, son, hasard);
  jeu.fichiericf = fichier.string();

  tarvine::chargeoptions(jeu, true);
  tarvine::chargeoptions(jeu, false);
  tarvine::lirestats(jeu);
  tarvine::ecritstats(jeu);
  tarvine::ecritoptions(jeu);

  const std::string apres = litfichier(fichier);
  const size_t fin = static_cast<size_t>(NBLIGNES) * LONGUEURLIGNE;
  EXIGE(apres.size() == std::max(avant.size(), fin), "%zu bytes became %zu", avant.size(),
        apres.size());
  if (avant.size() > fin)
    EXIGE(apres.compare(fin, std::string::npos, avant, fin) == 0, "bytes past record 21 changed");

  const std::string vide(LONGUEURNOM, ' ');
  for (int n = 1; n <= NBLIGNES; ++n) {
    const size_t debut = static_cast<size_t>(n - 1) * LONGUEURLIGNE;
    if (n == 6) {
      // Never read nor written: what the file held of it stays.
      const size_t garde =
          std::min<size_t>(LONGUEURLIGNE, avant.size() > debut ? avant.size() - debut : 0);
      if (garde > 0)
        EXIGE(apres.compare(debut, garde, avant, debut, garde) == 0, "record 6 changed");
      else
        EXIGE(nom(apres, 6) == vide && valeur(apres, 6) == 0, "record 6 not empty");
      continue;
    }
    // A record wholly in the file keeps its name; one that was not reads and
    // writes back as an empty one.
    const bool present = entier(avant, n);
    EXIGE(nom(apres, n) == (present ? nom(avant, n) : vide), "name of record %d changed", n);
    const int16_t lu = present ? valeur(avant, n) : 0;
    const int16_t ecrit = valeur(apres, n);
    switch (n) {
      case 4:  // the level, as read
      case 7:  // the statistics, as read
      case 8:
      case 9:
      case 10:
      case 11:
      case 12:
      case 15:
      case 16:
        EXIGE(ecrit == lu, "record %d: %d became %d", n, lu, ecrit);
        break;
      case 1:  // boxes: on for any value but 0
      case 5:
      case 21:
        EXIGE(ecrit == (lu != 0 ? 1 : 0), "box of record %d: %d became %d", n, lu, ecrit);
        break;
      default:
        break;
    }
  }

  // The reset writes the statistics records with their own names and 0.
  tarvine::razstats(jeu);
  const std::string remis = litfichier(fichier);
  EXIGE(remis.size() == apres.size(), "the reset changed the size");
  const std::pair<int, const char*> statistiques[] = {
      {7, "manches joueur"},   {8, "manches ordi"},      {9, "parties joueur"},
      {10, "parties ordi"},    {11, "score max joueur"}, {12, "score max ordi"},
      {15, "Nb match joueur"}, {16, "Nb match ordi"}};
  std::string attendu = apres;
  for (const auto& [n, texte] : statistiques)
    attendu.replace(static_cast<size_t>(n - 1) * LONGUEURLIGNE, LONGUEURLIGNE,
                    tarvine::icf::octets({tarvine::icf::nomfixe(texte), 0}));
  EXIGE(remis == attendu, "the reset changed more than the statistics");

  // The copy the writes go through never stays behind; the lock file that
  // keeps two programs' writes apart may.
  int fichiers = 0;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().filename() != ".tarvine.icf.lock") ++fichiers;
  EXIGE(fichiers == 1, "%d files in the game directory", fichiers);
  return 0;
}
