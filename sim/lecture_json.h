#pragma once
// A small JSON reader for the positions tarvine-sim is given. It accepts
// standard JSON only, limits the nesting depth, and never throws.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvine::sim {

struct ValeurJson {
  enum class Type { Nul, Booleen, Nombre, Chaine, Tableau, Objet };
  Type type = Type::Nul;
  bool booleen = false;
  double nombre = 0;
  std::string chaine;
  struct Membre;
  std::vector<ValeurJson> elements;  // Tableau
  std::vector<Membre> membres;       // Objet, in order

  // The member of an object with that name (the last one if repeated), or null.
  const ValeurJson* membre(const std::string& nom) const;
};

// A member of an object: its name and its value.
struct ValeurJson::Membre {
  std::string cle;
  ValeurJson valeur;
};

// Parses the whole text as one JSON value; on failure returns false with a
// message naming the place (line and column).
bool lirejson(const std::string& texte, ValeurJson& valeur, std::string& erreur);

}  // namespace tarvine::sim
