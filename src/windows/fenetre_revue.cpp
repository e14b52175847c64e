/*
 * Looks up the descriptor through chargemodule, then refuses one whose version or Jeu size
 * differs.
 */
#include "windows/fenetre_revue.h"

#include "engine/jeu.h"
#include "modules/module.h"

namespace tarvine {

const ModuleFenetreRevue* chargefenetrerevue(const std::string& chemin, std::string& erreur) {
  const auto* m = static_cast<const ModuleFenetreRevue*>(
      chargemodule(chemin, SYMBOLE_MODULE_FENETRE_REVUE, erreur));
  // A null m skips the test, keeping the loader's own erreur.
  if (m && (m->version != VERSION_MODULE_FENETRE_REVUE || m->taillejeu != sizeof(Jeu))) {
    erreur = chemin + ": from another build of the game";
    return nullptr;
  }
  return m;
}

}  // namespace tarvine
