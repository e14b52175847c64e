#pragma once
// The programs' history writer, loaded when the first finished deal is
// handed over: the writer's module (module_historien.h) is loaded then, the
// file opened and the writer's thread started. A game closed before any deal
// ends never loads Qt SQL nor touches the file. A module that is missing or
// cannot be loaded is told once as a history that cannot be written; the
// game goes on without one.

#include <memory>
#include <string>

#include "engine/bilan_donne.h"

namespace tarvine {

class HistorienDiffere : public Historien {
 public:
  // module: the path of the writer's module; chemin: the history file;
  // edition: the program's name, kept with each deal.
  HistorienDiffere(std::string module, std::string chemin, std::string edition);
  // Stops the writer, once it has written what it was given (see
  // HistoriqueSqlite).
  ~HistorienDiffere() override;
  HistorienDiffere(const HistorienDiffere&) = delete;
  HistorienDiffere& operator=(const HistorienDiffere&) = delete;

  void enregistre(const BilanDonne& bilan) override;
  AlerteHistorique alerte() override;
  std::string nomecarte() override;
  bool attendsvide(std::chrono::milliseconds delai) override;

  // Whether the writer is loaded and running.
  bool charge() const { return historien_ != nullptr; }
  // Why the module could not be loaded; empty when it was, or not yet tried.
  const std::string& erreur() const { return erreur_; }

 private:
  const std::string module_, chemin_, edition_;
  std::unique_ptr<Historien> historien_;
  bool essaye_ = false;
  std::string erreur_;
  AlerteHistorique alerte_ = AlerteHistorique::Aucune;
};

}  // namespace tarvine
