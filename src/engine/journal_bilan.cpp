/*
 * Each event takes the same path: it may add to the summary bilan_, it goes into enregistreur_,
 * and it is passed on unchanged to the observer behind, if there is one. donne sets encours_, and
 * fin trades it for finie_, which means that a complete summary is waiting. resultatconnu, termine
 * or the destructor then hands that summary to the history. The first two clear finie_ before the
 * hand-over, so a deal is stored once.
 */
#include "engine/journal_bilan.h"

#include <chrono>

#include "engine/partie.h"

namespace tarvine {

JournalBilan::JournalBilan(Jeu& jeu, Historien& historien, Journal* suivant)
    : jeu_(jeu), historien_(historien), suivant_(suivant) {}

JournalBilan::~JournalBilan() {
  // A deal broken off before fin has finie_ false and leaves no trace in the history.
  if (finie_) historien_.enregistre(bilan_);
}

void JournalBilan::remet() {
  // A finished summary still held here would be lost, so resultatconnu has to come before the next
  // donne.
  bilan_ = BilanDonne{};
  encours_ = finie_ = false;
}

void JournalBilan::donne() {
  remet();
  encours_ = true;
  bilan_.premier = jeu_.ordicommence != 0 ? 1 : 0;
  enregistreur_.debut(jeu_);
  if (suivant_) suivant_->donne();
}

void JournalBilan::pioche(int camp, const Carte& c, int slot, int ligne) {
  enregistreur_.ajoute(Enregistreur::pioche(camp, c, slot, ligne));
  if (suivant_) suivant_->pioche(camp, c, slot, ligne);
}

void JournalBilan::joue(int camp, const Carte& c, int slot, const std::array<Carte, 5>& main,
                        int pli) {
  enregistreur_.ajoute(Enregistreur::joue(camp, c, slot, pli));
  if (suivant_) suivant_->joue(camp, c, slot, main, pli);
}

void JournalBilan::refuse(int camp, const Carte& c, int slot) {
  enregistreur_.ajoute(Enregistreur::refuse(camp, c, slot));
  if (suivant_) suivant_->refuse(camp, c, slot);
}

void JournalBilan::pli(int num, int gagnant) {
  enregistreur_.ajoute(Enregistreur::pli(num, gagnant));
  if (suivant_) suivant_->pli(num, gagnant);
}

void JournalBilan::echange(int camp, const Carte& sept, const Carte& talon) {
  // Outside a followed deal the summary is left alone, while the recorder and the next observer
  // still get the event.
  if (encours_) bilan_.echangesept = camp;
  enregistreur_.ajoute(Enregistreur::echange(camp, sept, talon));
  if (suivant_) suivant_->echange(camp, sept, talon);
}

void JournalBilan::annonce(int camp, const char* type, const std::vector<Carte>& cartes,
                           int points) {
  if (encours_) bilan_.annonces.push_back({camp, type, points});
  enregistreur_.ajoute(Enregistreur::annonce(camp, type, cartes, points));
  if (suivant_) suivant_->annonce(camp, type, cartes, points);
}

void JournalBilan::fin() {
  if (encours_) {
    const Jeu& j = jeu_;
    bilan_.fin = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    bilan_.langue = j.langue;
    bilan_.niveau = j.niveau;
    bilan_.pointsjoueur = j.pointsjoueur;
    bilan_.pointsordi = j.pointsordi;
    // 90 to 70 for the player gives 0, 70 to 90 gives 1, and equal points give -1.
    bilan_.gagnant = j.pointsjoueur > j.pointsordi ? 0 : j.pointsordi > j.pointsjoueur ? 1 : -1;
    bilan_.plis = j.nbplis;
    bilan_.match = j.numeromatch;
    bilan_.nbparties = j.nbparties;
    bilan_.nbmanches = j.nbmanches;
    enregistreur_.fin(j);
    // This copy outlives remet, so dernieredonne still answers while the next deal is being
    // played.
    derniere_ = enregistreur_.deroulement();
    bilan_.deroulement = textederoulement(enregistreur_.deroulement());
    bilan_.rejeu = j.rejouee;
    encours_ = false;
    finie_ = true;
  }
  if (suivant_) suivant_->fin();
}

void JournalBilan::resultatconnu(int res, int niveau) {
  if (finie_) {
    finie_ = false;
    // Only a result that ends the match names its winner; gagnepartie never passes NUL with MATCH,
    // so anything but GAGNE is the computer's win.
    if (niveau == MATCH) bilan_.gagnantmatch = res == GAGNE ? 0 : 1;
    historien_.enregistre(bilan_);
  }
  if (suivant_) suivant_->resultatconnu(res, niveau);
}

void JournalBilan::resultatmontre(int res, int niveau) {
  const AlerteHistorique a = historien_.alerte();
  // prevenu_ is shared with termine: one alert box for the life of this object, whichever method
  // meets the trouble first.
  if (a != AlerteHistorique::Aucune && !prevenu_) {
    prevenu_ = true;
    jeu_.ihm.boitemessage(textealerte(jeu_, a, historien_.nomecarte()),
                          style::OK | style::EXCLAMATION, "Tarvine");
  }
  if (suivant_) suivant_->resultatmontre(res, niveau);
}

bool JournalBilan::attendsvide(std::chrono::milliseconds delai) {
  const bool fait = historien_.attendsvide(delai);
  // The next observer is waited for even when the history ran out of time, since fait is tested
  // last. Each gets the full delai, so the whole wait can last longer than delai.
  return (!suivant_ || suivant_->attendsvide(delai)) && fait;
}

bool JournalBilan::termine(std::chrono::milliseconds delai) {
  if (finie_) {
    finie_ = false;
    historien_.enregistre(bilan_);
  }
  const bool fait = attendsvide(delai);
  // Read after the wait, so that trouble met during the last writes can still be told.
  const AlerteHistorique a = historien_.alerte();
  if (a != AlerteHistorique::Aucune && !prevenu_) {
    prevenu_ = true;
    jeu_.ihm.boitemessage(textealerte(jeu_, a, historien_.nomecarte()),
                          style::OK | style::EXCLAMATION, "Tarvine");
  }
  // Not tied to prevenu_: this box can follow the alert above.
  if (!fait)
    jeu_.ihm.boitemessage(jeu_.fenetrehistorique.nonecrites, style::OK | style::EXCLAMATION,
                          "Tarvine");
  return fait;
}

std::string JournalBilan::textealerte(const Jeu& jeu, AlerteHistorique a,
                                      const std::string& ecartee) {
  const TextesHistorique& h = jeu.fenetrehistorique;
  switch (a) {
    case AlerteHistorique::Inaccessible:
      return h.inaccessible;
    case AlerteHistorique::Ecartee: {
      // The name the file got, in the place of %1.
      std::string texte = h.ecartee;
      // Only the first %1 is replaced, and a text without one is returned as it is.
      if (const size_t p = texte.find("%1"); p != std::string::npos)
        texte.replace(p, 2, ecartee.empty() ? "historique.sqlite.corrompu-..." : ecartee);
      return texte;
    }
    case AlerteHistorique::TropRecente:
      return h.troprecente;
    default:
      return {};
  }
}

}  // namespace tarvine
