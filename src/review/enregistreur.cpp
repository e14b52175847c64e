/*
 * Builds the Deroulement of a deal while it is being played. debut throws away the previous
 * record, copies the pack, first lead and options from the game and opens the recording; ajoute
 * then appends events in the order they come, until fin stores the points and closes it. The
 * functions that make an Evenement store nothing themselves: their result has to be passed to
 * ajoute.
 */
#include "review/enregistreur.h"

namespace tarvine {

void Enregistreur::debut(const Jeu& jeu) {
  d_ = Deroulement{};
  for (int i = 0; i < 32; ++i) d_.paquet[i] = Carte{jeu.paquet[i].rang, jeu.paquet[i].couleur};
  d_.premier = jeu.ordicommence != 0 ? 1 : 0;
  OptionsDeroulement& o = d_.options;
  o.niveau = jeu.niveau;
  o.triauto = jeu.triauto;
  o.optionausept = jeu.optionausept;
  o.attentesept = jeu.attentesept;
  o.optcinquante = jeu.optcinquante;
  o.langue = jeu.langue;
  o.rejeu = jeu.rejouee;
  encours_ = true;
}

void Enregistreur::ajoute(const Evenement& e) {
  // Events arriving before debut or after fin are dropped silently.
  if (encours_ && !refusrepete(d_.evenements, e)) d_.evenements.push_back(e);
}

void Enregistreur::fin(const Jeu& jeu) {
  // A second call changes nothing, so the points of the first one stay.
  if (!encours_) return;
  d_.fini = true;
  d_.pointsjoueur = jeu.pointsjoueur;
  d_.pointsordi = jeu.pointsordi;
  encours_ = false;
}

Evenement Enregistreur::pioche(int camp, const Carte& c, int slot, int ligne) {
  Evenement e;
  e.sorte = Evenement::Pioche;
  e.camp = camp;
  e.carte = c;
  e.slot = slot;
  e.n = ligne;
  return e;
}

Evenement Enregistreur::joue(int camp, const Carte& c, int slot, int pli) {
  Evenement e;
  e.sorte = Evenement::Joue;
  e.camp = camp;
  e.carte = c;
  e.slot = slot;
  e.n = pli;
  return e;
}

Evenement Enregistreur::refuse(int camp, const Carte& c, int slot) {
  Evenement e;
  e.sorte = Evenement::Refuse;
  e.camp = camp;
  e.carte = c;
  e.slot = slot;
  return e;
}

Evenement Enregistreur::pli(int num, int gagnant) {
  Evenement e;
  e.sorte = Evenement::Pli;
  e.n = num;
  e.camp = gagnant;
  return e;
}

Evenement Enregistreur::echange(int camp, const Carte& sept, const Carte& talon) {
  Evenement e;
  e.sorte = Evenement::Echange;
  e.camp = camp;
  e.carte = sept;
  e.autre = talon;
  return e;
}

// type must not be null, and has to be a word typeconnu accepts, with one to five cards, for the
// text to be readable again.
Evenement Enregistreur::annonce(int camp, const char* type, const std::vector<Carte>& cartes,
                                int points) {
  Evenement e;
  e.sorte = Evenement::Annonce;
  e.camp = camp;
  e.type = type;
  e.points = points;
  e.cartes = cartes;
  return e;
}

}  // namespace tarvine
