/*
 * Judges a deal from its events and from the live Jeu. donne() resets the per-deal state;
 * annonce(), joue() and pli() then gather the announced points, the led card and the winner of
 * trick 16, which verifie() and fin() set against the piles and scores read from jeu_. A failed
 * check doesn't stop the run: faute() counts it and keeps the first texts.
 */
#include "support/controle_donne.h"

#include <cstring>

namespace tarvine::test {

std::string cartemalplacee(const Jeu& jeu) {
  // One counter per card identity, so a lost card shows as 0 and a duplicated one as 2 or more;
  // the lowest identity at fault is the one reported.
  std::array<int, 32> vus{};
  auto ajoute = [&](const Carte& c) {
    if (const int id = identitecarte(c); id >= 0) ++vus[id];
  };
  for (const auto& c : jeu.mainjoueur) ajoute(c);
  for (const auto& c : jeu.mainordi) ajoute(c);
  for (int i = 0; i < jeu.nbcartesjoueur; ++i) ajoute(jeu.plisjoueur[i]);
  for (int i = 0; i < jeu.nbcartesordi; ++i) ajoute(jeu.plisordi[i]);
  if (jeu.ordiajoue) ajoute(jeu.pliordi);
  // Rows from indexpioche to 31 still count as stock, with talon beside them: at 30, that is rows
  // 30 and 31 plus talon, three cards.
  if (jeu.indexpioche <= 31) {
    for (int i = jeu.indexpioche; i < 32; ++i)
      ajoute(Carte{jeu.paquet[i].rang, jeu.paquet[i].couleur});
    ajoute(jeu.talon);
  }
  for (int id = 0; id < 32; ++id)
    if (vus[id] != 1)
      return nomcarte(cartedidentite(id)) + " is in " + std::to_string(vus[id]) + " places";
  return "";
}

// The answer is the same whether or not main still holds c, since c never matches the test that
// would refuse it. With rank 4 led and ranks 2 and 6 of that suit in hand, 2 is refused and 6
// accepted.
bool suitlaregle(const Carte& c, const Carte& mene, char atout, const std::array<Carte, 5>& main) {
  auto tient = [&](auto&& quoi) {
    for (const Carte& h : main)
      if (!h.vide() && quoi(h)) return true;
    return false;
  };
  if (c.couleur == mene.couleur)
    return c.rang > mene.rang ||
           !tient([&](const Carte& h) { return h.couleur == mene.couleur && h.rang > mene.rang; });
  if (tient([&](const Carte& h) { return h.couleur == mene.couleur; })) return false;
  return c.couleur == atout || !tient([&](const Carte& h) { return h.couleur == atout; });
}

namespace {
std::string cartes(const std::array<Carte, 5>& main) {
  std::string t;
  for (const Carte& h : main) {
    if (!t.empty()) t += ' ';
    t += h.vide() ? std::string("-") : nomcarte(h);
  }
  return t;
}
}  // namespace

void ControleDonne::donne() {
  plicourant_ = 0;
  annonces_ = {0, 0};
  tarvine_ = false;
  dernier_ = -1;
}

void ControleDonne::annonce(int camp, const char* type, const std::vector<Carte>&, int points) {
  annonces_[camp] += points;
  if (std::strcmp(type, "tarvine") == 0) tarvine_ = true;
}

void ControleDonne::joue(int camp, const Carte& c, int, const std::array<Carte, 5>& main, int pli) {
  // donne() sets plicourant_ to 0, so trick numbers must not start at 0, or the first lead would
  // be taken for a follow.
  if (pli != plicourant_) {  // the lead
    plicourant_ = pli;
    mene_ = c;
    return;
  }
  if (jeu_.indexpioche <= 31) return;  // any card while the stock lasts
  ++suivies;
  if (!suitlaregle(c, mene_, jeu_.atout(), main))
    faute(std::string(camp == 0 ? "the player" : "the computer") + " followed " + nomcarte(mene_) +
          " with " + nomcarte(c) + " holding " + cartes(main));
}

void ControleDonne::pli(int num, int gagnant) {
  ++plis;
  if (num == 16) dernier_ = gagnant;
}

void ControleDonne::fin() {
  ++donnes;
  ++donne_;
  const int j = jeu_.pointsjoueur, o = jeu_.pointsordi;
  if (tarvine_) {
    // The tarvine's side, or the side holding the trump tarvine, wins by one.
    if (j - o != 1 && o - j != 1) faute("a tarvine ends at " + score());
    return;
  }
  if (jeu_.nbplis != 16) faute("deal ended after " + std::to_string(jeu_.nbplis) + " tricks");
  // The 10 for the last trick stays in: 110-70 with 50 announced leaves 130.
  const int points = j + o - annonces_[0] - annonces_[1];
  if (points != 130) faute("card points add up to " + std::to_string(points) + ", " + score());
}

void ControleDonne::verifie() {
  if (jeu_.donneencours != -1) return;
  ++controles;
  if (const std::string c = cartemalplacee(jeu_); !c.empty()) faute(c);
  if (tarvine_) return;
  auto points = [&](const std::array<Carte, 32>& pile, int nb, int camp) {
    // dernier_ stays -1 until trick 16 is collected, so neither side is given the 10 before that.
    int p = annonces_[camp] + (dernier_ == camp ? 10 : 0);
    for (int i = 0; i < nb; ++i) p += pointscarte(pile[i].rang);
    return p;
  };
  const int j = points(jeu_.plisjoueur, jeu_.nbcartesjoueur, 0);
  const int o = points(jeu_.plisordi, jeu_.nbcartesordi, 1);
  if (j != jeu_.pointsjoueur || o != jeu_.pointsordi)
    faute("points " + score() + " where tricks and announcements give " + std::to_string(j) + "-" +
          std::to_string(o));
}

void ControleDonne::faute(const std::string& texte) {
  ++nbfautes;
  if (fautes.size() < FAUTES_MAX)
    fautes.push_back(prefixe + "deal " + std::to_string(donne_ + 1) + ", trick " +
                     std::to_string(jeu_.nbplis) + ": " + texte);
}

std::string ControleDonne::score() const {
  return std::to_string(jeu_.pointsjoueur) + "-" + std::to_string(jeu_.pointsordi);
}

}  // namespace tarvine::test
