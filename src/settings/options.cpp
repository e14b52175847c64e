/*
 * Turns the player's actions in the options dialog into changes of the model, and carries that
 * model into the game on OK. Opening and cancelling both reload the dialog from the stored
 * settings through chargeoptions, which calls back the box and slider functions here. Most choices
 * wait in jeu.options until okoptions applies and stores them; sorting, animation and the quinte
 * box change the game at once. List positions count from 0 with -1 for none, stored values from 1
 * with 0 for none.
 */
#include "settings/options.h"

#include <algorithm>

#include "engine/affichage.h"
#include "engine/habillage.h"
#include "settings/fichier_options.h"

namespace tarvine {

namespace {

int16_t boite(int16_t etat) { return etat != 0 ? 1 : 0; }

int position(int p, int taille) { return p >= 0 && p < taille ? p : -1; }

void reactionausept(Jeu& jeu) {
  const bool actif = jeu.options.auseptoption != 0;
  jeu.options.tpsseptactif = actif;
  jeu.options.resultvisible = actif;
}

bool mainpleine(const Jeu& jeu) {
  return std::none_of(jeu.mainjoueur.begin(), jeu.mainjoueur.end(),
                      [](const Carte& c) { return c.vide(); });
}

}  // namespace

std::string fichiermusique(int16_t choix) {
  return "musique" + std::to_string(choix) + (choix == 5 ? ".wav" : ".mid");
}

// With no settings file chargeoptions returns at once, and cocheauseptoption skips its reaction
// when the box is unchanged; the two calls after the load set the slider's text and state in those
// cases too.
void activeoptions(Jeu& jeu) {
  chargeoptions(jeu, false);
  reglesept(jeu, jeu.options.tpssept);
  reactionausept(jeu);
}

void choisirniveau(Jeu& jeu, int choix) {
  if (choix >= 0 && choix <= 3) jeu.options.niveauchoisi = choix;
}

void cochetriauto(Jeu& jeu, int16_t etat) { jeu.triauto = boite(etat); }

void cocheanimcartes(Jeu& jeu, int16_t etat) { jeu.animcartes = boite(etat); }

void cocheoptcinquante(Jeu& jeu, int16_t etat) { jeu.optcinquante = boite(etat); }

void cocheauseptoption(Jeu& jeu, int16_t etat) {
  if (jeu.options.auseptoption == boite(etat)) return;
  jeu.options.auseptoption = boite(etat);
  reactionausept(jeu);
}

// Right button and double click exclude each other. The new state is stored before the other box
// is cleared, so the nested call finds no conflict and ends there, with a single beep.
void cochebdroit(Jeu& jeu, int16_t etat) {
  if (jeu.options.bdroit == boite(etat)) return;
  jeu.options.bdroit = boite(etat);
  if (jeu.options.bdroit != 0 && jeu.options.doubleclique != 0) {
    cochedoubleclique(jeu, 0);
    jeu.ihm.bip();
  }
}

void cochedoubleclique(Jeu& jeu, int16_t etat) {
  if (jeu.options.doubleclique == boite(etat)) return;
  jeu.options.doubleclique = boite(etat);
  if (jeu.options.doubleclique != 0 && jeu.options.bdroit != 0) {
    cochebdroit(jeu, 0);
    jeu.ihm.bip();
  }
}

// Clamped as an int before narrowing, so a large value cannot wrap; the 0 of a fresh file becomes
// 10.
void reglesept(Jeu& jeu, int valeur) {
  jeu.options.tpssept = static_cast<int16_t>(std::clamp<int>(valeur, TPSSEPT_MIN, TPSSEPT_MAX));
  textesoptions(jeu);
}

// 15 gives "=15 s", 30 the no-limit message.
void textesoptions(Jeu& jeu) {
  const int16_t v = jeu.options.tpssept;
  jeu.options.result =
      v >= TPSSEPT_MAX ? jeu.messagesannonces[ANNONCE_SANSLIMITE] : "=" + std::to_string(v) + " s";
}

void regleattente(Jeu& jeu, int valeur) {
  jeu.options.tempsattente =
      static_cast<int16_t>(std::clamp<int>(valeur, TEMPSATTENTE_MIN, TEMPSATTENTE_MAX));
}

void choisirmusique(Jeu& jeu, int p) { jeu.options.listemusique = position(p, NBMUSIQUES); }

void choisirfondjeu(Jeu& jeu, int p) { jeu.options.listefondjeu = position(p, NBHABILLAGES); }

void choisirfondcarte(Jeu& jeu, int p) { jeu.options.listefondcarte = position(p, NBFONDSCARTE); }

void okoptions(Jeu& jeu) {
  ModeleOptions& o = jeu.options;
  jeu.niveau = static_cast<int16_t>(o.niveauchoisi + 1);
  // The deal played again goes on at the level the dialog showed and stored.
  if (jeu.niveaurejeu != 0) jeu.niveaurejeu = jeu.niveau;
  jeu.attentepli = o.tempsattente;
  jeu.attentesept = o.tpssept;
  // The game's flags are -1 or 0, as chargeoptions sets them, while the boxes hold 1 or 0.
  jeu.modebdroit = o.bdroit != 0 ? -1 : 0;
  jeu.table.mainglissable = true;
  jeu.modedoubleclique = o.doubleclique != 0 ? -1 : 0;
  jeu.table.mainglissable = o.doubleclique == 0;

  const auto musique = static_cast<int16_t>(o.listemusique + 1);
  if (jeu.choixmusique != musique) {
    jeu.choixmusique = musique;
    if (jeu.table.musiquecochee) jeu.son.lancemusique(fichiermusique(jeu.choixmusique));
  }

  const auto dos = static_cast<int16_t>(o.listefondcarte + 1);
  if (jeu.fondcarte != dos) {
    jeu.fondcarte = dos;
    appliquefondcarte(jeu);
  }

  const auto habillage = static_cast<int16_t>(o.listefondjeu + 1);
  if (jeu.habillage != habillage) {
    appliquehabillage(jeu, habillage);
    if (jeu.erreurhabillage != 0) {
      jeu.erreurhabillage = 0;
      // Back to the skin on the table: the one stored by an earlier OK, or
      // before any OK of this run the one the file holds, so the file keeps it.
      o.listefondjeu =
          jeu.habillage != 0 ? position(jeu.habillage - 1, NBHABILLAGES) : o.listefondjeufichier;
    } else {
      jeu.habillage = habillage;
    }
  }

  // Must follow the level and skin steps, since it stores jeu.niveau and the list positions: if
  // skin 4 fails with skin 2 on the table, the position is back to 1 and 2 is written.
  ecritoptions(jeu);

  // Sorting a hand whose card lies on the table would move its empty slot,
  // and the draw would then fill the wrong one: the end of the trick sorts it.
  if (jeu.donneencours != 0 && jeu.indexpioche < 34 && jeu.triauto != 0 && mainpleine(jeu))
    triemain(jeu, 0);
}

// Reloading also takes back the boxes that had already changed the game.
void annuleroptions(Jeu& jeu) { chargeoptions(jeu, false); }

}  // namespace tarvine
