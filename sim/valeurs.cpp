#include <iostream>

#include "commandes.h"

namespace tarvine::sim {

// Comes with the computer player's valuation.
int valeurs(std::istream&, std::ostream&, std::ostream& err) {
  err << "tarvine-sim: valeurs is not available yet\n";
  return 2;
}

}  // namespace tarvine::sim
