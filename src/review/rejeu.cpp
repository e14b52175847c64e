/*
 * Replays a recorded deal on a private, windowless game and checks that it goes the same way.
 * joue() sets the game up, deals, then loops: it makes the player's next recorded act through
 * acte(), or else lets avance() move the game on. The game reports what happens through the
 * Journal methods, and compare() matches each report with the event under curseur. The computer's
 * cards come from cartedelordi(). The loop ends at a difference, at the end of the deal, on a stop
 * request or when nothing moves any more.
 */
#include "review/rejeu.h"

#include <algorithm>

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "computer/choix_carte.h"
#include "engine/donne.h"
#include "engine/hasard_rapide.h"
#include "engine/pli.h"
#include "review/enregistreur.h"

namespace tarvine {

namespace {

// Every box answered without a window: no to "go on?", cancel to "quit?".
class IhmRejeu : public Ihm {
 public:
  int boitemessage(const std::string&, int style, const std::string&) override {
    // Only the low three bits of style choose the set of buttons; the other bits are ignored here.
    switch (style & 7) {
      case style::OUI_NON:
        return bouton::NON;
      case style::OK_ANNULER:
        return bouton::ANNULER;
      default:
        return bouton::OK;
    }
  }
  bool chargeimage(int, const std::string&) override { return true; }
  bool montreimages() const override { return false; }
  void attendre(double) override {}
  std::optional<ChoixDebut> dialoguedebut() override { return std::nullopt; }
};

class SonMuet : public Son {
 public:
  void jouerson(const std::string&) override {}
};

// Gives the first slot holding the card, or -1 when the hand does not have it.
int slotde(const std::array<Carte, 5>& main, const Carte& c) {
  for (int k = 0; k < 5; ++k)
    if (main[static_cast<size_t>(k)] == c) return k;
  return -1;
}

}  // namespace

struct Rejeu::Interne : Journal {
  // Both the Rejeu and the record are kept by reference, so the record must outlive the replay.
  Interne(Rejeu& r, const Deroulement& d) : rejeu(r), d(d), hasard(1), jeu(ihm, son, hasard) {}

  Rejeu& rejeu;
  const Deroulement& d;
  IhmRejeu ihm;
  SonMuet son;
  HasardRapide hasard;
  // Declared after ihm, son and hasard because it is built from them, and members are built in the
  // order of their declaration.
  Jeu jeu;
  size_t curseur = 0;
  bool ecart = false;  // an event differs from the record
  bool finie = false;

  // The first difference sticks: later events are ignored and no longer reach apres. An event
  // beyond the end of the record is a difference too.
  void compare(const Evenement& e) {
    if (ecart) return;
    if (curseur >= d.evenements.size() || !(d.evenements[curseur] == e)) {
      ecart = true;
      return;
    }
    // The cursor moves before the hook is called, hence the index curseur - 1. The hook runs
    // inside the game's own call, so it sees the game in the middle of its step.
    ++curseur;
    if (rejeu.apres) rejeu.apres(jeu, curseur - 1);
  }

  // Each handler rebuilds the event with the Enregistreur functions, so that compare() can test it
  // against the record with a plain ==.
  void pioche(int camp, const Carte& c, int slot, int ligne) override {
    compare(Enregistreur::pioche(camp, c, slot, ligne));
  }
  void joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>&, int pli) override {
    compare(Enregistreur::joue(camp, c, slot, pli));
  }
  void refuse(int camp, const Carte& c, int slot) override {
    compare(Enregistreur::refuse(camp, c, slot));
  }
  void pli(int num, int gagnant) override { compare(Enregistreur::pli(num, gagnant)); }
  void echange(int camp, const Carte& sept, const Carte& talon) override {
    compare(Enregistreur::echange(camp, sept, talon));
  }
  void annonce(int camp, const char* type, const std::vector<Carte>& cartes, int points) override {
    compare(Enregistreur::annonce(camp, type, cartes, points));
  }
  void fin() override {
    finie = true;
    points = {jeu.pointsjoueur, jeu.pointsordi};
  }
  std::array<int, 2> points{};

  // The computer's recorded card: the slot of its next card, if it may play it.
  // A deal its announcement ends (a tarvine, the exchange completing it) has
  // no such card: then the seven's slot when it exchanged, as the choice of
  // that slot makes it exchange, else any card it may play.
  int cartedelordi() const {
    // The scan starts at the cursor and passes over draws, trick ends and the computer's own
    // announcements. With an exchange, an announcement and then a card from slot 2 recorded for
    // side 1, it gives 2 if that slot is filled and permitted, otherwise -1.
    const auto permises = cartespermises(jeu);
    bool echange = false;
    for (size_t i = curseur; i < d.evenements.size(); ++i) {
      const Evenement& e = d.evenements[i];
      if (e.sorte == Evenement::Joue && e.camp == 1) {
        const int s = e.slot;
        if (s < 0 || s > 4 || jeu.mainordi[static_cast<size_t>(s)].vide()) return -1;
        return permises[static_cast<size_t>(s)] ? s : -1;
      }
      // An act of the player comes before any card of the computer: the record holds no card for
      // it to play at this point.
      if (e.camp == 0 && e.sorte != Evenement::Pioche && e.sorte != Evenement::Pli) return -1;
      echange = echange || (e.sorte == Evenement::Echange && e.camp == 1);
    }
    for (int k = 0; k < 5; ++k) {
      const Carte& c = jeu.mainordi[static_cast<size_t>(k)];
      if (echange && c.rang == 1 && c.couleur == jeu.atout() && permises[static_cast<size_t>(k)])
        return k;
    }
    for (int k = 0; k < 5; ++k)
      if (permises[static_cast<size_t>(k)]) return k;
    return -1;
  }

  // Makes the player's recorded act e again; false when it cannot be made now.
  bool acte(const Evenement& e) {
    switch (e.sorte) {
      case Evenement::Joue:
      case Evenement::Refuse: {
        // False sends joue() on to avance(), which collects the trick or ends the pause; the same
        // act is then tried again on a later turn of the loop.
        if (!joueurajouer(jeu) || pauseseptencours(jeu)) return false;
        if (jeu.mainjoueur[static_cast<size_t>(e.slot)] != e.carte) {
          ecart = true;
          return true;
        }
        // A played and a refused card are made the same way: the game decides which it is, and
        // compare() checks that the record says the same.
        if (rejeu.avantacte) rejeu.avantacte(jeu, e);
        joueurjoue(jeu, e.slot);
        return true;
      }
      case Evenement::Echange: {
        const int k = slotde(jeu.mainjoueur, e.carte);
        if (k < 0) {
          ecart = true;
          return true;
        }
        if (rejeu.avantacte) rejeu.avantacte(jeu, e);
        echangesept(jeu, k);
        return true;
      }
      case Evenement::Annonce: {
        // The slots are all found before anything is selected, so a missing card ends the replay
        // without touching the selection.
        std::vector<int> slots;
        for (const Carte& c : e.cartes) {
          const int k = slotde(jeu.mainjoueur, c);
          if (k < 0) {
            ecart = true;
            return true;
          }
          slots.push_back(k);
        }
        if (rejeu.avantacte) rejeu.avantacte(jeu, e);
        // A selection already under way is dropped first, so that only the recorded cards are
        // toggled between the two calls of annoncejoueur().
        if (jeu.modeannonce != 0) abandonneselection(jeu);
        annoncejoueur(jeu);
        for (int k : slots) basculeselection(jeu, k);
        annoncejoueur(jeu);
        return true;
      }
      default:
        return false;
    }
  }

  // Moves the game on when the player has nothing to do: the trick is
  // collected, the "Au Sept !" pause ends.
  bool avance() {
    if (jeu.gagnantpli != 0) {
      timer2(jeu);
      return true;
    }
    if (pauseseptencours(jeu)) {
      annulesept(jeu);
      timer3(jeu);
      return true;
    }
    return false;
  }
};

Rejeu::Rejeu(const Deroulement& d) : i_(std::make_unique<Interne>(*this, d)) {}
Rejeu::~Rejeu() = default;

// When the computer leads the trick, its card must be down before the player may play.
bool Rejeu::joueurajouer(const Jeu& jeu) {
  return jeu.donneencours == -1 && jeu.tourjoueur == -1 && jeu.gagnantpli == 0 &&
         (jeu.ordicommence == 0 || jeu.ordiajoue);
}

Verdict Rejeu::joue() {
  Interne& r = *i_;
  Jeu& jeu = r.jeu;
  const Deroulement& d = r.d;
  // The settings of the deal, never those of a file.
  jeu.fichiericf.clear();
  const OptionsDeroulement& o = d.options;
  jeu.niveau = jeu.niveauimpose = o.niveau;
  jeu.triauto = o.triauto;
  jeu.optionausept = o.optionausept;
  jeu.attentesept = o.attentesept;
  jeu.optcinquante = o.optcinquante;
  jeu.animcartes = 0;
  jeu.attentepli = 0;
  jeu.journal = &r;
  jeu.carteimposee = [&r](const Jeu&) { return r.cartedelordi(); };
  jeu.ordicommence = jeu.departordi = d.premier == 1 ? -1 : 0;
  jeu.nbparties = jeu.nbmanches = 1;
  // The pack, the journal and the imposed cards must be in place before nouvelledonne(): whatever
  // it reports is compared at once.
  jeu.paquetsuivant = identitespaquet(d);

  nouvelledonne(jeu);

  // Counts the turns of the loop in a row that matched no event. Some steps may match none, so 50
  // are allowed; the 51st marks a difference, which keeps the loop from running for ever.
  int immobile = 0;
  while (!r.ecart && !r.finie) {
    if (arret && arret()) return {Refus::Interrompu};
    const size_t avant = r.curseur;
    bool fait = false;
    if (r.curseur < d.evenements.size()) {
      const Evenement& e = d.evenements[r.curseur];
      // Draws and trick ends may also bear side 0, but they follow from other acts and are not
      // made by the player.
      if (e.camp == 0 && e.sorte != Evenement::Pioche && e.sorte != Evenement::Pli)
        fait = r.acte(e);
    }
    if (!fait) fait = r.avance();
    if (!fait || r.curseur == avant)
      ++immobile;
    else
      immobile = 0;
    if (immobile > 50) r.ecart = true;
  }
  // Matching events are not enough: the record must be used up and both final scores must agree.
  const bool tout = r.curseur == d.evenements.size() && r.points[0] == d.pointsjoueur &&
                    r.points[1] == d.pointsordi;
  // The trick reported is the one after those counted, at most 16: 3 gives 4, and 16 still gives
  // 16.
  if (r.ecart || !tout) return {Refus::Incoherent, std::min(16, jeu.nbplis + 1)};
  return {};
}

Verdict verifiederoulement(const std::string& texte, Deroulement& d) {
  const Verdict v = lisderoulement(texte, d);
  if (!v) return v;
  Rejeu r(d);
  return r.joue();
}

}  // namespace tarvine
