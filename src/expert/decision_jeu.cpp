/*
 * Asks for one side's card, from its view and the seed copied out of the game beforehand; when
 * autreexpert is set it picks the slot instead, and nothing is timed.
 */
#include "expert/decision_jeu.h"

#include <chrono>

namespace tarvine {

expert::Decision decisionexpert(Jeu& jeu, int camp) {
  const expert::Vue vue = expert::vuede(jeu, camp);
  const uint64_t graine = jeu.graineexpert;
  expert::Decision d;
  if (jeu.autreexpert) {
    d.slot = jeu.autreexpert(jeu, camp);
    return d;
  }
  const auto debut = std::chrono::steady_clock::now();
  // d is filled by reference and read below, so reflechir must have run the function before it
  // returns.
  jeu.ihm.reflechir([&d, vue, graine] { d = expert::decide(vue, graine); });
  if (jeu.dureesexpert) {
    const std::chrono::duration<double, std::milli> duree =
        std::chrono::steady_clock::now() - debut;
    jeu.dureesexpert->push_back(duree.count());
  }
  return d;
}

}  // namespace tarvine
