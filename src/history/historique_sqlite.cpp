/*
 * Writes deals on a worker thread fed by a queue, so that the caller only copies a deal and
 * signals. enregistre adds to the queue, boucle takes the front deal, opens the database if needed
 * and writes it, and signale leaves the outcome for the game to collect through alerte. The mutex
 * m_ guards the queue, flags and counters both threads use; the database object lives wholly
 * inside boucle, on the worker's thread.
 */
#include "history/historique_sqlite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <atomic>

#include "history/base_historique.h"

namespace tarvine {

namespace {

// How long the worker waits before trying a held file again.
constexpr auto PAUSE_OCCUPEE = std::chrono::milliseconds(250);

// Qt connection names are shared by the whole process, so the counter gives each writer its own:
// historique-1, historique-2.
QString nouvelleconnexion() {
  static std::atomic<int> n{0};
  return QStringLiteral("historique-%1").arg(++n);
}

}  // namespace

HistoriqueSqlite::HistoriqueSqlite(QString chemin, QString edition, int attente)
    : chemin_(std::move(chemin)), edition_(std::move(edition)), attente_(attente) {}

HistoriqueSqlite::~HistoriqueSqlite() {
  {
    // Set under the lock, or the worker could test its condition, miss the notification and sleep
    // on while join waits.
    std::lock_guard l(m_);
    arret_ = true;
  }
  cv_.notify_all();
  if (fil_.joinable()) fil_.join();
}

void HistoriqueSqlite::enregistre(const BilanDonne& bilan) {
  {
    std::lock_guard l(m_);
    if (abandon_) return;
    file_.push_back(bilan);
    // The thread starts with the first deal, never before.
    if (!fil_.joinable()) fil_ = std::thread([this] { boucle(); });
  }
  cv_.notify_one();
}

AlerteHistorique HistoriqueSqlite::alerte() {
  std::lock_guard l(m_);
  return std::exchange(alerte_, AlerteHistorique::Aucune);
}

bool HistoriqueSqlite::attendsvide(std::chrono::milliseconds delai) {
  std::unique_lock l(m_);
  return vide_.wait_for(l, delai, [this] { return abandon_ || (file_.empty() && !occupe_); });
}

long HistoriqueSqlite::ecrites() const {
  std::lock_guard l(m_);
  return ecrites_;
}

long HistoriqueSqlite::occupations() const {
  std::lock_guard l(m_);
  return occupations_;
}

bool HistoriqueSqlite::abandonne() const {
  std::lock_guard l(m_);
  return abandon_;
}

std::string HistoriqueSqlite::nomecarte() {
  std::lock_guard l(m_);
  return nomecarte_;
}

// An alert not yet collected is kept over a later one. Inaccessible and TropRecente are final: the
// queue is emptied and enregistre drops what follows.
void HistoriqueSqlite::signale(AlerteHistorique a, const QString& ecartee) {
  std::lock_guard l(m_);
  if (!ecartee.isEmpty()) nomecarte_ = QFileInfo(ecartee).fileName().toStdString();
  if (alerte_ == AlerteHistorique::Aucune) alerte_ = a;
  if (a == AlerteHistorique::Inaccessible || a == AlerteHistorique::TropRecente) {
    abandon_ = true;
    file_.clear();
  }
}

void HistoriqueSqlite::boucle() {
  BaseHistorique base(chemin_, nouvelleconnexion(), attente_);
  bool prete = false;
  bool derniertour = false;  // stopping: one last try on a held file
  for (;;) {
    BilanDonne bilan;
    {
      std::unique_lock l(m_);
      occupe_ = false;
      if (file_.empty() || abandon_) vide_.notify_all();
      // A stop does not end the loop while deals remain: the thread returns only on an empty
      // queue, on giving up, or on a file still held.
      cv_.wait(l, [this] { return arret_ || (!file_.empty() && !abandon_); });
      if (abandon_ || file_.empty()) return;
      // Copied, not removed: the deal leaves the queue only once written, so a held or damaged
      // file leads to another try with the same deal.
      bilan = file_.front();
      occupe_ = true;
    }

    // Opens the file at the first deal, and again after it was set aside.
    if (!prete) {
      const Ouverture o = base.ouvre();
      if (o == Ouverture::Prete || o == Ouverture::Ecartee) {
        prete = true;
        if (o == Ouverture::Ecartee) signale(AlerteHistorique::Ecartee, base.ecartee());
      } else if (o == Ouverture::Occupee) {
        std::unique_lock l(m_);
        ++occupations_;
        // The first held try that sees arret_ sets derniertour and pauses once more; the next held
        // one ends the thread. A stop cuts the pause short unless derniertour is already set.
        if (arret_ && derniertour) return;
        derniertour = arret_;
        cv_.wait_for(l, PAUSE_OCCUPEE, [this, &derniertour] { return arret_ && !derniertour; });
        continue;
      } else {
        signale(o == Ouverture::TropRecente ? AlerteHistorique::TropRecente
                                            : AlerteHistorique::Inaccessible);
        base.ferme();
        continue;
      }
    }

    switch (base.ecris(bilan, edition_)) {
      case Ecriture::Faite: {
        std::lock_guard l(m_);
        if (!file_.empty()) file_.pop_front();
        ++ecrites_;
        derniertour = false;
        break;
      }
      case Ecriture::Occupee: {
        std::unique_lock l(m_);
        ++occupations_;
        if (arret_ && derniertour) return;
        derniertour = arret_;
        cv_.wait_for(l, PAUSE_OCCUPEE, [this, &derniertour] { return arret_ && !derniertour; });
        break;
      }
      case Ecriture::Corrompue:
        // Damaged since it was opened: set it aside, the deal goes into a new one.
        prete = false;
        // The deal is still at the front, so the next turn reopens the path and writes it there.
        signale(AlerteHistorique::Ecartee, base.metdecote());
        break;
      case Ecriture::Impossible:
        signale(AlerteHistorique::Inaccessible);
        base.ferme();
        break;
    }
  }
}

}  // namespace tarvine
