#include "expert/etapes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "expert/traits_entiers.h"

namespace tarvine::expert {

int evaluationetapes(const Position& p, const Etapes& e) {
  const int tirages = std::clamp((p.np - p.ip) / 2, 0, 11);
  const Traits& w = e.poids[static_cast<size_t>(tirages * e.nombre / 12)];
  // The traits' weighted sum in the order traits() lists them, the second
  // half being the first scaled by the share of draws to come, without
  // writing them out.
  const TraitsEntiers t = traitsentiers(p);
  const double part = t.tirages / 11.0;
  double v = 0;
  for (size_t i = 0; i < NB_TRAITS; ++i) v += w[i] * t.d[i];
  for (size_t i = 0; i < NB_TRAITS; ++i) v += w[NB_TRAITS + i] * (t.d[i] * part);
  v += (p.meneur == 1 ? 1 : -1) * e.meneur[static_cast<size_t>(tirages)];
  return static_cast<int>(arrondi(v * ECHELLE));
}

bool lisetapes(const std::string& fichier, Etapes& e) {
  std::ifstream in(fichier);
  Etapes lu;
  if (!(in >> lu.nombre) || lu.nombre < 1 || lu.nombre > 3) return false;
  for (int s = 0; s < lu.nombre; ++s)
    for (double& w : lu.poids[static_cast<size_t>(s)])
      if (!(in >> w)) return false;
  for (double& m : lu.meneur)
    if (!(in >> m)) return false;
  e = lu;
  return true;
}

}  // namespace tarvine::expert
