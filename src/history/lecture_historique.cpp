/*
 * Reads the history database through connections that last for one call. lishistorique goes
 * through the deals once to build the chart figures, then completes the last deals with further
 * queries matched by id; lisdonneentiere fetches a single deal, and exportecsv turns the tables
 * into rows of text. A missing or empty file counts as a history without deals, which callers can
 * tell from an unreadable one. Queries must be gone before their Lecture is, so they are declared
 * after it.
 */
#include "history/lecture_historique.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <deque>

namespace tarvine {

namespace {

// A read-only connection for the time of one reading.
class Lecture {
 public:
  explicit Lecture(const QString& chemin) {
    static std::atomic<int> n{0};
    nom_ = QStringLiteral("lecture-historique-%1").arg(++n);
    // The connection is named because an unnamed one would take the place of the process's default
    // connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
    db.setDatabaseName(chemin);
    // A file held by another program is given up soon: the window says the
    // history cannot be read rather than freeze.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=250"));
    ouverte_ = db.isValid() && db.open();
  }
  ~Lecture() {
    {
      // The inner block ends this handle before removeDatabase, which expects no handle or query
      // of the connection to be left.
      QSqlDatabase db = QSqlDatabase::database(nom_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(nom_);
  }
  bool ouverte() const { return ouverte_; }
  QSqlQuery requete() const {
    // The false keeps Qt from trying to open the connection again. Forward-only, set before the
    // statement runs, spares Qt from caching rows already read, which matters over a long history.
    QSqlQuery q(QSqlDatabase::database(nom_, false));
    q.setForwardOnly(true);
    return q;
  }

 private:
  QString nom_;
  bool ouverte_ = false;
};

// A file of no bytes, with nothing waiting in its journal either.
bool vide(const QFileInfo& info) {
  // A size of 0 is also what Qt gives for a missing file, so no -wal at all counts as nothing
  // waiting. Data may stand in the -wal alone before SQLite moves it to the main file.
  return info.size() == 0 && QFileInfo(info.filePath() + QStringLiteral("-wal")).size() == 0;
}

// Quotes a field only when its content would break the row, doubling the inner quotes: a"b becomes
// "a""b", while plain text is left as it is.
QString champcsv(QString s) {
  if (s.contains(',') || s.contains('"') || s.contains('\n') || s.contains('\r'))
    s = '"' + s.replace('"', QStringLiteral("\"\"")) + '"';
  return s;
}

}  // namespace

ResumeHistorique lishistorique(const QString& chemin, int points, int dernieres) {
  ResumeHistorique r;
  // A fresh result, so that figures gathered before the failure are not returned with it.
  const auto illisible = [] {
    ResumeHistorique rien;
    rien.lisible = false;
    return rien;
  };
  const QFileInfo info(chemin);
  // No file, or an empty one the game will make its history in: nothing played yet.
  if (!info.exists()) return r;
  if (!info.isFile()) {
    r.lisible = false;
    return r;
  }
  if (vide(info)) return r;
  Lecture l(chemin);
  if (!l.ouverte()) {
    r.lisible = false;
    return r;
  }
  QSqlQuery q = l.requete();
  if (!q.exec(QStringLiteral("SELECT count(*) FROM donnes")) || !q.next()) {
    r.lisible = false;
    return r;
  }
  r.total = q.value(0).toLongLong();
  if (r.total == 0) return r;

  // The rolling share per level, every deal read once, keeping one point in `pas`.
  const long pas = std::max<long>(1, (r.total + points - 1) / std::max(1, points));
  // The results of a level's latest deals, 1 for won, with their running sum, so that the share
  // needs no recount at each deal.
  struct Niveau {
    std::deque<char> fenetre;
    int gagnees = 0;
  };
  std::map<int, Niveau> niveaux;
  std::map<int, QPointF> derniers;
  long rang = 0;
  // Adds the latest point of each level met so far. A level not played since the previous call
  // still has the same point, which the comparison leaves out.
  const auto garde = [&] {
    for (auto& [niv, dernier] : derniers) {
      auto& serie = r.gagnees[niv];
      if (serie.empty() || serie.back() != dernier) serie.push_back(dernier);
    }
  };
  // One number a deal, so that a long history costs one value a row to read:
  // the level and whether the player won, then both sides' points, 11 bits each.
  if (!q.exec(
          QStringLiteral("SELECT ((min(max(niveau, 0), 255) * 2 + (gagnant = 'joueur')) << 22) | "
                         "(min(max(pointsjoueur, 0), 2047) << 11) | min(max(pointsordi, 0), 2047) "
                         "FROM donnes ORDER BY id"))) {
    r.lisible = false;
    return r;
  }
  std::vector<int> classesjoueur, classesordi;
  // Classes are counted by index: 47 points go to index 4, given out later under the key 40. The
  // query limits points to 0..2047, so the index is at most 204 and never negative.
  const auto compte = [](std::vector<int>& classes, int points) {
    const size_t k = static_cast<size_t>(points / CLASSE_POINTS);
    if (classes.size() <= k) classes.resize(k + 1);
    ++classes[k];
  };
  while (q.next()) {
    ++rang;
    // Unpacks the query's number: the level from bit 23 up, the win in bit 22, the player's points
    // in bits 11 to 21, the other side's in bits 0 to 10. A deal won at level 3 by 120 to 45 is (7
    // << 22) | (120 << 11) | 45, and the shifts below give back 3, 1, 120 and 45.
    const qint64 v = q.value(0).toLongLong();
    const int niveau = static_cast<int>(v >> 23);
    const char gagne = (v >> 22) & 1;
    Niveau& n = niveaux[niveau];
    n.fenetre.push_back(gagne);
    n.gagnees += gagne;
    // The level's 21st deal pushes out its first. Before that the share is over the deals there
    // are: one win in three gives 33.3 %.
    if (n.fenetre.size() > FENETRE_MOYENNE) {
      n.gagnees -= n.fenetre.front();
      n.fenetre.pop_front();
    }
    // The abscissa is the rank among the deals of all levels, so the levels' curves share one
    // axis.
    derniers[niveau] = QPointF(rang, 100.0 * n.gagnees / static_cast<double>(n.fenetre.size()));
    // For 1000 deals and 400 points, pas is 1399 / 400 = 3: points are kept at ranks 3, 6 and so
    // on to 999, and the last call of garde below adds rank 1000.
    if (rang % pas == 0) garde();
    compte(classesjoueur, static_cast<int>((v >> 11) & 2047));
    compte(classesordi, static_cast<int>(v & 2047));
  }
  // A damaged file stops the reading part-way: its figures are not shown as
  // if they were the whole history.
  if (q.lastError().isValid() || rang != r.total) return illisible();
  // Only classes with deals get an entry, keyed by their lower bound.
  for (size_t k = 0; k < classesjoueur.size(); ++k)
    if (classesjoueur[k]) r.pointsjoueur[static_cast<int>(k) * CLASSE_POINTS] = classesjoueur[k];
  for (size_t k = 0; k < classesordi.size(); ++k)
    if (classesordi[k]) r.pointsordi[static_cast<int>(k) * CLASSE_POINTS] = classesordi[k];
  garde();

  if (q.exec(QStringLiteral("SELECT type, camp, count(*) FROM annonces GROUP BY type, camp"))) {
    while (q.next())
      r.annonces[q.value(0).toString()][q.value(1).toString() == QLatin1String("ordi") ? 1 : 0] +=
          q.value(2).toInt();
  }
  if (q.lastError().isValid()) return illisible();

  QSqlQuery d = l.requete();
  // The left join keeps a deal whose match has no row; its gagnantmatch is then empty. The
  // descending order is relied on below: the last element has the smallest id.
  d.prepare(QStringLiteral(
      "SELECT d.id, d.fin, d.niveau, d.premier, d.pointsjoueur, d.pointsordi, d.gagnant, "
      "d.sept, d.plis, d.match, m.gagnant FROM donnes d LEFT JOIN matchs m ON m.id = d.match "
      "ORDER BY d.id DESC LIMIT ?"));
  d.addBindValue(dernieres);
  if (d.exec()) {
    while (d.next()) {
      DonneLue x;
      x.id = d.value(0).toLongLong();
      x.fin = d.value(1).toString();
      x.niveau = d.value(2).toInt();
      x.premier = d.value(3).toString();
      x.pointsjoueur = d.value(4).toInt();
      x.pointsordi = d.value(5).toInt();
      x.gagnant = d.value(6).toString();
      x.sept = d.value(7).toString();
      x.plis = d.value(8).toInt();
      x.match = d.value(9).toLongLong();
      x.gagnantmatch = d.value(10).toString();
      r.dernieres.push_back(std::move(x));
    }
  }
  if (d.lastError().isValid()) return illisible();
  if (!r.dernieres.empty()) {
    QSqlQuery a = l.requete();
    a.prepare(QStringLiteral(
        "SELECT donne, camp, type, points FROM annonces WHERE donne >= ? ORDER BY rowid"));
    // The smallest id shown bounds the reading; the map then sorts the announcements out by deal.
    a.addBindValue(r.dernieres.back().id);
    if (a.exec()) {
      std::map<qint64, DonneLue*> parid;
      // These pointers hold because dernieres no longer grows from here on.
      for (DonneLue& x : r.dernieres) parid[x.id] = &x;
      while (a.next()) {
        const auto it = parid.find(a.value(0).toLongLong());
        if (it != parid.end())
          it->second->annonces.push_back(
              {a.value(1).toString(), a.value(2).toString(), a.value(3).toInt()});
      }
    }
    if (a.lastError().isValid()) return illisible();
    // Files of older versions have neither; their deals are not whole.
    std::map<qint64, DonneLue*> parid;
    // A failure of the next two queries is not a failure of the reading: entiere and rejeu just
    // stay false.
    for (DonneLue& x : r.dernieres) parid[x.id] = &x;
    QSqlQuery e = l.requete();
    e.prepare(QStringLiteral("SELECT donne FROM deroulements WHERE donne >= ?"));
    e.addBindValue(r.dernieres.back().id);
    if (e.exec()) {
      while (e.next()) {
        const auto it = parid.find(e.value(0).toLongLong());
        if (it != parid.end()) it->second->entiere = true;
      }
    }
    QSqlQuery j = l.requete();
    j.prepare(QStringLiteral("SELECT id FROM donnes WHERE id >= ? AND rejeu != 0"));
    j.addBindValue(r.dernieres.back().id);
    if (j.exec()) {
      while (j.next()) {
        const auto it = parid.find(j.value(0).toLongLong());
        if (it != parid.end()) it->second->rejeu = true;
      }
    }
  }
  return r;
}

// Three answers to tell apart: lisible false for a failed reading, trouvee false for a deal the
// file does not have, and an empty texte for a deal found but not kept whole.
DonneEntiere lisdonneentiere(const QString& chemin, qint64 id) {
  DonneEntiere r;
  const QFileInfo info(chemin);
  if (!info.exists() || vide(info)) return r;
  if (!info.isFile()) {
    r.lisible = false;
    return r;
  }
  Lecture l(chemin);
  if (!l.ouverte()) {
    r.lisible = false;
    return r;
  }
  QSqlQuery q = l.requete();
  q.prepare(QStringLiteral("SELECT langue FROM donnes WHERE id = ?"));
  q.addBindValue(id);
  if (!q.exec()) {
    r.lisible = false;
    return r;
  }
  if (!q.next()) return r;
  r.trouvee = true;
  r.langue = q.value(0).toString() == QLatin1String("en") ? 1 : 0;
  QSqlQuery t = l.requete();
  t.prepare(QStringLiteral("SELECT texte FROM deroulements WHERE donne = ?"));
  t.addBindValue(id);
  // A file of an older version has no such table: the deal is not whole.
  if (t.exec() && t.next()) r.texte = t.value(0).toString().toStdString();
  return r;
}

// QSaveFile writes beside the target and replaces it only at commit, so each early return leaves
// an existing export as it was. A missing or empty history still gives a file, with the header row
// alone.
bool exportecsv(const QString& chemin, const QString& fichiercsv) {
  const QFileInfo info(chemin);
  if (info.exists() && !info.isFile()) return false;
  QSaveFile f(fichiercsv);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(
      "id,fin,edition,langue,niveau,premier,pointsjoueur,pointsordi,gagnant,"
      "annonces,annoncesjoueur,annoncesordi,sept,plis,match,nbparties,nbmanches,"
      "gagnantmatch\n");
  if (info.exists() && !vide(info)) {
    Lecture l(chemin);
    if (!l.ouverte()) return false;
    QSqlQuery q = l.requete();
    if (!q.exec(QStringLiteral(
            "SELECT d.id, d.fin, d.edition, d.langue, d.niveau, d.premier, d.pointsjoueur, "
            "d.pointsordi, d.gagnant, (SELECT group_concat(a.camp || ' ' || a.type || ' ' || "
            "a.points, '; ') FROM annonces a WHERE a.donne = d.id), d.annoncesjoueur, "
            "d.annoncesordi, d.sept, d.plis, d.match, m.nbparties, m.nbmanches, m.gagnant "
            "FROM donnes d LEFT JOIN matchs m ON m.id = d.match ORDER BY d.id")))
      return false;
    QByteArray lignes;
    while (q.next()) {
      QStringList champs;
      // The 18 columns follow the header's order; a null, such as the match fields of a deal
      // without a match row, becomes an empty field.
      for (int i = 0; i < 18; ++i) champs << champcsv(q.value(i).toString());
      lignes += champs.join(',').toUtf8();
      lignes += '\n';
      // Written out each time more than 1 MiB has gathered, so memory does not grow with the
      // history.
      if (lignes.size() > (1 << 20)) {
        if (f.write(lignes) != lignes.size()) return false;
        lignes.clear();
      }
    }
    // A damaged file gives no export rather than part of one.
    if (q.lastError().isValid()) return false;
    if (f.write(lignes) != lignes.size()) return false;
  }
  return f.commit();
}

}  // namespace tarvine
