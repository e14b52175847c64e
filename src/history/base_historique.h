#pragma once
// The history file historique.sqlite: opening it (setting aside a file that
// is not one), bringing its tables up to date, and writing a deal. Plain
// calls on one connection, made on the thread that owns it.

#include <QSqlDatabase>
#include <QString>

#include "engine/bilan_donne.h"

namespace tarvine {

// The version of the tables this program writes (PRAGMA user_version).
constexpr int VERSION_HISTORIQUE = 3;

enum class Ouverture {
  Prete,         // open, tables up to date
  Ecartee,       // the file was not a history, or a damaged one: renamed aside, a new one made
  Occupee,       // another program holds the file longer than the wait: try later
  TropRecente,   // from a newer version: not to be written
  Inaccessible,  // cannot be opened or made
};

enum class Ecriture { Faite, Occupee, Corrompue, Impossible };

class BaseHistorique {
 public:
  // connexion: a name unique in the process; attente: how long a locked file
  // is waited for, in milliseconds.
  BaseHistorique(QString chemin, QString connexion, int attente = 5000);
  ~BaseHistorique();
  BaseHistorique(const BaseHistorique&) = delete;
  BaseHistorique& operator=(const BaseHistorique&) = delete;

  Ouverture ouvre();
  // One deal (and its match) in one transaction. edition: "tarvine", "etarvine"...
  Ecriture ecris(const BilanDonne& b, const QString& edition);
  // Renames the file (and its journal files) to "<name>.corrompu-<date>";
  // the path it got, or empty when it could not be renamed.
  QString metdecote();
  // The path the last file set aside got; empty when none was.
  const QString& ecartee() const { return ecartee_; }
  void ferme();
  bool ouverte() const;

  const QString& chemin() const { return chemin_; }

 private:
  Ouverture ouvrefichier();
  bool migre(QString& erreur);

  QString chemin_, connexion_;
  int attente_;
  // This program's matches in the file, by their number in the run.
  int32_t numeromatch_ = 0;
  qint64 idmatch_ = 0;
  QString ecartee_;
};

// SQLite's result code of a failed statement (5 busy, 11 corrupt, 26 not a database...).
int codesqlite(const class QSqlError& e);

}  // namespace tarvine
