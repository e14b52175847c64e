#pragma once
// The player's history written on a thread of its own, started with the
// first deal handed over: the game hands over a finished deal and goes on at
// once. A file that cannot be used is set aside
// once; the game is told, and plays on without history.

#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/bilan_donne.h"

namespace tarvine {

class HistoriqueSqlite : public Historien {
 public:
  // chemin: the file; edition: the program's name, kept with each deal;
  // attente: how long one try waits for a file another program holds, in ms.
  HistoriqueSqlite(QString chemin, QString edition, int attente = 5000);
  // Writes what is still waiting (one more try if the file is held), then stops.
  ~HistoriqueSqlite() override;

  void enregistre(const BilanDonne& bilan) override;
  AlerteHistorique alerte() override;
  std::string nomecarte() override;

  // Waits until nothing is left to write, or the history is given up; false
  // after the delay.
  bool attendsvide(std::chrono::milliseconds delai) override;
  long ecrites() const;
  long occupations() const;  // tries that found the file held by another program
  bool abandonne() const;

 private:
  void boucle();
  void signale(AlerteHistorique a, const QString& ecartee = {});

  const QString chemin_, edition_;
  const int attente_;
  mutable std::mutex m_;
  std::condition_variable cv_, vide_;
  std::deque<BilanDonne> file_;
  bool arret_ = false;
  bool abandon_ = false;
  bool occupe_ = false;  // the worker holds a deal it is writing
  AlerteHistorique alerte_ = AlerteHistorique::Aucune;
  std::string nomecarte_;
  long ecrites_ = 0, occupations_ = 0;
  std::thread fil_;
};

}  // namespace tarvine
