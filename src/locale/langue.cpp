#include "locale/langue.h"

#include "engine/affichage.h"
#include "engine/jeu.h"
#include "engine/modele_table.h"
#include "locale/textes_langues.h"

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
  textes.langue = langue;
}

void chargelangue(Jeu& jeu, int16_t langue) {
  if (langue != FRANCAIS && langue != ANGLAIS) return;
  const std::string ancienmot = jeu.motatout;
  const auto anciennoms = jeu.nomscouleurs;
  chargelangue(static_cast<Textes&>(jeu), langue);

  // During a deal the label names the trump suit: keep it named, in the new
  // language, rather than leave the player without it until the next deal.
  const std::string& libelle = jeu.table.libelles[E_at].texte;
  std::string nouveau = jeu.motatout;
  for (size_t i = 1; i < anciennoms.size(); ++i)
    if (libelle == ancienmot + " " + anciennoms[i]) nouveau += " " + jeu.nomscouleurs[i];
  metlibelle(jeu, E_at, nouveau);
}

bool touchelangue(int codetouche, bool ctrl, bool alt, bool /*shift*/) {
  return codetouche == TOUCHE_L && ctrl && alt;
}

void basculelangue(Textes& textes) {
  chargelangue(textes, textes.langue == FRANCAIS ? ANGLAIS : FRANCAIS);
}

void basculelangue(Jeu& jeu) { chargelangue(jeu, jeu.langue == FRANCAIS ? ANGLAIS : FRANCAIS); }

}  // namespace tarvine
