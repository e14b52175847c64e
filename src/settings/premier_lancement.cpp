#include "settings/premier_lancement.h"

#include <filesystem>

#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"

namespace tarvine {

void premierlancement(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  std::error_code erreur;
  if (std::filesystem::exists(jeu.fichiericf, erreur) || erreur) return;
  creeicf(jeu);
  auto ligne = [](const char* nom, int16_t valeur) {
    return icf::Ligne{icf::nomfixe(nom), valeur};
  };
  icf::ecrire(jeu.fichiericf, {{14, ligne("Musique", 1)},
                               {17, ligne("fond de jeu", 1)},
                               {18, ligne("fond de carte", 1)},
                               {20, ligne("attente au sept", 10)}});
}

}  // namespace tarvine
