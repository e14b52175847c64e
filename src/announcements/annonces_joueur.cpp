#include "announcements/annonces_joueur.h"

#include <string>
#include <vector>

#include "announcements/annonces.h"
#include "announcements/sept.h"
#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/partie.h"

namespace tarvine {

namespace {

const char* const TITRE = "Tarvine";

void message(Jeu& jeu, const std::string& texte) { jeu.ihm.boitemessage(texte, style::OK, TITRE); }

void journalannonce(Jeu& jeu, const char* type, const std::vector<Carte>& cartes, int points) {
  if (jeu.journal) jeu.journal->annonce(0, type, cartes, points);
}

// Every card of one suit (that of the first) and of one of the given ranks.
bool memecouleur(const std::vector<Carte>& cartes, std::initializer_list<int16_t> rangs) {
  for (const Carte& c : cartes) {
    if (c.vide() || c.couleur != cartes[0].couleur) return false;
    bool permis = false;
    for (int16_t r : rangs) permis = permis || c.rang == r;
    if (!permis) return false;
  }
  return true;
}

struct Combinaison {
  const char* type;
  int base;
  MessageAnnonce message;
  std::initializer_list<int16_t> rangs;
};

// A mariage, tierce or quarteron of the player (two to four cards).
void annoncecouleur(Jeu& jeu, const std::vector<Carte>& cartes) {
  static const Combinaison combinaisons[] = {
      {"mariage", 20, ANNONCE_MARIAGE, {5, 6}},
      {"tierce", 30, ANNONCE_TIERCE, {4, 5, 6}},
      {"quarteron", 40, ANNONCE_QUARTERON, {4, 5, 6, 8}},
  };
  const Combinaison& k = combinaisons[cartes.size() - 2];
  const char couleur = cartes[0].couleur;
  if (!memecouleur(cartes, k.rangs) || !annoncelibre(jeu, couleur, 0)) {
    message(jeu, jeu.messagesannonces[ANNONCE_REFUSEE]);
    return;
  }
  const int p = pointsannonce(jeu, k.base, couleur);
  for (const Carte& c : cartes) marquevue(jeu, c);
  marqueannonce(jeu, couleur, 0);
  journalannonce(jeu, k.type, cartes, p);
  message(jeu, jeu.messagesannonces[k.message] + std::to_string(p) + " points");
  jeu.pointsjoueur = static_cast<int16_t>(jeu.pointsjoueur + p);
}

// Puts the table back to rest after the second press: scores, instruction
// labels, raised cards.
void finselection(Jeu& jeu) {
  metlibelle(jeu, E_Scorevous, std::to_string(jeu.pointsjoueur));
  metlibelle(jeu, E_Scorelui, std::to_string(jeu.pointsordi));
  jeu.annonceclavier = 0;
  jeu.table.libelles[E_annonc1].visible = false;
  jeu.table.libelles[E_annonc2].visible = false;
  for (int k = 0; k < 5; ++k) {
    if (jeu.selectionannonce[k] != -1) continue;
    jeu.table.images[lieujeu(k)].haut = HAUT_MAIN;
    jeu.selectionannonce[k] = 0;
  }
}

// The player's tarvine wins the deal at once, unless the computer holds the
// trump tarvine. The table is put back to rest before the deal ends, since
// the end of the deal may already start the next one.
void annoncetarvine(Jeu& jeu, const std::vector<Carte>& cartes) {
  journalannonce(jeu, "tarvine", cartes, 0);
  if (tarvineatout(jeu, 1)) {
    jeu.pointsordi = static_cast<int16_t>(jeu.pointsjoueur + 1);
    message(jeu, jeu.messagesannonces[ANNONCE_TARVINEBATTUE]);
  } else {
    jeu.pointsjoueur = static_cast<int16_t>(jeu.pointsordi + 1);
    message(jeu, jeu.messagesannonces[ANNONCE_TARVINE]);
  }
  finselection(jeu);
  arretepausesept(jeu);
  findonne(jeu);
}

void annoncequinte(Jeu& jeu, const std::vector<Carte>& cartes) {
  const bool variante = jeu.optcinquante == 1 && jeu.ordicommence == 0;
  marqueannonce(jeu, 'Z', 0);
  journalannonce(jeu, "quinte", cartes, 50);
  if (variante) {
    // The computer learns these cards only at the end of the trick.
    jeu.quinteamarquer = -1;
    for (int i = 0; i < 5; ++i) jeu.cartesquinte[i] = cartes[i];
    message(jeu, jeu.messagesannonces[ANNONCE_QUINTE] + "\r\n" +
                     jeu.messagesannonces[ANNONCE_QUINTEAPRES]);
  } else {
    for (const Carte& c : cartes) marquevue(jeu, c);
    message(jeu, jeu.messagesannonces[ANNONCE_QUINTE]);
  }
  jeu.pointsjoueur = static_cast<int16_t>(jeu.pointsjoueur + 50);
}

}  // namespace

void abandonneselection(Jeu& jeu) {
  jeu.modeannonce = 0;
  jeu.annonceclavier = 0;
  jeu.table.libelles[E_annonc1].visible = false;
  jeu.table.libelles[E_annonc2].visible = false;
  for (int k = 0; k < 5; ++k) {
    jeu.selectionannonce[k] = 0;
    jeu.table.images[lieujeu(k)].haut = HAUT_MAIN;
  }
}

void basculeselection(Jeu& jeu, int k) {
  if (jeu.modeannonce != -1 || k < 0 || k > 4) return;
  if (jeu.mainjoueur[k].vide()) return;  // a played card's picture is hidden
  const bool choisie = jeu.selectionannonce[k] == -1;
  jeu.selectionannonce[k] = choisie ? 0 : -1;
  jeu.table.images[lieujeu(k)].haut = choisie ? HAUT_MAIN : HAUT_SELECTION;
}

void annoncejoueur(Jeu& jeu, bool clavier) {
  if (jeu.donneencours != -1) return;

  if (jeu.modeannonce == 0) {
    jeu.modeannonce = -1;
    jeu.annonceclavier = clavier ? -1 : 0;
    for (int k = 0; k < 5; ++k) {
      jeu.selectionannonce[k] = 0;
      jeu.table.images[lieujeu(k)].haut = HAUT_MAIN;  // nothing stays raised from before
    }
    // The keys' instruction stands in the taller label.
    const bool doubleclic = clavier || jeu.modedoubleclique != 0;
    metlibelle(jeu, E_annonc1, jeu.fenetreprincipale.annonc1);
    metlibelle(jeu, E_annonc2,
               clavier ? jeu.fenetreprincipale.annonclavier : jeu.fenetreprincipale.annonc2);
    jeu.table.libelles[E_annonc2].visible = doubleclic;
    jeu.table.libelles[E_annonc1].visible = !doubleclic;
    return;
  }

  jeu.modeannonce = 0;
  std::vector<Carte> cartes;
  for (int k = 0; k < 5; ++k)
    if (jeu.selectionannonce[k] == -1) cartes.push_back(jeu.mainjoueur[k]);

  if (cartes.size() >= 2 && cartes.size() <= 4) {
    annoncecouleur(jeu, cartes);
  } else if (cartes.size() == 5) {
    std::array<Carte, 5> main;
    for (int i = 0; i < 5; ++i) main[i] = cartes[i];
    if (esttarvine(main) && annoncelibre(jeu, main[0].couleur, 0)) {
      annoncetarvine(jeu, cartes);
      return;
    }
    if (estquinte(main) && annoncelibre(jeu, 'Z', 0))
      annoncequinte(jeu, cartes);
    else
      message(jeu, jeu.messagesannonces[ANNONCE_REFUSEE]);
  }
  finselection(jeu);
}

}  // namespace tarvine
