/*
 * Answers the computer's questions about the deal from both hands, the turned-up card and the
 * record of seen cards. For announcements, strategie hands the quinte to strategiequinte and a
 * suit to potentielcouleur, then scales the suit's result by how far the stock has run down. The
 * answer is left in jeu.potentiel, which the next call overwrites, so a caller must use it before
 * asking again. In the same way analyseatouts refills jeu.suitesatout from zero, and in modes 1
 * and 2 it also writes valeurcarte in the computer's hand.
 */
#include "computer/connaissance.h"

#include <cmath>

#include "announcements/annonces.h"
#include "engine/donne.h"

namespace tarvine {

namespace {

bool brisque(int rang) { return rang == 7 || rang == 8; }

// The first slot of the computer's hand holding that card, or -1.
int slotordi(const Jeu& jeu, int rang, char couleur) {
  for (int i = 0; i < 5; ++i)
    if (!jeu.mainordi[i].vide() && jeu.mainordi[i].rang == rang &&
        jeu.mainordi[i].couleur == couleur)
      return i;
  return -1;
}

bool joueurtient(const Jeu& jeu, int rang, char couleur) {
  for (const Carte& c : jeu.mainjoueur)
    if (!c.vide() && c.rang == rang && c.couleur == couleur) return true;
  return false;
}

bool vue(const Jeu& jeu, int rang, char couleur) {
  return estvue(jeu, Carte{static_cast<int16_t>(rang), couleur});
}

}  // namespace

int cartesrestantes(const Jeu& jeu) { return 33 - jeu.indexpioche; }

bool joueursanscouleur(const Jeu& jeu, char couleur) {
  for (const Carte& c : jeu.mainjoueur)
    if (!c.vide() && c.couleur == couleur) return false;
  return true;
}

// Also true when the player lacks the suit altogether, so a caller that needs the suit to be
// present must ask joueursanscouleur as well.
bool joueursanssuperieure(const Jeu& jeu, int rang, char couleur) {
  for (const Carte& c : jeu.mainjoueur)
    if (!c.vide() && c.couleur == couleur && c.rang > rang) return false;
  return true;
}

int16_t ecartatouts(const Jeu& jeu) {
  const char atout = jeu.atout();
  int16_t n = 0;
  for (const Carte& c : jeu.mainordi)
    if (!c.vide() && c.couleur == atout) ++n;
  for (const Carte& c : jeu.mainjoueur)
    if (!c.vide() && c.couleur == atout) --n;
  return n;
}

// Walks from rank 8 down to 1, skipping seen trumps, and moves k on when the holder changes. With
// the computer on 8, 7 and 5 and the player on 6, all unseen, the counters start 2, 1, 1, and mode
// 1 values the 5 at 15 - 5 - 4 x 2 = 2.
void analyseatouts(Jeu& jeu, int mode) {
  auto& suites = jeu.suitesatout;
  suites.fill(0);
  const char atout = jeu.atout();
  int k = 0;
  bool dernierordi = false, dernierjoueur = false;
  // A position that is not a real deal could make more runs than there are
  // counters; the count then stops at the last one.
  auto avance = [&] {
    if (k < static_cast<int>(suites.size()) - 1) ++k;
  };
  // The seen trumps, a bit per rank.
  unsigned vus = 0;
  for (int r = 1; r <= 8; ++r)
    if (vue(jeu, r, atout)) vus |= 1u << r;
  for (int r = 8; r >= 1; --r) {
    if (vus & (1u << r)) continue;
    const int slot = slotordi(jeu, r, atout);
    if (slot >= 0) {
      if (dernierjoueur) avance();
      dernierjoueur = false;
      if (mode == 1)
        jeu.mainordi[slot].valeurcarte = static_cast<int16_t>(15 - r - 4 * k);
      else if (mode == 2)
        jeu.mainordi[slot].valeurcarte = static_cast<int16_t>(-r);
      ++suites[k];
      dernierordi = true;
    }
    if (joueurtient(jeu, r, atout)) {
      // The test on k keeps index 0 for the computer: when the player holds the top unseen trump,
      // counting starts at index 1 and suitesatout[0] stays 0.
      if (dernierordi || k == 0) avance();
      dernierordi = false;
      ++suites[k];
      dernierjoueur = true;
    }
  }
}

void potentielcouleur(Jeu& jeu, char couleur) {
  jeu.potentiel = 1;
  // How many of the given ranks of the suit the hand holds, and their sum.
  auto compte = [&](std::initializer_list<int> rangs, int& somme) {
    int n = 0;
    somme = 0;
    for (const Carte& c : jeu.mainordi) {
      if (c.vide() || c.couleur != couleur) continue;
      for (int r : rangs)
        if (c.rang == r) {
          ++n;
          somme += r;
        }
    }
    return n;
  };
  int somme = 0;
  // Ranks 4 to 8 add up to 30, so 4, 5, 6 and 8 leave 7 missing, worth 60 unless already seen. The
  // count alone picks the target, with no fallback to a smaller one; five held cards leave the
  // potential at 1.
  const int n = compte({4, 5, 6, 7, 8}, somme);
  int manque = 0;
  switch (n) {
    case 4:  // a tarvine
      manque = 30 - somme;
      if (vue(jeu, manque, couleur)) return;
      if (manque >= 4 && manque <= 6) jeu.potentiel = 100;
      if (manque == 7) jeu.potentiel = 60;
      if (manque == 8) jeu.potentiel = 70;
      return;
    case 3:  // a quarteron
      if (compte({4, 5, 6, 8}, somme) != 3) return;
      manque = 23 - somme;
      if (vue(jeu, manque, couleur)) return;
      if (manque == 5 || manque == 6) jeu.potentiel = 40;
      if (manque == 8) jeu.potentiel = 10;
      if (manque == 4) jeu.potentiel = 20;
      return;
    case 2:  // a tierce
      if (compte({4, 5, 6}, somme) != 2) return;
      manque = 15 - somme;
      if (vue(jeu, manque, couleur)) return;
      if (manque == 5 || manque == 6) jeu.potentiel = 30;
      if (manque == 4) jeu.potentiel = 10;
      return;
    case 1:  // a mariage
      if (compte({5, 6}, somme) != 1) return;
      manque = 11 - somme;
      if (vue(jeu, manque, couleur)) return;
      jeu.potentiel = 20;
      return;
    default:
      return;
  }
}

namespace {

bool strategiequinte(Jeu& jeu) {
  const char atout = jeu.atout();
  int j = 0;
  for (const Carte& c : jeu.mainordi) {
    if (c.vide()) continue;
    if (brisque(c.rang)) ++j;
    // The trump seven stands for the turned-up card it can be exchanged for.
    if (c.rang == 1 && c.couleur == atout && brisque(jeu.talon.rang)) ++j;
  }
  jeu.potentiel = 0;
  const int s = brisquesvues(jeu);
  const int reste = cartesrestantes(jeu);
  // The tests run in order: at j = 3 with s = 0 and 5 cards left, the first two fail and the third
  // gives 3.
  if (j == 3) {
    if (s < 2 && reste > 7)
      jeu.potentiel = 5;
    else if (s == 2 && reste > 11)
      jeu.potentiel = 4;
    else if (s == 0 && reste > 3)
      jeu.potentiel = 3;
    else
      return false;
    return true;
  }
  if (j == 4) {
    if (s < 3 && reste > 3)
      jeu.potentiel = 7;
    else if (s == 3 && reste > 11)
      jeu.potentiel = 6;
    else if (s == 0 && reste >= 2)
      jeu.potentiel = 5;
    else
      return false;
    return true;
  }
  return false;
}

}  // namespace

bool strategie(Jeu& jeu, char cle) {
  if (cle == 'Z' && annoncelibre(jeu, 'Z', 1)) return strategiequinte(jeu);
  jeu.potentiel = 0;
  if (!annoncelibre(jeu, cle, 1)) return false;
  // The potential counts for less as the stock runs out, and after the last
  // draw it turns negative: the cards are then best played.
  const double facteur = 0.5 - ((jeu.indexpioche - 11) / 2.0 + 5) / 30;
  potentielcouleur(jeu, cle);
  if (jeu.potentiel == 1) return false;
  // At indexpioche 11 the factor is 1/3 and 100 becomes 33; at 31 it is 0; at 33 it is -1/30 and
  // floor takes 100 to -4.
  jeu.potentiel = static_cast<int>(std::floor(facteur * jeu.potentiel));
  return true;
}

// Ranks stop at 8, so five different cards of one suit above rank 3 must be 4 to 8. An empty slot
// 0 fails at the first step, before its suit matters.
bool tarvineenmain(const Jeu& jeu) {
  const char couleur = jeu.mainordi[0].couleur;
  for (const Carte& c : jeu.mainordi)
    if (c.vide() || c.couleur != couleur || c.rang <= 3) return false;
  return annoncelibre(jeu, couleur, 1);
}

}  // namespace tarvine
