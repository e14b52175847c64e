// The history window's module: F_Historique, made for the table.
#include "engine/jeu.h"
#include "windows/f_historique.h"
#include "windows/fenetre_historique.h"

namespace tarvine {

namespace {

FenetreHistorique* nouvelle(Jeu& jeu, const Echelle& echelle, const QString& chemin,
                            QWidget* parent) {
  return new F_Historique(jeu, echelle, chemin, parent);
}

const ModuleFenetreHistorique module{VERSION_MODULE_FENETRE_HISTORIQUE, sizeof(Jeu), nouvelle};

}  // namespace

}  // namespace tarvine

extern "C" __attribute__((visibility("default"))) const void* tarvine_module_fenetre_historique() {
  return &tarvine::module;
}
