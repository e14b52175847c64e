#include "announcements/sept.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "computer/tourordi.h"
#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/durees.h"

namespace tarvine {

namespace {

// The longest wait with a countdown; this many seconds or more: no limit.
constexpr int SANS_LIMITE = 30;

// The turned-up card lies on the table until it is drawn with the last card
// of the stock.
bool talonsurtable(const Jeu& jeu) { return jeu.indexpioche <= 31; }

Carte septatout(const Jeu& jeu) { return Carte{1, jeu.atout()}; }

// Ticks after which the pause ends (also what the button sets).
int16_t finsept(const Jeu& jeu) {
  return static_cast<int16_t>(std::clamp<int>(jeu.attentesept, 0, SANS_LIMITE) *
                              TICS_SEPT_PAR_SECONDE);
}

}  // namespace

bool pauseseptencours(const Jeu& jeu) { return jeu.table.annulesept; }

void echangesept(Jeu& jeu, int k) {
  // With the option on, once the computer has led the eleventh trick the
  // pause was the player's last chance.
  if (jeu.optionausept == -1 && jeu.ordicommence != 0 && jeu.ordiajoue && jeu.indexpioche >= 31)
    return;
  if (jeu.donneencours == -1 && jeu.modeannonce == 0 && k >= 0 && k <= 4 && talonsurtable(jeu) &&
      jeu.mainjoueur[k] == septatout(jeu)) {
    const Carte talon = jeu.talon;
    jeu.mainjoueur[k].rang = talon.rang;
    jeu.talon.rang = 1;
    jeu.septechange = -1;
    if (jeu.journal) jeu.journal->echange(0, septatout(jeu), talon);
    chargecarte(jeu, lieujeu(k), jeu.mainjoueur[k]);
    chargecarte(jeu, L_CAtout, jeu.talon);
  }
  if (pauseseptencours(jeu)) annulesept(jeu);
}

void ordiechangesept(Jeu& jeu) {
  if (jeu.septechange != 0 || !talonsurtable(jeu)) return;
  int slot = -1;
  for (int i = 0; i < 5 && slot < 0; ++i)
    if (static_cast<const Carte&>(jeu.mainordi[i]) == septatout(jeu)) slot = i;
  if (slot < 0) return;
  jeu.septechange = -1;
  const Carte talon = jeu.talon;
  jeu.mainordi[slot].rang = talon.rang;
  jeu.talon.rang = 1;
  if (jeu.journal) jeu.journal->echange(1, septatout(jeu), talon);
  jeu.ihm.boitemessage(jeu.messagesannonces[ANNONCE_ECHANGEORDI], style::OK | style::INFORMATION, "Tarvine");
  chargecarte(jeu, lieucomputer(slot), jeu.mainordi[slot]);
  chargecarte(jeu, L_CAtout, jeu.talon);
}

bool pauseseptpossible(const Jeu& jeu) {
  return jeu.optionausept == -1 && jeu.septechange == 0 && jeu.talon.rang != 1 && !ordiasept(jeu) &&
         !estvue(jeu, septatout(jeu)) && jeu.indexpioche == 31 && jeu.ordicommence == -1;
}

void debutpausesept(Jeu& jeu) {
  sonausept(jeu);
  jeu.comptesept = 0;
  metlibelle(jeu, E_auseptmessage, jeu.fenetreprincipale.auseptmessage);
  jeu.table.libelles[E_auseptmessage].visible = true;
  if (jeu.attentesept < SANS_LIMITE) {
    metlibelle(jeu, E_ausepttiming, std::to_string(std::max<int>(jeu.attentesept, 0)));
    jeu.table.libelles[E_ausepttiming].visible = true;
    jeu.table.timer3actif = true;
  }
  jeu.table.annulesept = true;
}

void timer3(Jeu& jeu, bool libre) {
  if (!jeu.table.timer3actif) return;
  if (jeu.comptesept < finsept(jeu)) jeu.comptesept += 1;
  const double reste =
      std::floor(jeu.attentesept - jeu.comptesept / static_cast<double>(TICS_SEPT_PAR_SECONDE));
  metlibelle(jeu, E_ausepttiming, std::to_string(std::max(0, static_cast<int>(reste))));
  if (jeu.comptesept >= finsept(jeu) && libre) finpausesept(jeu);
}

void annulesept(Jeu& jeu) {
  jeu.comptesept = finsept(jeu);
  jeu.table.timer3actif = true;
}

void arretepausesept(Jeu& jeu) {
  jeu.comptesept = 0;
  jeu.table.annulesept = false;
  jeu.table.libelles[E_auseptmessage].visible = false;
  jeu.table.libelles[E_ausepttiming].visible = false;
  jeu.table.timer3actif = false;
}

void finpausesept(Jeu& jeu) {
  arretepausesept(jeu);
  // The computer leads the eleventh trick, if the deal is still waiting for
  // it: a pause left over from a deal that ended meanwhile only goes away.
  const bool attendordi = jeu.donneencours == -1 && jeu.ordicommence != 0 && !jeu.ordiajoue &&
                          jeu.tourjoueur == 0 && jeu.gagnantpli == 0 && jeu.indexpioche == 31;
  if (attendordi) tourordi(jeu);
}

void sonausept(Jeu& jeu) { jeu.son.jouerson("ausept.WAV"); }

}  // namespace tarvine
