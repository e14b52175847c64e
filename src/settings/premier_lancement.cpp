#include "settings/premier_lancement.h"

#include <filesystem>

#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"

namespace tarvine {

void premierlancement(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  std::error_code erreur;
  const bool existe = std::filesystem::exists(jeu.fichiericf, erreur) || erreur;
  nettoieicf(jeu);
  if (existe) return;
  // One write: a program stopped at any moment leaves no file or the whole one.
  creeicf(jeu,
          {{icf::MUSIQUE, 1}, {icf::FONDJEU, 1}, {icf::FONDCARTE, 1}, {icf::ATTENTEAUSEPT, 10}});
}

}  // namespace tarvine
