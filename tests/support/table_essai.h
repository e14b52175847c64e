#pragma once
// The main window as the table tests make it: in a fresh working directory
// holding the game directory's pictures (so each window starts with a new
// settings file), silent, with a fixed generator, recording its end instead
// of ending the test.

#include <cstdint>

#include "engine/hasard_rapide.h"
#include "sound/son_muet.h"
#include "support/dossier_temporaire.h"
#include "table/f_tarvine.h"

namespace tarvine::test {

struct TableEssai {
  DossierTemporaire rep{".jpg", ".rtf"};
  SonMuet son;
  HasardRapide hasard;
  F_Tarvine fenetre;
  bool fini = false;

  explicit TableEssai(int16_t langue, uint64_t graine = 1234)
      : hasard(graine), fenetre(son, hasard, langue) {
    hasard.fige(true);
    fenetre.fin = [this] { fini = true; };
#ifdef TARVINE_MODULE_HISTORIQUE
    fenetre.modulehistorique = TARVINE_MODULE_HISTORIQUE;
#endif
  }
};

}  // namespace tarvine::test
