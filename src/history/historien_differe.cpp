/*
 * Passes finished deals on to a writer that comes from a loaded module. The first call of
 * enregistre loads it; until then, or after a failed load, the other methods answer for a history
 * with nothing in it.
 */
#include "history/historien_differe.h"

#include <cstdio>
#include <utility>

#include "history/module_historien.h"
#include "modules/module.h"

namespace tarvine {

HistorienDiffere::HistorienDiffere(std::string module, std::string chemin, std::string edition)
    : module_(std::move(module)), chemin_(std::move(chemin)), edition_(std::move(edition)) {}

HistorienDiffere::~HistorienDiffere() = default;

void HistorienDiffere::enregistre(const BilanDonne& bilan) {
  // essaye_ is set before the attempt, so a failed load is not tried again at the next deal.
  if (!essaye_) {
    essaye_ = true;
    const auto* m = static_cast<const ModuleHistorien*>(
        chargemodule(module_, SYMBOLE_MODULE_HISTORIEN, erreur_));
    // Checked before nouveau is called: the deal crosses into the module as a C++ object, which
    // another layout would misread.
    if (m && (m->version != VERSION_MODULE_HISTORIEN || m->taillebilan != sizeof(BilanDonne)))
      erreur_ = module_ + ": from another build of the game", m = nullptr;
    if (m) historien_.reset(m->nouveau(chemin_.c_str(), edition_.c_str()));
    if (!historien_) {
      std::fprintf(stderr, "tarvine: no history this session: %s\n", erreur_.c_str());
      alerte_ = AlerteHistorique::Inaccessible;
    }
  }
  if (historien_) historien_->enregistre(bilan);
}

AlerteHistorique HistorienDiffere::alerte() {
  if (historien_) return historien_->alerte();
  return std::exchange(alerte_, AlerteHistorique::Aucune);
}

std::string HistorienDiffere::nomecarte() {
  return historien_ ? historien_->nomecarte() : std::string();
}

bool HistorienDiffere::attendsvide(std::chrono::milliseconds delai) {
  // Without a writer nothing can be waiting, hence true at once.
  return !historien_ || historien_->attendsvide(delai);
}

}  // namespace tarvine
