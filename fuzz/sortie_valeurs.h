#pragma once
// What "tarvine-sim valeurs" must answer, whatever it was given: either exit 2
// with a message and nothing on standard output, or exit 0 with one JSON line
// of the right shape, whose searches name only slots the computer may play.

#include <string>

#include "echec.h"
#include "lecture_json.h"

namespace tarvine::fuzz {

using sim::ValeurJson;

inline const ValeurJson& liste(const ValeurJson& ligne, const char* nom, ValeurJson::Type type) {
  const ValeurJson* v = ligne.membre(nom);
  EXIGE(v && v->type == ValeurJson::Type::Tableau && v->elements.size() == 5, "%s", nom);
  for (const auto& e : v->elements) EXIGE(e.type == type, "an element of %s", nom);
  return *v;
}

// A search's slot: null, or a slot the computer may play.
inline void slot(const ValeurJson& ligne, const char* nom, const ValeurJson& jouables) {
  const ValeurJson* v = ligne.membre(nom);
  EXIGE(v != nullptr, "%s", nom);
  if (v->type == ValeurJson::Type::Nul) return;
  EXIGE(v->type == ValeurJson::Type::Nombre && v->nombre >= 0 && v->nombre <= 4 &&
            v->nombre == static_cast<int>(v->nombre),
        "%s", nom);
  EXIGE(jouables.elements[static_cast<int>(v->nombre)].booleen, "%s is not a playable slot", nom);
}

inline void verifiesortie(int code, const std::string& sortie, const std::string& erreur) {
  if (code == 2) {
    EXIGE(sortie.empty(), "a refused position printed %s", sortie.c_str());
    EXIGE(!erreur.empty() && erreur.back() == '\n', "a refusal without its message");
    return;
  }
  EXIGE(code == 0, "exit status %d", code);
  EXIGE(erreur.empty(), "an accepted position wrote %s", erreur.c_str());
  EXIGE(!sortie.empty() && sortie.find('\n') == sortie.size() - 1, "not one line: %s",
        sortie.c_str());

  ValeurJson ligne;
  std::string pourquoi;
  EXIGE(sim::lirejson(sortie, ligne, pourquoi), "not JSON (%s): %s", pourquoi.c_str(),
        sortie.c_str());
  EXIGE(ligne.type == ValeurJson::Type::Objet && ligne.membres.size() == 7, "%s", sortie.c_str());
  liste(ligne, "valeurs", ValeurJson::Type::Nombre);
  liste(ligne, "raisons", ValeurJson::Type::Chaine);
  liste(ligne, "potentiels", ValeurJson::Type::Nombre);
  const ValeurJson& jouables = liste(ligne, "jouables", ValeurJson::Type::Booleen);
  for (const char* nom : {"meilleure", "deuxieme", "troisieme"}) slot(ligne, nom, jouables);
}

}  // namespace tarvine::fuzz
