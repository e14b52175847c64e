#pragma once
// The one state of the game: the deal, the match, the computer's working
// results, the announcements, the settings, the texts and the table model,
// with the three doors to the outside.

#include "announcements/etat_annonces.h"
#include "computer/etat_ordi.h"
#include "engine/etat_donne.h"
#include "engine/etat_match.h"
#include "engine/interfaces.h"
#include "engine/journal.h"
#include "engine/modele_table.h"
#include "expert/etat_expert.h"
#include "locale/textes.h"
#include "settings/reglages.h"

namespace tarvine {

struct Jeu : EtatDonne, EtatMatch, EtatOrdi, EtatAnnonces, EtatExpert, Reglages, Textes {
  Jeu(Ihm& i, Son& s, Hasard& h) : ihm(i), son(s), hasard(h) {}

  Ihm& ihm;
  Son& son;
  Hasard& hasard;
  ModeleTable table;
  Journal* journal = nullptr;  // optional observer of the events
};

}  // namespace tarvine
