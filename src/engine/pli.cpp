/*
 * Plays one trick, from the player's card to the draw that follows it. The player's card either
 * settles a trick the computer led or hands over to the computer's turn. Settling stores the cards
 * and leaves the winner in gagnantpli; later ticks of Timer2 see it there, move the collected
 * backs and run the end of the trick. tourjoueur stays 0 from the card accepted until then, so a
 * second card cannot slip in. Flags hold -1 for yes and 0 for no.
 */
#include "engine/pli.h"

#include "announcements/quinte.h"
#include "announcements/sept.h"
#include "computer/tourordi.h"
#include "engine/affichage.h"
#include "engine/donne.h"
#include "engine/partie.h"

namespace tarvine {

namespace {
// Which side put card c down in this trick, for the Expert's reading of
// the opponent's play.
void marquejouee(Jeu& jeu, const Carte& c, int camp) {
  const int id = identitecarte(c);
  if (id < 0) return;
  jeu.plicarte[static_cast<size_t>(id)] = static_cast<int8_t>(jeu.nbplis + 1);
  if (camp == 1) jeu.jouesordi |= 1u << id;
  // Bit nbplis stands for trick nbplis + 1: a third trick led by the computer has nbplis 2 and
  // sets bit 2. Both cards of the trick may set it, with the same result.
  if (jeu.ordicommence != 0 && jeu.nbplis >= 0 && jeu.nbplis < 16)
    jeu.menesordi = static_cast<uint16_t>(jeu.menesordi | (1u << jeu.nbplis));
}
}  // namespace

void joueurjoue(Jeu& jeu, int k) {
  if (k < 0 || k > 4) return;
  if (jeu.donneencours != -1 || jeu.tourjoueur != -1) return;
  if (jeu.ordicommence != 0 && !jeu.ordiajoue) return;
  if (jeu.mainjoueur[k].vide()) return;
  jeu.tourjoueur = 0;
  jeu.plijoueur = jeu.mainjoueur[k];
  marquevue(jeu, jeu.plijoueur);

  if (jeu.ordicommence != 0 && !cartejouable(jeu, k)) {
    if (jeu.journal) jeu.journal->refuse(0, jeu.plijoueur, k);
    jeu.ihm.boitemessage(jeu.messagesannonces[ANNONCE_CARTEREFUSEE], style::OK, "Tarvine");
    jeu.tourjoueur = -1;
    return;
  }

  // The journal and the marks need the full hand and the trick number nbplis + 1, so they come
  // before the slot is emptied and nbplis goes up.
  if (jeu.journal) jeu.journal->joue(0, jeu.plijoueur, k, jeu.mainjoueur, jeu.nbplis + 1);
  marquejouee(jeu, jeu.plijoueur, 0);
  jeu.mainjoueur[k] = CARTE_VIDE;
  montreimage(jeu, lieujeu(k), false);
  jeu.ihm.rafraichir();
  // A picture that cannot be read is reported; the card still lies on the
  // table, drawn plain, and the trick goes on.
  if (!chargecarte(jeu, L_cartejoueur, jeu.plijoueur))
    jeu.ihm.boitemessage(jeu.erreurdos, style::OK, jeu.messagesannonces[ANNONCE_TITREERREUR]);
  jeu.posjoueur = static_cast<int16_t>(k);

  if (jeu.ordicommence != 0) {
    jeu.ordiajoue = false;
    jeu.ihm.attendre(jeu.attentepli);
    // Counted before settling: ramassepli gives the last-trick bonus when nbplis is already 16.
    jeu.nbplis += 1;
    resoutpli(jeu, -1);
  } else {
    tourordi(jeu);
  }
}

// Answers -1 when the card of slot k may be played, 0 when not, for whichever side answers the
// lead. Up to indexpioche 31 it says -1 even for an empty slot, so the slot must be tested first.
int16_t cartejouable(const Jeu& jeu, int k) {
  if (jeu.indexpioche <= 31) return -1;
  const bool joueursuit = jeu.ordicommence != 0;
  const Carte& mene = joueursuit ? jeu.pliordi : jeu.plijoueur;
  auto carte = [&](int i) -> Carte {
    return joueursuit ? jeu.mainjoueur[i] : static_cast<const Carte&>(jeu.mainordi[i]);
  };
  const Carte h = carte(k);
  const char atout = jeu.talon.couleur;
  auto possede = [&](auto&& pred) {
    for (int i = 0; i < 5; ++i) {
      const Carte c = carte(i);
      if (!c.vide() && pred(i, c)) return true;
    }
    return false;
  };

  if (!h.vide() && h.couleur == mene.couleur) {
    if (h.rang > mene.rang) return -1;
    // A lower card of the suit led passes only if no other card in hand beats the lead: on a king
    // (6), the nine (3) is refused beside the ten (7) of that suit, and allowed without it.
    const bool peutmonter = possede([&](int i, const Carte& c) {
      return i != k && c.couleur == mene.couleur && c.rang > mene.rang;
    });
    return peutmonter ? 0 : -1;
  }
  if (possede([&](int, const Carte& c) { return c.couleur == mene.couleur; })) return 0;
  if (!h.vide() && h.couleur == atout) return -1;
  if (possede([&](int, const Carte& c) { return c.couleur == atout; })) return 0;
  return h.vide() ? 0 : -1;
}

void resoutpli(Jeu& jeu, int16_t ordimene) {
  const Carte& j = jeu.plijoueur;
  const Carte& o = jeu.pliordi;
  const char atout = jeu.talon.couleur;
  int gagnant;  // 0 the player, 1 the computer
  if (j.couleur == o.couleur)
    gagnant = j.rang > o.rang ? 0 : 1;
  else if (j.couleur == atout)
    gagnant = 0;
  else if (o.couleur == atout)
    gagnant = 1;
  else
    gagnant = ordimene != 0 ? 1 : 0;
  ramassepli(jeu, gagnant);
  videimage(jeu, L_carteordi);
  videimage(jeu, L_cartejoueur);
}

void ramassepli(Jeu& jeu, int gagnant) {
  jeu.table.devant(L_aquilepli0);
  jeu.table.devant(L_aquilepli1);
  jeu.gagnantpli = static_cast<int16_t>(gagnant == 0 ? 1 : 2);
  auto& pile = gagnant == 0 ? jeu.plisjoueur : jeu.plisordi;
  auto& nb = gagnant == 0 ? jeu.nbcartesjoueur : jeu.nbcartesordi;
  // The player's card goes first in either pile, whoever led or won.
  pile[nb] = jeu.plijoueur;
  pile[nb + 1] = jeu.pliordi;
  nb += 2;
  auto& points = gagnant == 0 ? jeu.pointsjoueur : jeu.pointsordi;
  points += pointscarte(jeu.plijoueur.rang) + pointscarte(jeu.pliordi.rang);
  if (jeu.nbplis == 16) points += 10;
  metlibelle(jeu, gagnant == 0 ? E_Scorevous : E_Scorelui, std::to_string(points));
  jeu.ordicommence = gagnant == 0 ? 0 : -1;
  if (jeu.journal) jeu.journal->pli(jeu.nbplis, gagnant);
}

void timer2(Jeu& jeu) {
  if (jeu.gagnantpli == 0) return;
  if (jeu.animcartes != 0) {
    if (jeu.gagnantpli == 1 && jeu.hauteurpli < FIN_BAS) {
      montreimage(jeu, L_aquilepli0, true);
      montreimage(jeu, L_aquilepli1, true);
      jeu.hauteurpli += PAS_BAS;
    }
    if (jeu.gagnantpli == 2 && jeu.hauteurpli > FIN_HAUT) {
      montreimage(jeu, L_aquilepli0, true);
      montreimage(jeu, L_aquilepli1, true);
      jeu.hauteurpli -= PAS_HAUT;
    }
    jeu.table.images[L_aquilepli0].haut = jeu.hauteurpli;
    jeu.table.images[L_aquilepli1].haut = jeu.hauteurpli + ECART_DOS;
    // The steps are multiples of the window's vertical unit; compare with a
    // little slack so the end tests are as exact as they are meant to be.
    const bool arrive = (jeu.gagnantpli == 1 && jeu.hauteurpli >= FIN_BAS - 1e-6) ||
                        (jeu.gagnantpli == 2 && jeu.hauteurpli <= FIN_HAUT + 1e-6);
    if (!arrive) return;
    montreimage(jeu, L_aquilepli0, false);
    montreimage(jeu, L_aquilepli1, false);
  }
  // Cleared before findupli, which may already start the next deal; a tick arriving meanwhile
  // finds nothing to do.
  jeu.gagnantpli = 0;
  jeu.hauteurpli = HAUT_REPOS_PLI;
  findupli(jeu);
}

void findupli(Jeu& jeu) {
  if (jeu.quinteamontrer != 0) montrequinte(jeu);
  if (jeu.nbplis >= 16) {
    findonne(jeu);
    return;
  }
  tirercartes(jeu, jeu.ordicommence, jeu.posjoueur, jeu.posordi);
  if (jeu.indexpioche <= 33) {
    // At 33 the index moves past the bound tested above, but the sorting below still runs this
    // time.
    if (jeu.indexpioche == 33) jeu.indexpioche = 34;
    triemain(jeu, 1);
    if (jeu.triauto != 0) triemain(jeu, 0);
  }
  if (pauseseptpossible(jeu)) {
    // Leaves with tourjoueur still 0, so joueurjoue refuses cards during the pause.
    debutpausesept(jeu);
    return;
  }
  revelequinte(jeu);
  if (jeu.septechange == 0 && ordiasept(jeu) && jeu.indexpioche == 31 && jeu.ordicommence == 0)
    ordiechangesept(jeu);
  if (jeu.ordicommence != 0) tourordi(jeu);
  // Given back last, once a leading computer has had its turn.
  jeu.tourjoueur = -1;
}

void posecarteordi(Jeu& jeu, int k) {
  if (jeu.journal) {
    std::array<Carte, 5> main;
    for (int i = 0; i < 5; ++i) main[i] = jeu.mainordi[i];
    jeu.journal->joue(1, jeu.mainordi[k], k, main, jeu.nbplis + 1);
  }
  jeu.pliordi = jeu.mainordi[k];
  marquejouee(jeu, jeu.pliordi, 1);
  // Only the Carte part of the slot is emptied, after pliordi and the journal have taken their
  // copies.
  static_cast<Carte&>(jeu.mainordi[k]) = CARTE_VIDE;
  jeu.posordi = static_cast<int16_t>(k);
  chargecarte(jeu, L_carteordi, jeu.pliordi);
  chargeimage(jeu, lieucomputer(k), fichierdos(jeu));
  marquevue(jeu, jeu.pliordi);
}

}  // namespace tarvine
