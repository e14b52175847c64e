#include "engine/partie.h"

#include <exception>
#include <system_error>

#include "engine/affichage.h"
#include "engine/donne.h"
#include "locale/langue.h"
#include "settings/fichier_options.h"
#include "settings/scores.h"

namespace tarvine {

namespace {

constexpr const char* TITRE_BOITES = "Tarvine";
constexpr const char* ADRESSE_SUPPORT = "tarvine-support@example.org";

// Both sides' best deal scores, whoever won.
void meilleursscores(Jeu& jeu) {
  if (jeu.pointsordi > jeu.statscoremaxordi) jeu.statscoremaxordi = jeu.pointsordi;
  if (jeu.pointsjoueur > jeu.statscoremaxjoueur) jeu.statscoremaxjoueur = jeu.pointsjoueur;
}

}  // namespace

void demarrage(Jeu& jeu, int16_t langue) {
  chargelangue(jeu, langue);
  jeu.table.largeur = LARGEUR_JEU;
  jeu.table.titre = jeu.messagespartie[PARTIE_TITRE];
  jeu.table.musiquecochee = false;
  jeu.son.jouerson("bugs.WAV");
  initdebutpartie(jeu);
}

void initdebutpartie(Jeu& jeu) {
  try {
    jeu.partiesjoueur = jeu.partiesordi = 0;
    jeu.manchesjoueur = jeu.manchesordi = 0;
    jeu.donneencours = 0;
    chargeoptions(jeu, true);
    jeu.ihm.rafraichir();
    const std::optional<ChoixDebut> choix = jeu.ihm.dialoguedebut();
    if (!choix) {
      jeu.ihm.quitter();
      return;
    }
    commencerpartie(jeu, *choix);
  } catch (const std::exception& e) {
    int numero = 0;
    if (const auto* s = dynamic_cast<const std::system_error*>(&e)) numero = s->code().value();
    jeu.ihm.boitemessage(
        std::string("Erreur Irrécupérable dans le module initdebutpartie, veuillez contacter "
                    "le support de La Tarvine : ") +
            ADRESSE_SUPPORT + "\r\n" + std::to_string(numero) + "-" + e.what(),
        style::OK, TITRE_BOITES);
  }
}

void commencerpartie(Jeu& jeu, const ChoixDebut& choix) {
  static constexpr int16_t PARTIES[] = {1, 3, 5};
  static constexpr int16_t MANCHES[] = {1, 2, 3};
  jeu.nbparties = PARTIES[choix.parties >= 0 && choix.parties <= 2 ? choix.parties : 0];
  jeu.nbmanches = MANCHES[choix.manches >= 0 && choix.manches <= 2 ? choix.manches : 0];
  ++jeu.numeromatch;
  quicommence(jeu, 0);
  nouvelledonne(jeu);
}

void findonne(Jeu& jeu) {
  if (jeu.journal) jeu.journal->fin();
  if (jeu.pointsjoueur > jeu.pointsordi) {
    gagnepartie(jeu, 0);
  } else if (jeu.pointsordi > jeu.pointsjoueur) {
    gagnepartie(jeu, 1);
  } else {
    lirestats(jeu);
    resultat(jeu, NUL, PARTIE);
  }
}

void gagnepartie(Jeu& jeu, int camp) {
  const bool joueur = camp == 0;
  int16_t& parties = joueur ? jeu.partiesjoueur : jeu.partiesordi;
  int16_t& manches = joueur ? jeu.manchesjoueur : jeu.manchesordi;
  ++parties;
  lirestats(jeu);
  meilleursscores(jeu);
  incremente(joueur ? jeu.statpartiesjoueur : jeu.statpartiesordi);
  int niveau = PARTIE;
  if (parties >= jeu.nbparties) {
    jeu.partiesjoueur = jeu.partiesordi = 0;
    ++manches;
    incremente(joueur ? jeu.statmanchesjoueur : jeu.statmanchesordi);
    niveau = MANCHE;
    if (manches >= jeu.nbmanches) {
      incremente(joueur ? jeu.statmatchjoueur : jeu.statmatchordi);
      niveau = MATCH;
    }
  }
  resultat(jeu, joueur ? GAGNE : PERDU, niveau);
  ecritstats(jeu);
}

std::string titreresultat(const Jeu& jeu, int res, int niveau) {
  if (res == NUL) return jeu.messagespartie[PARTIE_NUL];
  const std::string& debut = jeu.messagespartie[res == GAGNE ? PARTIE_GAGNE : PARTIE_PERDU];
  return debut + jeu.messagespartie[niveau == MATCH    ? PARTIE_MATCH
                                    : niveau == MANCHE ? PARTIE_MANCHE
                                                       : PARTIE_PARTIE];
}

void resultat(Jeu& jeu, int res, int niveau) {
  tablerepos(jeu);
  const std::string titre = titreresultat(jeu, res, niveau);
  const std::string& question =
      jeu.messagespartie[niveau == MATCH ? PARTIE_REJOUER : PARTIE_CONTINUER];
  remplirscores(jeu);
  jeu.feuille.SC_titre = titre;
  if (res == PERDU) jeu.son.jouerson(niveau == MATCH ? "defaite2.WAV" : "defaite.WAV");
  if (res == GAGNE) jeu.son.jouerson(niveau == MATCH ? "gain2.WAV" : "gain.WAV");
  ecritstats(jeu);
  if (jeu.journal) jeu.journal->resultatconnu(res, niveau);
  jeu.ihm.montrerscores();
  if (jeu.journal) jeu.journal->resultatmontre(res, niveau);

  if (jeu.ihm.boitemessage(question, style::OUI_NON, TITRE_BOITES) == bouton::OUI) {
    if (niveau == MATCH) {
      initdebutpartie(jeu);
    } else {
      quicommence(jeu, -1);
      nouvelledonne(jeu);
    }
    return;
  }
  jeu.donneencours = 0;
  effacetable(jeu);
  jeu.ihm.rafraichir();
  confirmequitter(jeu);
}

bool confirmequitter(Jeu& jeu) {
  if (jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_QUITTER],
                           style::OK_ANNULER | style::EXCLAMATION,
                           jeu.messagespartie[PARTIE_TITREQUITTER]) != bouton::OK)
    return false;
  jeu.ihm.quitter();
  return true;
}

void nouveaujeu(Jeu& jeu) {
  if (jeu.donneencours == -1) {
    if (jeu.ihm.boitemessage(jeu.messagespartie[PARTIE_NOUVELLE],
                             style::OK_ANNULER | style::EXCLAMATION,
                             jeu.messagespartie[PARTIE_TITRENOUVELLE]) != bouton::OK)
      return;
    tablerepos(jeu);
  }
  initdebutpartie(jeu);
}

}  // namespace tarvine
