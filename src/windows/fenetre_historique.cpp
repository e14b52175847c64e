/*
 * Fetches the module's descriptor by its symbol and hands it on only if it matches this build.
 */
#include "windows/fenetre_historique.h"

#include "engine/jeu.h"
#include "modules/module.h"

namespace tarvine {

const ModuleFenetreHistorique* chargefenetrehistorique(const std::string& chemin,
                                                       std::string& erreur) {
  const auto* m = static_cast<const ModuleFenetreHistorique*>(
      chargemodule(chemin, SYMBOLE_MODULE_FENETRE_HISTORIQUE, erreur));
  // A Jeu of another size means another layout, which the module would misread through its
  // reference.
  if (m && (m->version != VERSION_MODULE_FENETRE_HISTORIQUE || m->taillejeu != sizeof(Jeu))) {
    erreur = chemin + ": from another build of the game";
    return nullptr;
  }
  return m;
}

}  // namespace tarvine
