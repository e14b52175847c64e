#include "history/base_historique.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace tarvine {

namespace {

// Each step brings the tables from version i to i + 1.
const QStringList& migrations() {
  static const QStringList pas = {
      // 0 -> 1
      "CREATE TABLE matchs ("
      " id INTEGER PRIMARY KEY,"
      " debut TEXT NOT NULL,"  // UTC, ISO 8601
      " edition TEXT NOT NULL,"
      " nbparties INTEGER NOT NULL,"
      " nbmanches INTEGER NOT NULL,"
      " gagnant TEXT,"  // 'joueur' or 'ordi' once the match is over
      " fin TEXT);"
      "CREATE TABLE donnes ("
      " id INTEGER PRIMARY KEY,"
      " fin TEXT NOT NULL,"
      " edition TEXT NOT NULL,"
      " langue TEXT NOT NULL,"  // 'fr' or 'en'
      " niveau INTEGER NOT NULL,"
      " premier TEXT NOT NULL,"
      " pointsjoueur INTEGER NOT NULL,"
      " pointsordi INTEGER NOT NULL,"
      " gagnant TEXT NOT NULL,"  // 'joueur', 'ordi' or 'nul'
      " annoncesjoueur INTEGER NOT NULL,"
      " annoncesordi INTEGER NOT NULL,"
      " sept TEXT,"  // the side that exchanged the trump seven, NULL nobody
      " plis INTEGER NOT NULL,"
      " match INTEGER NOT NULL REFERENCES matchs(id));"
      "CREATE TABLE annonces ("
      " donne INTEGER NOT NULL REFERENCES donnes(id),"
      " camp TEXT NOT NULL,"
      " type TEXT NOT NULL,"
      " points INTEGER NOT NULL);"
      "CREATE INDEX annonces_donne ON annonces(donne);"
      "CREATE INDEX donnes_niveau ON donnes(niveau, id);",
      // 1 -> 2: the count of each announcement by side, read from the index alone.
      "CREATE INDEX annonces_type ON annonces(type, camp);",
      // 2 -> 3: each deal kept whole, to be reviewed and played again; the
      // deals played again are marked. Older deals have no row there.
      "CREATE TABLE deroulements ("
      " donne INTEGER PRIMARY KEY REFERENCES donnes(id),"
      " texte TEXT NOT NULL);"
      "ALTER TABLE donnes ADD COLUMN rejeu INTEGER NOT NULL DEFAULT 0;",
  };
  return pas;
}

QString camp(int c) { return c == 0 ? QStringLiteral("joueur") : QStringLiteral("ordi"); }

QString dateutc(int64_t secondes) {
  return QDateTime::fromSecsSinceEpoch(secondes, Qt::UTC).toString(Qt::ISODate);
}

bool occupee(int code) { return code == 5 || code == 6; }

// SQLite makes the journal and shared-memory files with the file's own
// permissions: a file read-only for a while leaves them read-only, and the
// history would stay read-only after the file is writable again. They get
// the file's permissions back (only those of this user's files can be).
void rendecrivables(const QString& chemin) {
  const QByteArray fichier = QFile::encodeName(chemin);
  struct stat base {};
  if (::stat(fichier.constData(), &base) != 0 || ::access(fichier.constData(), W_OK) != 0) return;
  for (const char* suffixe : {"-wal", "-shm"}) {
    const QByteArray annexe = fichier + suffixe;
    struct stat st {};
    if (::lstat(annexe.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::access(annexe.constData(), W_OK) != 0)
      ::chmod(annexe.constData(), base.st_mode & 07777);
  }
}
bool corrompue(int code) { return code == 11 || code == 26; }

}  // namespace

int codesqlite(const QSqlError& e) { return e.nativeErrorCode().toInt() & 0xff; }

BaseHistorique::BaseHistorique(QString chemin, QString connexion, int attente)
    : chemin_(std::move(chemin)), connexion_(std::move(connexion)), attente_(attente) {}

BaseHistorique::~BaseHistorique() { ferme(); }

bool BaseHistorique::ouverte() const {
  return QSqlDatabase::contains(connexion_) && QSqlDatabase::database(connexion_, false).isOpen();
}

void BaseHistorique::ferme() {
  if (!QSqlDatabase::contains(connexion_)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connexion_, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connexion_);
}

Ouverture BaseHistorique::ouvre() {
  const QFileInfo info(chemin_);
  if (info.exists() && !info.isFile()) return Ouverture::Inaccessible;
  rendecrivables(chemin_);
  Ouverture o = ouvrefichier();
  if (o != Ouverture::Ecartee) return o;
  // Not a history: set it aside and begin a new one.
  if (metdecote().isEmpty()) return Ouverture::Inaccessible;
  o = ouvrefichier();
  if (o == Ouverture::Prete) return Ouverture::Ecartee;
  ferme();
  return o == Ouverture::Ecartee ? Ouverture::Inaccessible : o;
}

// Ecartee here means "not a history file", for ouvre to set aside.
Ouverture BaseHistorique::ouvrefichier() {
  ferme();
  idmatch_ = 0;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connexion_);
  if (!db.isValid()) return Ouverture::Inaccessible;
  db.setDatabaseName(chemin_);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attente_));
  if (!db.open()) return Ouverture::Inaccessible;

  QSqlQuery q(db);
  const auto echec = [&q] {
    const int code = codesqlite(q.lastError());
    return occupee(code)     ? Ouverture::Occupee
           : corrompue(code) ? Ouverture::Ecartee
                             : Ouverture::Inaccessible;
  };
  // One read transaction, so that another program making the tables at the
  // same moment is seen either before or after, never half-way.
  if (!q.exec(QStringLiteral("BEGIN"))) return echec();
  if (!q.exec(QStringLiteral("SELECT (SELECT user_version FROM pragma_user_version), "
                             "(SELECT count(*) FROM sqlite_master), "
                             "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                             "name IN ('matchs', 'donnes', 'annonces'))")) ||
      !q.next()) {
    const Ouverture o = echec();
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return o;
  }
  const int version = q.value(0).toInt();
  const int objets = q.value(1).toInt();
  const int tables = q.value(2).toInt();
  q.finish();
  q.exec(QStringLiteral("COMMIT"));
  if (version > VERSION_HISTORIQUE) return Ouverture::TropRecente;
  // A new or empty file has no tables; with our version number it has ours.
  // Anything else is some other program's database.
  if (version == 0 ? objets > 0 : tables != 3) return Ouverture::Ecartee;
  // Damage where no write goes would never show: the whole file is checked
  // once, when the session first opens it.
  if (objets > 0) {
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next()) return echec();
    if (q.value(0).toString() != QLatin1String("ok")) return Ouverture::Ecartee;
    q.finish();
  }
  if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) return echec();
  q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
  q.finish();

  QString erreur;
  if (!migre(erreur)) {
    if (erreur == QLatin1String("recente")) return Ouverture::TropRecente;
    if (erreur == QLatin1String("occupee")) return Ouverture::Occupee;
    if (erreur == QLatin1String("corrompue")) return Ouverture::Ecartee;
    return Ouverture::Inaccessible;
  }
  return Ouverture::Prete;
}

bool BaseHistorique::migre(QString& erreur) {
  QSqlDatabase db = QSqlDatabase::database(connexion_, false);
  QSqlQuery q(db);
  const auto echec = [&](const QSqlError& e) {
    const int code = codesqlite(e);
    erreur = occupee(code) ? "occupee" : corrompue(code) ? "corrompue" : "impossible";
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return false;
  };
  // Read again under the write lock: another program may have done it meanwhile.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return echec(q.lastError());
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return echec(q.lastError());
  const int version = q.value(0).toInt();
  if (version > VERSION_HISTORIQUE) {
    erreur = "recente";
    q.exec(QStringLiteral("ROLLBACK"));
    return false;
  }
  if (version == 0) {
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
      return echec(q.lastError());
    if (q.value(0).toInt() > 0) {
      erreur = "corrompue";  // not ours after all
      q.exec(QStringLiteral("ROLLBACK"));
      return false;
    }
  }
  for (int v = version; v < VERSION_HISTORIQUE; ++v) {
    for (const QString& instruction : migrations()[v].split(';', Qt::SkipEmptyParts)) {
      if (instruction.trimmed().isEmpty()) continue;
      if (!q.exec(instruction)) return echec(q.lastError());
    }
  }
  if (version != VERSION_HISTORIQUE &&
      !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(VERSION_HISTORIQUE)))
    return echec(q.lastError());
  if (!q.exec(QStringLiteral("COMMIT"))) return echec(q.lastError());
  return true;
}

Ecriture BaseHistorique::ecris(const BilanDonne& b, const QString& edition) {
  if (!ouverte()) return Ecriture::Impossible;
  QSqlDatabase db = QSqlDatabase::database(connexion_, false);
  QSqlQuery q(db);
  const qint64 ancienmatch = idmatch_;
  const int32_t anciennumero = numeromatch_;
  const auto echec = [&](const QSqlError& e) {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    idmatch_ = ancienmatch;
    numeromatch_ = anciennumero;
    const int code = codesqlite(e);
    return occupee(code)     ? Ecriture::Occupee
           : corrompue(code) ? Ecriture::Corrompue
                             : Ecriture::Impossible;
  };
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return echec(q.lastError());
  const QString fin = dateutc(b.fin);
  if (idmatch_ == 0 || numeromatch_ != b.match) {
    q.prepare(QStringLiteral(
        "INSERT INTO matchs (debut, edition, nbparties, nbmanches) VALUES (?, ?, ?, ?)"));
    q.addBindValue(fin);
    q.addBindValue(edition);
    q.addBindValue(b.nbparties);
    q.addBindValue(b.nbmanches);
    if (!q.exec()) return echec(q.lastError());
    idmatch_ = q.lastInsertId().toLongLong();
    numeromatch_ = b.match;
  }
  int annoncesjoueur = 0, annoncesordi = 0;
  for (const AnnonceBilan& a : b.annonces)
    (a.camp == 0 ? annoncesjoueur : annoncesordi) += a.points;
  q.prepare(QStringLiteral(
      "INSERT INTO donnes (fin, edition, langue, niveau, premier, pointsjoueur, pointsordi, "
      "gagnant, annoncesjoueur, annoncesordi, sept, plis, match, rejeu) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  q.addBindValue(fin);
  q.addBindValue(edition);
  q.addBindValue(b.langue == 1 ? QStringLiteral("en") : QStringLiteral("fr"));
  q.addBindValue(b.niveau);
  q.addBindValue(camp(b.premier));
  q.addBindValue(b.pointsjoueur);
  q.addBindValue(b.pointsordi);
  q.addBindValue(b.gagnant < 0 ? QStringLiteral("nul") : camp(b.gagnant));
  q.addBindValue(annoncesjoueur);
  q.addBindValue(annoncesordi);
  q.addBindValue(b.echangesept < 0 ? QVariant() : QVariant(camp(b.echangesept)));
  q.addBindValue(b.plis);
  q.addBindValue(idmatch_);
  q.addBindValue(b.rejeu ? 1 : 0);
  if (!q.exec()) return echec(q.lastError());
  const qint64 iddonne = q.lastInsertId().toLongLong();
  if (!b.deroulement.empty()) {
    q.prepare(QStringLiteral("INSERT INTO deroulements (donne, texte) VALUES (?, ?)"));
    q.addBindValue(iddonne);
    q.addBindValue(QString::fromStdString(b.deroulement));
    if (!q.exec()) return echec(q.lastError());
  }
  if (!b.annonces.empty()) {
    q.prepare(
        QStringLiteral("INSERT INTO annonces (donne, camp, type, points) VALUES (?, ?, ?, ?)"));
    for (const AnnonceBilan& a : b.annonces) {
      q.addBindValue(iddonne);
      q.addBindValue(camp(a.camp));
      q.addBindValue(QString::fromStdString(a.type));
      q.addBindValue(a.points);
      if (!q.exec()) return echec(q.lastError());
    }
  }
  if (b.gagnantmatch >= 0) {
    q.prepare(QStringLiteral("UPDATE matchs SET gagnant = ?, fin = ? WHERE id = ?"));
    q.addBindValue(camp(b.gagnantmatch));
    q.addBindValue(fin);
    q.addBindValue(idmatch_);
    if (!q.exec()) return echec(q.lastError());
  }
  if (!q.exec(QStringLiteral("COMMIT"))) return echec(q.lastError());
  return Ecriture::Faite;
}

QString BaseHistorique::metdecote() {
  ferme();
  const QString date =
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString cible = chemin_ + QStringLiteral(".corrompu-") + date;
  for (int n = 2; QFileInfo::exists(cible); ++n)
    cible = chemin_ + QStringLiteral(".corrompu-") + date + QStringLiteral("-%1").arg(n);
  if (!QFile::rename(chemin_, cible)) return {};
  for (const char* suffixe : {"-wal", "-shm"}) {
    if (QFileInfo::exists(chemin_ + suffixe)) QFile::rename(chemin_ + suffixe, cible + suffixe);
  }
  ecartee_ = cible;
  return cible;
}

}  // namespace tarvine
