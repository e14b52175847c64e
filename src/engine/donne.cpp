/*
 * Sets up a deal and hands out its cards, both at the start and in later draws. nouvelledonne only
 * reads ordicommence, so the leader must be settled before it runs, as quicommence does. It orders
 * the pack's identities, derives rank and suit from them, then deals through tirercartes.
 * indexpioche is the shared cursor: rows 0 to 9 fill the hands, row 10 is turned up, rows 11 to 31
 * form the stock.
 */
#include "engine/donne.h"

#include <algorithm>
#include <bit>

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "computer/tourordi.h"
#include "engine/affichage.h"
#include "settings/fichier_options.h"

namespace tarvine {

void quicommence(Jeu& jeu, int16_t alterne) {
  bool joueurmene;
  if (alterne != 0) {
    // departordi still tells who led the latest deal, so it is read before being overwritten
    // below: at -1 the computer led, and the player leads now.
    joueurmene = jeu.departordi != 0;
  } else {
    const double x = 2 * jeu.hasard.tirage();
    joueurmene = x > 1;
  }
  jeu.departordi = joueurmene ? 0 : -1;
  jeu.ihm.boitemessage(jeu.messagesdepart[joueurmene ? DEPART_JOUEUR : DEPART_ORDI], style::OK,
                       jeu.messagesdepart[DEPART_TITRE]);
  jeu.ordicommence = joueurmene ? 0 : -1;
}

void tablerepos(Jeu& jeu) {
  // A selection of announcement cards belongs to its deal.
  abandonneselection(jeu);
  const std::string dos = fichierdos(jeu);
  for (int i = 0; i < 5; ++i) chargeimage(jeu, lieujeu(i), dos);
  for (int i = 0; i < 5; ++i)
    if (jeu.table.images[lieucomputer(i)].visible) chargeimage(jeu, lieucomputer(i), dos);
  chargeimage(jeu, L_CAtout, dos);
  videimage(jeu, L_cartejoueur);
  videimage(jeu, L_carteordi);
  metlibelle(jeu, E_Pioche, "21");
  metlibelle(jeu, E_Scorevous, "0");
  metlibelle(jeu, E_Scorelui, "0");
  metlibelle(jeu, E_at, jeu.motatout);
}

// The final draw hides the turned-up card and the stock, so both are made visible again before the
// table goes back to rest.
void effacetable(Jeu& jeu) {
  montreimage(jeu, L_CAtout, true);
  montreimage(jeu, L_Tas, true);
  for (int i = 0; i < 5; ++i) montreimage(jeu, lieujeu(i), true);
  tablerepos(jeu);
}

namespace {
// 10 000 exchanges of two rows, each row drawn afresh; a row may be drawn twice.
void melange(Jeu& jeu) {
  constexpr int ECHANGES = 10000;
  std::array<uint8_t, 32> identites;
  // Only identities are shuffled, as bytes because the random source exchanges uint8_t rows.
  for (int i = 0; i < 32; ++i) identites[i] = static_cast<uint8_t>(jeu.paquet[i].identite);
  jeu.hasard.melange(identites.data(), 32, ECHANGES);
  for (int i = 0; i < 32; ++i) jeu.paquet[i].identite = identites[i];
}
}  // namespace

void nouvelledonne(Jeu& jeu) {
  jeu.annoncesfaites = {};
  jeu.montreesordi = 0;
  jeu.plicarte = {};
  jeu.jouesordi = 0;
  jeu.menesordi = 0;
  jeu.quinteamarquer = 0;
  jeu.quinteamontrer = 0;
  arretepausesept(jeu);  // a new deal ends an "Au Sept !" pause still on the table
  jeu.septechange = 0;
  abandonneselection(jeu);
  jeu.hauteurpli = HAUT_REPOS_PLI;
  jeu.gagnantpli = 0;

  effacetable(jeu);
  metlibelle(jeu, E_at, jeu.motatout);
  jeu.nbplis = 0;
  jeu.pointsjoueur = 0;
  jeu.tourjoueur = 0;
  jeu.pointsordi = 0;

  chargeoptions(jeu, true);

  jeu.indexpioche = 0;
  jeu.ordiajoue = false;
  jeu.nbcartesjoueur = jeu.nbcartesordi = 0;
  jeu.posjoueur = jeu.posordi = 0;
  jeu.plisjoueur = {};
  jeu.plisordi = {};
  jeu.paquet = {};
  jeu.vues = 0;

  for (int i = 0; i < 32; ++i) jeu.paquet[i].identite = static_cast<int16_t>(i);

  jeu.hasard.reseme();
  melange(jeu);
  jeu.rejouee = jeu.paquetsuivant.has_value();
  // A pack to replay overwrites the shuffle, then is cleared so that the following deal is
  // shuffled again.
  if (jeu.paquetsuivant) {
    for (int i = 0; i < 32; ++i) jeu.paquet[i].identite = (*jeu.paquetsuivant)[i];
    jeu.paquetsuivant.reset();
  }
  // Rank and suit must wait for the final identities: 13 gives suit index 1 and rank 6, the king
  // of hearts.
  for (auto& ligne : jeu.paquet) {
    const Carte c = cartedidentite(ligne.identite);
    ligne.rang = c.rang;
    ligne.couleur = c.couleur;
  }
  if (jeu.journal) jeu.journal->donne();

  for (int k = 0; k < 5; ++k) tirercartes(jeu, jeu.ordicommence, k, k);
  triemain(jeu, 0);
  triemain(jeu, 1);

  const LignePaquet& retournee = jeu.paquet[jeu.indexpioche];
  jeu.talon = Carte{retournee.rang, retournee.couleur};
  chargecarte(jeu, L_CAtout, jeu.talon);
  // The + 1 shifts the suit index past entry 0: hearts, index 1, reads entry 2.
  metlibelle(jeu, E_at, jeu.motatout + " " + jeu.nomscouleurs[indexcouleur(jeu.talon.couleur) + 1]);
  jeu.indexpioche = 11;
  jeu.donneencours = -1;

  if (jeu.ordicommence != 0)
    tourordi(jeu);
  else
    jeu.tourjoueur = -1;
}

namespace {
// One side takes the next card: row indexpioche, or the turned-up card once
// the rows are spent.
Carte prendcarte(Jeu& jeu, int camp, int slot, bool second) {
  Carte c;
  int ligne = jeu.indexpioche;
  // The last draw starts at 31: the first side takes row 31, the cursor reaches 32, and the second
  // side gets the turned-up card, logged as row 32. Reading the pack there would run past its end.
  if (second && jeu.indexpioche >= 31) {
    c = jeu.talon;
    ligne = 32;
    montreimage(jeu, L_CAtout, false);
  } else {
    const LignePaquet& l = jeu.paquet[jeu.indexpioche];
    c = Carte{l.rang, l.couleur};
  }
  jeu.indexpioche += 1;
  if (jeu.journal) jeu.journal->pioche(camp, c, slot, ligne);
  return c;
}

void donnejoueur(Jeu& jeu, int slot, bool second) {
  jeu.mainjoueur[slot] = prendcarte(jeu, 0, slot, second);
  chargecarte(jeu, lieujeu(slot), jeu.mainjoueur[slot]);
}

void donneordi(Jeu& jeu, int slot, bool second) {
  // The cast replaces only the card; the slot's working columns keep their values.
  static_cast<Carte&>(jeu.mainordi[slot]) = prendcarte(jeu, 1, slot, second);
  chargecarte(jeu, lieucomputer(slot), jeu.mainordi[slot]);
}
}  // namespace

// At 10 the turned-up card is still under the cursor, so the stock counts 21, not 22. The last
// draw leaves the cursor at 33, shown as 0 instead of -1.
std::string textepioche(int16_t indexpioche) {
  if (indexpioche > 32) return "0";
  if (indexpioche == 10) return "21";
  return std::to_string(32 - indexpioche);
}

void tirercartes(Jeu& jeu, int16_t leader, int slotjoueur, int slotordi) {
  if (jeu.indexpioche > 31) return;
  montreimage(jeu, lieujeu(slotjoueur), true);
  if (leader == 0) {
    donnejoueur(jeu, slotjoueur, false);
    donneordi(jeu, slotordi, true);
  } else {
    donneordi(jeu, slotordi, false);
    donnejoueur(jeu, slotjoueur, true);
  }
  metlibelle(jeu, E_Pioche, textepioche(jeu.indexpioche));
  if (jeu.indexpioche >= 32) montreimage(jeu, L_Tas, false);
}

void paquetneuf(Jeu& jeu) {
  for (int id = 0; id < 32; ++id) {
    const Carte c = cartedidentite(id);
    jeu.paquet[id] = {static_cast<int16_t>(id), c.rang, c.couleur};
  }
  jeu.vues = 0;
}

int16_t brisquesvues(const Jeu& jeu) {
  // The tens and aces: ranks 7 and 8 of each suit.
  constexpr uint32_t BRISQUES = 0xc0c0c0c0u;
  // Each suit fills one byte of vues, with rank - 1 as the bit, so ranks 7 and 8 are bits 6 and 7,
  // or 0xc0. The count runs from 0 to 8.
  return static_cast<int16_t>(std::popcount(jeu.vues & BRISQUES));
}

bool ordiasept(const Jeu& jeu) {
  for (const auto& c : jeu.mainordi)
    if (c.rang == 1 && c.couleur == jeu.talon.couleur) return true;
  return false;
}

}  // namespace tarvine
