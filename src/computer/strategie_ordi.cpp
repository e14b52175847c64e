#include "computer/strategie_ordi.h"

#include "computer/connaissance.h"

namespace tarvine {

namespace {

bool brisque(int rang) { return rang == 7 || rang == 8; }

// Records a value with the potential as it stands and the rule's text.
void pose(Jeu& jeu, CarteOrdi& s, int valeur, const char* raison) {
  s.valeurcarte = static_cast<int16_t>(valeur);
  s.potentielcarte = static_cast<int16_t>(jeu.potentiel);
  s.raisoncarte = raison;
}

// Pass 1: the ladder from cheap cards to precious ones, and the cards kept
// for an announcement. The rules are tried in order; each condition asks
// its own questions, so the potential a rule sees is that of its own call.
void valeurdebase(Jeu& jeu, CarteOrdi& s) {
  const int r = s.rang;
  const char c = s.couleur;
  const char at = jeu.atout();
  const bool atout = !s.vide() && c == at;
  const bool autre = !s.vide() && c != at;
  auto P = [&] { return jeu.potentiel; };
  auto surAtout = [&] { return strategie(jeu, at); };
  auto surQuinte = [&] { return strategie(jeu, 'Z'); };
  auto surCouleur = [&] { return strategie(jeu, c); };

  if (autre && r >= 1 && r <= 3) return pose(jeu, s, 1, "7,8,9 pas atout");
  if (atout && r == 1) return pose(jeu, s, 5, "7 d'atout à la fin du jeu");
  if (atout && (r == 2 || r == 3)) return pose(jeu, s, 5, "8,9 d'atout");
  if (atout && r == 4 && !surAtout()) return pose(jeu, s, 6, "valet d'atout stratégie=faux");
  if (atout && r == 5 && !surAtout()) return pose(jeu, s, 7, "une dame d'atout stratégie=faux");
  if (atout && r == 6 && !surAtout()) return pose(jeu, s, 8, "un roi d'atout stratégie=faux");
  if (atout && r == 7 && !surAtout() && !surQuinte())
    return pose(jeu, s, 9, "un dix d'atout stratégie(tarvine+cinquante)=faux");
  if (atout && r == 8 && !surAtout() && !surQuinte())
    return pose(jeu, s, 10, "un As d'atout stratégie(tarvine+cinquante)=faux");
  if (atout && r == 4 && surAtout())
    return pose(jeu, s, P() + 12, "un valet d'atout stratégie=Vrai");
  if (atout && r == 5 && surAtout()) return pose(jeu, s, P() + 14, "Dame d'atout stratégie=Vrai");
  if (atout && r == 6 && surAtout()) return pose(jeu, s, P() + 16, "Roi d'atout stratégie=Vrai");
  if (atout && r == 7 && surQuinte())
    return pose(jeu, s, P() + 18, "Dix d'atout stratégie 50=Vrai");
  if (atout && r == 7 && surAtout())
    return pose(jeu, s, P() + 18, "Dix d'atout stratégie tarvine=Vrai");
  if (atout && r == 8 && surQuinte()) return pose(jeu, s, P() + 20, "As d'atout stratégie 50=Vrai");
  if (atout && r == 8 && surAtout())
    return pose(jeu, s, P() + 20, "As d'atout stratégie tarvine=Vrai");
  if (autre && r == 4 && !surCouleur()) return pose(jeu, s, 2, "valet stratégie=faux");
  if (autre && r == 5 && !surCouleur()) return pose(jeu, s, 3, "Dame stratégie=faux");
  if (autre && r == 6 && !surCouleur()) return pose(jeu, s, 4, "Roi stratégie=faux");
  if (autre && r == 7 && !surCouleur() && !surQuinte())
    return pose(jeu, s, 7, "Dix stratégie=faux");
  if (autre && r == 8 && !surCouleur() && !surQuinte()) return pose(jeu, s, 8, "As stratégie=faux");
  if (autre && r == 4 && surCouleur()) return pose(jeu, s, P() + 4, "valet stratégie=Vrai");
  if (autre && r == 5 && surCouleur()) return pose(jeu, s, P() + 6, "Dame stratégie=Vrai");
  if (autre && r == 6 && surCouleur()) return pose(jeu, s, P() + 8, "Roi stratégie=Vrai");
  if (autre && r == 7 && surQuinte()) return pose(jeu, s, P() + 14, "Dix stratégie 50=Vrai");
  if (autre && r == 7 && surCouleur()) return pose(jeu, s, P() + 14, "Dix stratégie tarvine=Vrai");
  if (autre && r == 8 && surQuinte()) return pose(jeu, s, P() + 16, "As stratégie 50=Vrai");
  if (autre && r == 8 && surCouleur()) return pose(jeu, s, P() + 16, "As stratégie tarvine=Vrai");
  // An empty slot: never chosen, its text left as it was.
  s.valeurcarte = 99;
}

void passe1(Jeu& jeu) {
  const char at = jeu.atout();
  for (auto& s : jeu.mainordi) {
    // While the turned-up card is on the table the trump seven is worth the
    // card it can be exchanged for, and is valued as that card.
    const bool septdecote = jeu.indexpioche < 33 && s.rang == 1 && s.couleur == at;
    const Carte sept = s;
    if (septdecote) static_cast<Carte&>(s) = jeu.talon;
    s.potentielcarte = 0;
    valeurdebase(jeu, s);
    if (septdecote) static_cast<Carte&>(s) = sept;
  }
}

// Pass 2: the player has led; which cards should take the trick now.
void passe2(Jeu& jeu) {
  const char at = jeu.atout();
  const int pr = jeu.plijoueur.rang;
  const char pc = jeu.plijoueur.couleur;
  for (auto& s : jeu.mainordi) {
    const int r = s.rang;
    const char c = s.couleur;
    const bool atout = !s.vide() && c == at;
    if (!s.vide() && pc != at && c == pc && r > pr && !strategie(jeu, c)) {
      // A: overtake the player's card in its own suit.
      if (!brisque(r))
        pose(jeu, s, -1, "carte sup pas atout strategie=false");
      else if (!strategie(jeu, 'Z'))
        pose(jeu, s, -3, "As/10 pas atout strategie=false");
    } else if (!s.vide() && pr == 7 && r == 8 && c == pc && !strategie(jeu, 'Z') &&
               !strategie(jeu, c)) {
      // B: the ace takes the ten (in effect the ten of trumps).
      pose(jeu, s, -4, "As supérieur au 10 strategie=false");
    } else if (pc != at && brisque(pr) && cartesrestantes(jeu) >= 1) {
      // C: trump the player's brisque while the stock lasts.
      if (atout && (r == 2 || r == 3)) {
        pose(jeu, s, -2, "8 ou 9 d'atout pour couper une brisque");
      } else if (atout && r == 1 && jeu.septechange == 0 && !strategie(jeu, at)) {
        if (!(brisque(jeu.talon.rang) && strategie(jeu, 'Z')))
          pose(jeu, s, -1, "7 d'atout pour couper brisque");
      } else if (atout && r >= 4 && r <= 6 && !strategie(jeu, at)) {
        pose(jeu, s, -1, "atout VDR pour couper brisque (strategie=false)");
      } else if (atout && brisque(r) && !strategie(jeu, at) && !strategie(jeu, 'Z')) {
        pose(jeu, s, -1, "As/10 pour couper - strategie=false");
      }
    }
    if (jeu.indexpioche > 32) {
      // D: after the last draw, the runs of trumps decide (these steps also
      // rewrite the trumps of slots already valued).
      if (pc == at && atout && r > pr) analyseatouts(jeu, 1);
      analyseatouts(jeu, 0);
      const auto& n = jeu.suitesatout;
      if (n[2] + n[4] + n[6] == 2 && n[0] == 0 && n[1] >= 1) analyseatouts(jeu, 2);
    }
  }
}

// Pass 3: the computer leads after the last draw; sure winners first, and
// suits that force the player to trump.
void passe3(Jeu& jeu) {
  const char at = jeu.atout();
  analyseatouts(jeu, 0);
  const auto& n = jeu.suitesatout;
  for (auto& s : jeu.mainordi) {
    if (s.valeurcarte == 99) continue;
    const int r = s.rang;
    const char c = s.couleur;
    if (c != at && !joueursanscouleur(jeu, c) && joueursanssuperieure(jeu, r, c))
      s.valeurcarte = static_cast<int16_t>(-r);
    if (c != at && joueursanscouleur(jeu, c) && ecartatouts(jeu) < 0) s.valeurcarte = -4;
    if (c != at && joueursanscouleur(jeu, c) && ecartatouts(jeu) < 0 && brisque(r))
      s.valeurcarte = -3;
    if (c == at && joueursanssuperieure(jeu, r, at) && n[1] >= 1 && n[0] >= n[1] && n[3] == 0 &&
        n[5] == 0 && n[7] == 0)
      s.valeurcarte = -5;
    if (c == at && joueursanssuperieure(jeu, r, at) && n[1] >= 1 && n[0] > n[1] && n[3] == 1 &&
        n[5] == 0 && n[7] == 0)
      s.valeurcarte = static_cast<int16_t>(-r);
  }
}

}  // namespace

void strategieordi(Jeu& jeu) {
  passe1(jeu);
  if (jeu.ordicommence == 0) passe2(jeu);
  if (jeu.ordicommence != 0 && jeu.indexpioche > 32) passe3(jeu);
}

}  // namespace tarvine
