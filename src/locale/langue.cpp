#include "locale/langue.h"

#include "engine/affichage.h"
#include "engine/jeu.h"
#include "engine/modele_table.h"
#include "locale/textes_langues.h"
#include "settings/options.h"

namespace tarvine {

Textes::Textes() { chargelangue(*this, FRANCAIS); }

void remplislistemusique(TextesNiveaux& n, const std::string& mot, const std::string& perso) {
  for (int i = 0; i <= 4; ++i) n.listemusique[i] = mot + std::to_string(i + 1);
  n.listemusique[4] += perso;
}

void chargelangue(Textes& textes, int16_t langue) {
  if (langue == FRANCAIS)
    textesfrancais(textes);
  else if (langue == ANGLAIS)
    textesanglais(textes);
  else
    return;
  texteshistorique(textes.fenetrehistorique, langue);
  textesrevue(textes.revue, langue);
  textes.langue = langue;
}

void chargelangue(Jeu& jeu, int16_t langue) {
  if (langue != FRANCAIS && langue != ANGLAIS) return;
  chargelangue(static_cast<Textes&>(jeu), langue);
  // The trump label shows the trump word alone; the next deal names the suit again.
  metlibelle(jeu, E_at, jeu.motatout);
  // The labels that carry the window's own captions, shown or not.
  metlibelle(jeu, E_annonc1, jeu.fenetreprincipale.annonc1);
  // (the keys' instruction stands in annonc2 during a selection started from
  // the keyboard).
  const TextesTarvine& f = jeu.fenetreprincipale;
  metlibelle(jeu, E_annonc2, jeu.annonceclavier != 0 ? f.annonclavier : f.annonc2);
  metlibelle(jeu, E_auseptmessage, jeu.fenetreprincipale.auseptmessage);
  // The options dialog's words for the seven pause.
  textesoptions(jeu);
}

bool touchelangue(int codetouche, bool ctrl, bool alt, bool /*shift*/) {
  return codetouche == TOUCHE_L && ctrl && alt;
}

void basculelangue(Textes& textes) {
  chargelangue(textes, textes.langue == FRANCAIS ? ANGLAIS : FRANCAIS);
}

void basculelangue(Jeu& jeu) { chargelangue(jeu, jeu.langue == FRANCAIS ? ANGLAIS : FRANCAIS); }

}  // namespace tarvine
