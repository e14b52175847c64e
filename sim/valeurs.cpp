/*
 * Reads one position as JSON, lets the computer weigh it as on its own turn, and prints the
 * outcome as one JSON line. lireposition fills a Jeu built on the silent IhmSim and SonSim, then
 * strategieordi runs before cherchecartes, which picks the slots. Bad input returns 2 before
 * anything is written to out.
 */
#include <iostream>
#include <iterator>

#include "commandes.h"
#include "computer/choix_carte.h"
#include "computer/connaissance.h"
#include "computer/strategie_ordi.h"
#include "engine/hasard_rapide.h"
#include "json.h"
#include "lecture_json.h"
#include "partie_sim.h"
#include "position.h"

namespace tarvine::sim {

namespace {

constexpr size_t TAILLE_MAX = 1 << 20;  // a position is a few hundred bytes

std::string slot(int s) { return s == AUCUNE ? "null" : std::to_string(s); }

}  // namespace

int valeurs(std::istream& in, std::ostream& out, std::ostream& err) {
  std::string texte;
  char tampon[4096];
  // The last, short block makes read fail, yet gcount still counts it: 5000 bytes arrive as 4096,
  // then 904.
  while (in.read(tampon, sizeof tampon) || in.gcount() > 0) {
    texte.append(tampon, static_cast<size_t>(in.gcount()));
    if (texte.size() > TAILLE_MAX) {
      err << "tarvine-sim: valeurs: the position is too large\n";
      return 2;
    }
  }

  ValeurJson position;
  std::string erreur;
  if (!lirejson(texte, position, erreur)) {
    err << "tarvine-sim: valeurs: bad JSON: " << erreur << "\n";
    return 2;
  }
  IhmSim ihm;
  SonSim son;
  HasardRapide hasard;
  hasard.fige(true);
  Jeu jeu(ihm, son, hasard);
  if (!lireposition(position, jeu, erreur)) {
    err << "tarvine-sim: valeurs: " << erreur << "\n";
    return 2;
  }

  // The computer's turn as far as its choice: values, then the searches.
  strategieordi(jeu);
  const auto permises = cartespermises(jeu);
  Choix choix;
  // With a tarvine in hand there is no search, and choix is printed as constructed.
  if (!tarvineenmain(jeu)) choix = cherchecartes(jeu, permises);

  // One JSON line; each list written slot by slot.
  std::string l = "{";
  // Each list ends with a comma, ready for the next field.
  auto liste = [&](const char* nom, auto&& element) {
    l += '"';
    l += nom;
    l += "\":[";
    for (int i = 0; i < 5; ++i) {
      if (i) l += ',';
      l += element(i);
    }
    l += "],";
  };
  liste("valeurs", [&](int i) { return std::to_string(jeu.mainordi[i].valeurcarte); });
  liste("raisons", [&](int i) { return chaine(jeu.mainordi[i].raisoncarte); });
  liste("potentiels", [&](int i) { return std::to_string(jeu.mainordi[i].potentielcarte); });
  l += "\"meilleure\":";
  l += slot(choix.meilleure);
  l += ",\"deuxieme\":";
  l += slot(choix.deuxieme);
  l += ",\"troisieme\":";
  l += slot(choix.troisieme);
  l += ',';
  liste("jouables", [&](int i) { return std::string(permises[i] ? "true" : "false"); });
  // Turns the comma left by the last list into the closing brace.
  l.back() = '}';
  l += '\n';
  out << l;
  out.flush();
  return 0;
}

}  // namespace tarvine::sim
