/*
 * Settles a quinte held back until the trick ends; each function acts only while its flag is -1,
 * then clears it, so repeats do nothing.
 */
#include "announcements/quinte.h"

#include "announcements/annonces_ordi.h"
#include "engine/donne.h"

namespace tarvine {

void revelequinte(Jeu& jeu) {
  if (jeu.quinteamarquer != -1) return;
  for (const Carte& c : jeu.cartesquinte) marquevue(jeu, c);
  jeu.quinteamarquer = 0;
}

void montrequinte(Jeu& jeu) {
  if (jeu.quinteamontrer != -1) return;
  montreannonce(jeu, 0, 4, jeu.messagesannonces[ANNONCE_TITREQUINTE]);
  jeu.quinteamontrer = 0;
}

}  // namespace tarvine
