// The review window's module: F_Revue, made for the table.
#include "engine/jeu.h"
#include "windows/f_revue.h"
#include "windows/fenetre_revue.h"

namespace tarvine {

namespace {

FenetreRevue* nouvelle(Jeu& jeu, const Echelle& echelle, ImagesCartes images, const Deroulement& d,
                       QWidget* parent) {
  return new F_Revue(jeu, echelle, std::move(images), d, parent);
}

const ModuleFenetreRevue module{VERSION_MODULE_FENETRE_REVUE, sizeof(Jeu), nouvelle};

}  // namespace

}  // namespace tarvine

extern "C" __attribute__((visibility("default"))) const void* tarvine_module_fenetre_revue() {
  return &tarvine::module;
}
