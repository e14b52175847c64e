// "tarvine-sim valeurs" on sound positions made from the fuzzer's bytes: any
// hands (full or with empty slots), turned-up card, stock, seen cards,
// announcements already made, leader, card led, exchange and level. Mutated
// JSON text rarely gets past the reader; these reach the computer's valuation
// and searches in every corner. A sound position must be accepted.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>

#include "commandes.h"
#include "sortie_valeurs.h"

namespace {

const char COULEURS[] = "CHPT";

std::string nom(int id) { return std::string{'"', char('1' + id % 8), COULEURS[id / 8], '"'}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider f(data, size);
  // The pack in an order drawn from the bytes; cards are taken from its front.
  std::array<int, 32> paquet;
  std::iota(paquet.begin(), paquet.end(), 0);
  for (int i = 31; i > 0; --i) std::swap(paquet[i], paquet[f.ConsumeIntegralInRange(0, i)]);
  int suivante = 0;

  const int indexpioche = f.ConsumeIntegralInRange(11, 34);
  auto main = [&] {
    std::string m = "[";
    for (int k = 0; k < 5; ++k) {
      if (k) m += ',';
      m += f.ConsumeIntegralInRange(0, 7) == 0 ? "\"\"" : nom(paquet[suivante++]);
    }
    return m + "]";
  };
  const std::string mainordi = main(), mainjoueur = main();
  // Until the last draw the turned-up card is on the table; afterwards it may
  // be any card, in a hand or played.
  const int talon = indexpioche < 33 ? paquet[suivante++] : f.ConsumeIntegralInRange(0, 31);
  const bool ordicommence = f.ConsumeBool();
  const std::string plijoueur = ordicommence ? "null" : nom(paquet[suivante++]);

  std::string vues = "[";
  const uint32_t vus = f.ConsumeIntegral<uint32_t>();
  for (int id = 0; id < 32; ++id)
    if (vus >> id & 1) vues += (vues.size() > 1 ? "," : "") + nom(id);
  vues += "]";
  auto annonces = [&] {
    const int cles = f.ConsumeIntegralInRange(0, 31);
    std::string a = "[";
    for (int k = 0; k < 5; ++k)
      if (cles >> k & 1) a += std::string(a.size() > 1 ? "," : "") + '"' + "CHPTZ"[k] + '"';
    return a + "]";
  };
  const std::string annoncesjoueur = annonces(), annoncesordi = annonces();
  const int septechange = f.ConsumeBool() ? -1 : 0;
  const int niveau = f.ConsumeIntegralInRange(1, 3);

  const std::string position =
      "{\"mainordi\":" + mainordi + ",\"mainjoueur\":" + mainjoueur + ",\"talon\":" + nom(talon) +
      ",\"indexpioche\":" + std::to_string(indexpioche) + ",\"vues\":" + vues +
      ",\"annonces\":{\"joueur\":" + annoncesjoueur + ",\"ordi\":" + annoncesordi +
      "},\"ordicommence\":" + (ordicommence ? "true" : "false") + ",\"plijoueur\":" + plijoueur +
      ",\"septechange\":" + std::to_string(septechange) + ",\"niveau\":" + std::to_string(niveau) +
      "}";

  std::istringstream in(position);
  std::ostringstream out, err;
  const int code = tarvine::sim::valeurs(in, out, err);
  EXIGE(code == 0, "a sound position was refused: %s\n%s", err.str().c_str(), position.c_str());
  tarvine::fuzz::verifiesortie(code, out.str(), err.str());
  return 0;
}
