// The whole "tarvine-sim valeurs" command on any input, as a hand-written
// position file would give it: either exit 0 with one JSON line of the right
// shape, or exit 2 with a message and nothing on standard output.

#include <cstdint>
#include <sstream>
#include <string>

#include "commandes.h"
#include "echec.h"
#include "lecture_json.h"

namespace {

using tarvine::sim::ValeurJson;

const ValeurJson& liste(const ValeurJson& ligne, const char* nom, ValeurJson::Type type) {
  const ValeurJson* v = ligne.membre(nom);
  EXIGE(v && v->type == ValeurJson::Type::Tableau && v->elements.size() == 5, "%s", nom);
  for (const auto& e : v->elements) EXIGE(e.type == type, "an element of %s", nom);
  return *v;
}

// A search's slot: null, or a slot the computer may play.
void slot(const ValeurJson& ligne, const char* nom, const ValeurJson& jouables) {
  const ValeurJson* v = ligne.membre(nom);
  EXIGE(v != nullptr, "%s", nom);
  if (v->type == ValeurJson::Type::Nul) return;
  EXIGE(v->type == ValeurJson::Type::Nombre && v->nombre >= 0 && v->nombre <= 4 &&
            v->nombre == static_cast<int>(v->nombre),
        "%s", nom);
  EXIGE(jouables.elements[static_cast<int>(v->nombre)].booleen, "%s is not a playable slot", nom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const int code = tarvine::sim::valeurs(in, out, err);
  const std::string sortie = out.str(), erreur = err.str();
  if (code == 2) {
    EXIGE(sortie.empty(), "a refused position printed %s", sortie.c_str());
    EXIGE(!erreur.empty() && erreur.back() == '\n', "a refusal without its message");
    return 0;
  }
  EXIGE(code == 0, "exit status %d", code);
  EXIGE(erreur.empty(), "an accepted position wrote %s", erreur.c_str());
  EXIGE(!sortie.empty() && sortie.find('\n') == sortie.size() - 1, "not one line: %s",
        sortie.c_str());

  ValeurJson ligne;
  std::string pourquoi;
  EXIGE(tarvine::sim::lirejson(sortie, ligne, pourquoi), "not JSON (%s): %s", pourquoi.c_str(),
        sortie.c_str());
  EXIGE(ligne.type == ValeurJson::Type::Objet && ligne.membres.size() == 7, "%s", sortie.c_str());
  liste(ligne, "valeurs", ValeurJson::Type::Nombre);
  liste(ligne, "raisons", ValeurJson::Type::Chaine);
  liste(ligne, "potentiels", ValeurJson::Type::Nombre);
  const ValeurJson& jouables = liste(ligne, "jouables", ValeurJson::Type::Booleen);
  for (const char* nom : {"meilleure", "deuxieme", "troisieme"}) slot(ligne, nom, jouables);
  return 0;
}
