#include "computer/tourordi.h"

#include "announcements/annonces_ordi.h"
#include "announcements/sept.h"
#include "computer/choix_carte.h"
#include "computer/connaissance.h"
#include "computer/strategie_ordi.h"
#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/pli.h"
#include "expert/decision_jeu.h"

namespace tarvine {

namespace {

bool septdatout(const Jeu& jeu, const Carte& c) {
  return !c.vide() && c.rang == 1 && c.couleur == jeu.atout();
}

// What to play when the searches found nothing (a hand the valuation did
// not expect): the first card the computer may play, else any card it holds.
int secours(const Jeu& jeu, const std::array<bool, 5>& permises) {
  for (int k = 0; k < 5; ++k)
    if (permises[k]) return k;
  for (int k = 0; k < 5; ++k)
    if (!jeu.mainordi[k].vide()) return k;
  return AUCUNE;
}

// The Expert's card. It takes the turned-up card with its trump seven as
// soon as it may, then thinks; Confirmé's choice stands in when the Expert
// finds no world that fits what it knows. ANNULE: the game moved on while it
// was thinking (a new deal, a new match).
constexpr int ANNULE = -2;

// The Expert takes the turned-up card with the trump seven before it thinks.
void echangeexpert(Jeu& jeu) {
  if (cartesrestantes(jeu) > 0 && jeu.septechange == 0 && ordiasept(jeu)) {
    ordiechangesept(jeu);
    strategieordi(jeu);
  }
}

int choixexpert(Jeu& jeu) {
  echangeexpert(jeu);
  const int16_t encours = jeu.donneencours;
  const int16_t plis = jeu.nbplis;
  const expert::Decision d = decisionexpert(jeu, 1);
  if (jeu.donneencours != encours || jeu.nbplis != plis || jeu.tourjoueur != 0) return ANNULE;
  const auto permises = cartespermises(jeu);
  if (d.slot >= 0 && d.slot < 5 && permises[d.slot]) return d.slot;
  const int s = cherchecartes(jeu, permises).meilleure;
  return s != AUCUNE ? s : secours(jeu, permises);
}

}  // namespace

void tourordi(Jeu& jeu) {
  jeu.tourjoueur = 0;
  strategieordi(jeu);
  if (tarvineenmain(jeu)) {
    // The announcement of the tarvine decides the deal; no card is played.
    ordiannonce(jeu, 0);
    return;
  }

  const bool mene = jeu.ordicommence != 0;
  // The card put down last lies on top.
  if (mene) {
    jeu.table.devant(L_carteordi);
    jeu.table.devant(L_cartejoueur);
  } else {
    jeu.table.devant(L_cartejoueur);
    jeu.table.devant(L_carteordi);
  }
  int s;
  if (jeu.carteimposee) {
    if (jeu.niveau == 4) echangeexpert(jeu);
    s = jeu.carteimposee(jeu);
  } else if (jeu.niveau == 4) {
    s = choixexpert(jeu);
  } else {
    const auto permises = cartespermises(jeu);
    s = choixniveau(jeu, cherchecartes(jeu, permises));
    if (s == AUCUNE) s = secours(jeu, permises);
  }
  if (s < 0) return;

  if (cartesrestantes(jeu) <= 0) jeu.septechange = -1;
  if (jeu.septechange == 0 &&
      (septdatout(jeu, jeu.mainordi[s]) || (cartesrestantes(jeu) < 3 && ordiasept(jeu))))
    ordiechangesept(jeu);

  const int16_t encours = jeu.donneencours;
  ordiannonce(jeu, s);
  // An announcement can end the deal (a tarvine completed by the exchange);
  // the next deal may even have started behind the result. This turn is over.
  if (jeu.donneencours != encours || jeu.tourjoueur != 0) return;
  if (jeu.mainordi[s].vide()) s = secours(jeu, cartespermises(jeu));
  if (s == AUCUNE) return;

  jeu.ihm.rafraichir();
  posecarteordi(jeu, s);

  if (mene) {
    jeu.ordiajoue = true;
    jeu.tourjoueur = -1;  // the player answers this card
    return;
  }
  jeu.ihm.attendre(jeu.attentepli);
  jeu.table.devant(L_cartejoueur);
  jeu.nbplis += 1;
  resoutpli(jeu, 0);
}

}  // namespace tarvine
