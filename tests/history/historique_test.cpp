// The history file as the game and tarvine-sim write it.

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <functional>

#include "history/base_historique.h"
#include "history/historique_sqlite.h"
#include "history/lecture_historique.h"

namespace tarvine {
namespace {

using namespace std::chrono_literals;

// Builds the sample deal that the tests below store and read back. The index i makes deals tell
// apart: bilan(1) has 41 points for the player, level 2 and an end one second after that of
// bilan(0).
BilanDonne bilan(int i) {
  BilanDonne b;
  b.fin = 1'800'000'000 + i;
  b.niveau = static_cast<int16_t>(i % 3 + 1);
  b.pointsjoueur = 40 + i;
  b.pointsordi = 90;
  // A tie goes to side 1: at i = 50 both have 90 and the comparison is strict, so side 0 wins from
  // i = 51 on.
  b.gagnant = b.pointsjoueur > b.pointsordi ? 0 : 1;
  // One announcement per side, so n deals add n mariages for side 0 and n quintes for side 1; the
  // counts checked below rest on this.
  b.annonces = {{0, "mariage", 20}, {1, "quinte", 50}};
  b.echangesept = i % 2;
  b.plis = 16;
  b.match = 1;
  return b;
}

// One value from a statement on the file, read-only.
QVariant valeur(const QString& chemin, const QString& sql) {
  // Stays invalid when the file can't be opened or the statement gives no row; toInt() and
  // toLongLong() then read it as 0.
  QVariant v;
  {
    // The inner block destroys the query and the connection before removeDatabase(), which Qt
    // requires to be called with no handle left on that name. The name can then be used again by
    // the next call.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "verif");
    db.setDatabaseName(chemin);
    // Must come before open(), which is when the options are applied. Read-only, the check can't
    // create a missing file.
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (db.open()) {
      QSqlQuery q(db);
      if (q.exec(sql) && q.next()) v = q.value(0);
    }
  }
  QSqlDatabase::removeDatabase("verif");
  return v;
}

// Runs a statement on a new file, as another program would have made it.
void base(const QString& chemin, const QStringList& instructions) {
  {
    // Also run on histories already written, to take them back to an older form or damage them. It
    // returns void because ASSERT_TRUE leaves the function with a plain return.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "prep");
    db.setDatabaseName(chemin);
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    for (const QString& i : instructions) ASSERT_TRUE(q.exec(i)) << i.toStdString();
  }
  QSqlDatabase::removeDatabase("prep");
}

// A file that can't be opened gives the same empty array as a zero-length one, so an absent file
// or a directory compares as empty.
QByteArray contenu(const QString& chemin) {
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists the files the writer renamed aside in this folder; the tests check both how many there are
// and that the bytes are unchanged.
QStringList decotes(const QDir& d) {
  return d.entryList({"historique.sqlite.corrompu-*"}, QDir::Files);
}

// One state of the path before the writer first opens it, with what the writer must then do. The
// expectations describe the moment after two deals have been handed over.
struct Cas {
  const char* nom;
  std::function<void(const QString&)> prepare;
  // What the first call of alerte() returns; the second must return Aucune.
  AlerteHistorique alerte;
  // -1 when the writer gives up and no count is checked. Otherwise it counts the first two deals,
  // and the third handed over by the loop is added to it.
  long lignes;     // deals in historique.sqlite afterwards
  bool misdecote;  // the file was renamed aside, as it was
  bool inchange;   // the file is left exactly as it was
};

TEST(Historique, BadFilesAreSetAsideOnceAndTheDealsGoOn) {
  const Cas cas[] = {
      {"absent", [](const QString&) {}, AlerteHistorique::Aucune, 2, false, false},
      {"zero-length",
       [](const QString& c) {
         // SQLite takes a zero-length file for a new, empty database, so this case must go like
         // the absent file, without an alert.
         QFile f(c);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       AlerteHistorique::Aucune, 2, false, false},
      {"random bytes",
       [](const QString& c) {
         QFile f(c);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         // The fixed seed makes the same 4096 bytes on each run, so a failure can be repeated.
         QRandomGenerator g(20);
         QByteArray octets(4096, 0);
         for (char& o : octets) o = static_cast<char>(g.bounded(256));
         f.write(octets);
       },
       AlerteHistorique::Ecartee, 2, true, false},
      {"foreign schema",
       [](const QString& c) {
         // The version number is left at SQLite's default of 0, as in a new file; what gives this
         // one away is that it already holds a table.
         base(c, {"CREATE TABLE clients (nom TEXT)", "INSERT INTO clients VALUES ('Dupont')"});
       },
       AlerteHistorique::Ecartee, 2, true, false},
      {"our version on foreign tables",
       [](const QString& c) {
         // The version number alone must not be enough: the table has the right name but a single
         // column x, and deals can't be written to it.
         base(c, {"CREATE TABLE donnes (x)", "PRAGMA user_version = 1"});
       },
       AlerteHistorique::Ecartee, 2, true, false},
      {"newer version",
       [](const QString& c) {
         // The same odd table as above, but the higher version must win: the file is left in place
         // for the newer program instead of being set aside.
         base(c, {"CREATE TABLE donnes (x)", "PRAGMA user_version = 99"});
       },
       AlerteHistorique::TropRecente, -1, false, true},
      {"directory", [](const QString& c) { ASSERT_TRUE(QDir().mkpath(c + "/dedans")); },
       AlerteHistorique::Inaccessible, -1, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("historique.sqlite");
    k.prepare(chemin);
    // Taken after the preparation and before the writer opens the file, so it can be compared with
    // the file set aside or left alone.
    const QByteArray avant = contenu(chemin);
    {
      // The block ends the writer before the file is examined through other connections. The short
      // busy timeout of 200 keeps the cases quick.
      HistoriqueSqlite h(chemin, "tarvine", 200);
      h.enregistre(bilan(1));
      h.enregistre(bilan(2));
      ASSERT_TRUE(h.attendsvide(60s));
      EXPECT_EQ(h.alerte(), k.alerte);
      // Reading the alert clears it, so a program that asks again doesn't tell the player twice.
      EXPECT_EQ(h.alerte(), AlerteHistorique::Aucune);  // told once
      EXPECT_EQ(h.abandonne(), k.lignes < 0);
      h.enregistre(bilan(3));  // given up: nothing more, and no wait
      ASSERT_TRUE(h.attendsvide(60s));
    }
    // Two deals expected become three with the one just added; -1 stays -1 and skips the checks of
    // the content.
    const long attendues = k.lignes < 0 ? -1 : k.lignes + 1;
    if (attendues > 0) {
      EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toLongLong(), attendues);
      EXPECT_EQ(valeur(chemin, "PRAGMA user_version").toInt(), VERSION_HISTORIQUE);
      // Write-ahead logging is recorded in the file itself, so this separate connection sees the
      // mode the writer chose.
      EXPECT_EQ(valeur(chemin, "PRAGMA journal_mode").toString(), "wal");
    }
    const QStringList mis = decotes(QDir(dossier.path()));
    // An ASSERT, since mis[0] is read next and must exist.
    ASSERT_EQ(mis.size(), k.misdecote ? 1 : 0);
    if (k.misdecote) {
      EXPECT_EQ(contenu(dossier.filePath(mis[0])), avant);
    }
    if (k.inchange) {
      EXPECT_EQ(contenu(chemin), avant);
    }
    // A directory has no bytes to compare, so its inner folder shows that it was neither removed
    // nor replaced.
    if (QString(k.nom) == "directory") {
      EXPECT_TRUE(QDir(chemin + "/dedans").exists());
    }
  }
}

// Two writers one after the other stand for two runs of the program, with two deals each. Both
// runs use match number 1, yet two won matches are expected: a match number holds within one run
// and doesn't join matches across runs.
TEST(Historique, DealsAndTheirMatchAreKeptAcrossRuns) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  for (int run = 0; run < 2; ++run) {
    HistoriqueSqlite h(chemin, run ? "etarvine" : "tarvine");
    BilanDonne b = bilan(run);
    h.enregistre(b);
    // Side 1 is stored as 'ordi', which the query on matchs looks for.
    b.gagnantmatch = 1;
    h.enregistre(b);  // the same match, ended by this deal
    ASSERT_TRUE(h.attendsvide(60s));
    EXPECT_EQ(h.alerte(), AlerteHistorique::Aucune);
  }
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 4);
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM matchs WHERE gagnant = 'ordi'").toInt(), 2);
  // Four deals with two announcements each.
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM annonces").toInt(), 8);
  // Ids 1 and 3 are the first deals of the two runs, bilan(0) and bilan(1). Their echangesept of 0
  // and 1 comes back as joueur and ordi, and 1,800,000,000 seconds as 08:00:00 UTC, one second
  // later for the second.
  EXPECT_EQ(valeur(chemin,
                   "SELECT group_concat(edition || ' ' || langue || ' ' || sept || ' ' "
                   "|| annoncesjoueur || ' ' || annoncesordi || ' ' || fin, '|') "
                   "FROM donnes WHERE id IN (1, 3)")
                .toString(),
            "tarvine fr joueur 20 50 2027-01-15T08:00:00Z|"
            "etarvine fr ordi 20 50 2027-01-15T08:00:01Z");
}

TEST(Historique, FilesOfEarlierVersionsAreBroughtUpToDateWithTheirDeals) {
  // As each version left it: the first without the index of the
  // announcements by type, neither without the deals kept whole.
  const struct {
    int version;
    // Statements that turn a file of the current version into one of the older version, by taking
    // away what came later and setting the number back.
    QStringList retire;
  } versions[] = {
      {1,
       {"DROP TABLE deroulements", "ALTER TABLE donnes DROP COLUMN rejeu",
        "DROP INDEX annonces_type", "PRAGMA user_version = 1"}},
      {2,
       {"DROP TABLE deroulements", "ALTER TABLE donnes DROP COLUMN rejeu",
        "PRAGMA user_version = 2"}},
  };
  for (const auto& v : versions) {
    SCOPED_TRACE(v.version);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("historique.sqlite");
    {
      BaseHistorique b(chemin, "premiere");
      // ouvre() creates the tables and must have succeeded before ecris() is called.
      ASSERT_EQ(b.ouvre(), Ouverture::Prete);
      ASSERT_EQ(b.ecris(bilan(1), "tarvine"), Ecriture::Faite);
    }
    base(chemin, v.retire);
    {
      // Read as it is, before any deal brings it up to date.
      const ResumeHistorique r = lishistorique(chemin);
      ASSERT_EQ(r.dernieres.size(), 1u);
      EXPECT_FALSE(r.dernieres[0].entiere);
      const DonneEntiere e = lisdonneentiere(chemin, 1);
      // The deal is there and the file can be read; the empty text is what tells that no full
      // record was kept. This differs from an unknown id, where trouvee is false.
      EXPECT_TRUE(e.lisible && e.trouvee);
      EXPECT_TRUE(e.texte.empty());
    }
    {
      // Writing this deal is what brings the file up to date. Its record and its rejeu mark need
      // the table and the column taken away above, so they can be stored only after the upgrade.
      BilanDonne b = bilan(2);
      b.deroulement = "deroulement 1\n";
      b.rejeu = true;
      HistoriqueSqlite h(chemin, "tarvine");
      h.enregistre(b);
      ASSERT_TRUE(h.attendsvide(60s));
      EXPECT_EQ(h.alerte(), AlerteHistorique::Aucune);
    }
    EXPECT_EQ(valeur(chemin, "PRAGMA user_version").toInt(), VERSION_HISTORIQUE);
    EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 2);
    EXPECT_EQ(
        valeur(chemin, "SELECT count(*) FROM sqlite_master WHERE name = 'annonces_type'").toInt(),
        1);
    const ResumeHistorique r = lishistorique(chemin);
    // The pairs are player first, computer second: two deals with a quinte for side 1 give {0, 2},
    // and their mariages for side 0 give {2, 0}.
    EXPECT_EQ(r.annonces.at("quinte"), (std::array<int, 2>{0, 2}));
    EXPECT_EQ(r.annonces.at("mariage"), (std::array<int, 2>{2, 0}));
    ASSERT_EQ(r.dernieres.size(), 2u);
    // The newest deal comes first, so index 0 is deal 2 with its record and index 1 is the deal
    // from before the upgrade.
    EXPECT_TRUE(r.dernieres[0].entiere && r.dernieres[0].rejeu);
    EXPECT_FALSE(r.dernieres[1].entiere || r.dernieres[1].rejeu);
    EXPECT_EQ(lisdonneentiere(chemin, 2).texte, "deroulement 1\n");
    EXPECT_TRUE(lisdonneentiere(chemin, 1).texte.empty());
    EXPECT_FALSE(lisdonneentiere(chemin, 3).trouvee);
  }
}

TEST(Historique, AFileOfANewerVersionIsReadAndLeftAlone) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  {
    BilanDonne b = bilan(1);
    b.deroulement = "deroulement 1\n";
    BaseHistorique h(chemin, "avant");
    ASSERT_EQ(h.ouvre(), Ouverture::Prete);
    ASSERT_EQ(h.ecris(b, "tarvine"), Ecriture::Faite);
  }
  // Leaving write-ahead logging folds the log back into the main file, so comparing that one file
  // covers the whole database. The unknown table stands for what a later version might add.
  base(chemin,
       {"PRAGMA journal_mode = DELETE", "CREATE TABLE venir (x)", "PRAGMA user_version = 99"});
  const QByteArray avant = contenu(chemin);
  // Reading goes by what is in the tables and accepts the higher version number; writing, below,
  // refuses it.
  EXPECT_EQ(lishistorique(chemin).dernieres.size(), 1u);
  EXPECT_EQ(lisdonneentiere(chemin, 1).texte, "deroulement 1\n");
  {
    HistoriqueSqlite h(chemin, "tarvine");
    h.enregistre(bilan(2));
    h.attendsvide(60s);
    EXPECT_EQ(h.alerte(), AlerteHistorique::TropRecente);
  }
  EXPECT_EQ(contenu(chemin), avant);
}

TEST(Historique, AFileHeldByAnotherProgramIsWaitedFor) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  {
    // The tables are made and the connection closed before the helper takes its lock, so the
    // writer meets a ready file that is merely busy.
    BaseHistorique b(chemin, "prete");
    ASSERT_EQ(b.ouvre(), Ouverture::Prete);
  }
  QProcess autre;
  autre.start(AIDE_HISTORIQUE, {"verrou", chemin});
  // The helper prints its word after BEGIN EXCLUSIVE has succeeded, so once it is read the lock is
  // surely held.
  ASSERT_TRUE(autre.waitForReadyRead(30000));
  ASSERT_EQ(autre.readAllStandardOutput().trimmed(), "verrou");

  // A busy timeout of 50 lets several attempts fail quickly while the lock is held.
  HistoriqueSqlite h(chemin, "tarvine", 50);
  h.enregistre(bilan(1));
  h.enregistre(bilan(2));
  // Several waits longer than the busy timeout go by without a row lost.
  ASSERT_TRUE(QTest::qWaitFor([&] { return h.occupations() >= 4; }, 30000));
  // Both deals are still queued: a busy file must neither lose them nor make the writer give up.
  EXPECT_EQ(h.ecrites(), 0);
  EXPECT_FALSE(h.abandonne());

  // The end of its standard input makes the helper leave its reading loop, commit and exit; status
  // 0 says that the COMMIT succeeded.
  autre.closeWriteChannel();
  ASSERT_TRUE(autre.waitForFinished(30000));
  EXPECT_EQ(autre.exitCode(), 0);
  ASSERT_TRUE(h.attendsvide(60s));
  EXPECT_EQ(h.ecrites(), 2);
  EXPECT_EQ(h.alerte(), AlerteHistorique::Aucune);
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 2);
}

TEST(Historique, TwoProgramsWritingAtOnceLoseNoRow) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  QProcess a, b;
  // The file doesn't exist yet, so the two programs may also meet while creating it.
  a.start(AIDE_HISTORIQUE, {"ecris", chemin, "150"});
  b.start(AIDE_HISTORIQUE, {"ecris", chemin, "150"});
  ASSERT_TRUE(a.waitForFinished(120000));
  ASSERT_TRUE(b.waitForFinished(120000));
  // The helper returns 0 when it counts all of its 150 deals as written.
  EXPECT_EQ(a.exitCode(), 0);
  EXPECT_EQ(b.exitCode(), 0);
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 300);
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM annonces").toInt(), 300);
  // The helper numbers matches i / 3 + 1, so 150 deals make matches 1 to 50. Both programs use the
  // same numbers, and 100 rows show that their matches were kept apart.
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM matchs").toInt(), 100);
  // Neither program may take the file the other is still creating for a bad one and set it aside.
  EXPECT_TRUE(decotes(QDir(dossier.path())).isEmpty());
}

// A history of n deals written by one program run.
void ecrisdonnes(const QString& chemin, int n) {
  // The connection is closed on return, so the caller can then change the file's bytes directly.
  BaseHistorique b(chemin, "donnes");
  ASSERT_EQ(b.ouvre(), Ouverture::Prete);
  for (int i = 0; i < n; ++i) ASSERT_EQ(b.ecris(bilan(i), "tarvine"), Ecriture::Faite);
}

TEST(Historique, DamageNoWriteReachesIsFoundAtTheFirstOpeningAndTheFileSetAside) {
  // A page in the middle of the deals overwritten: the window shows no part
  // of the figures as if it were the whole; the next session's first write
  // finds the damage, sets the file aside under a name it tells, and begins
  // a new history with the deal.
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  ecrisdonnes(chemin, 3000);
  {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // 4096 is SQLite's default page size.
    const qint64 page = 4096, pages = f.size() / page;
    // Enough pages that the middle one is far from the first, which holds the header and must stay
    // intact for the file to pass as a database.
    ASSERT_GT(pages, 20);
    // Integer division first, then the product, which lands on the start of a page: with 101
    // pages, 50 * 4096 = 204800.
    ASSERT_TRUE(f.seek(pages / 2 * page));
    ASSERT_EQ(f.write(QByteArray(page, '\xff')), page);
  }
  // The damaged bytes are kept to check that the file set aside is this very one, with no attempt
  // at repair.
  const QByteArray endommage = contenu(chemin);
  EXPECT_FALSE(lishistorique(chemin).lisible);
  EXPECT_FALSE(exportecsv(chemin, dossier.filePath("export.csv")));

  HistoriqueSqlite h(chemin, "tarvine", 200);
  h.enregistre(bilan(1));
  ASSERT_TRUE(h.attendsvide(60s));
  EXPECT_EQ(h.alerte(), AlerteHistorique::Ecartee);
  const QStringList mis = decotes(QDir(dossier.path()));
  ASSERT_EQ(mis.size(), 1);
  EXPECT_EQ(contenu(dossier.filePath(mis[0])), endommage);
  EXPECT_EQ(QString::fromStdString(h.nomecarte()), mis[0]);
  // The new history holds the deal that met the damage and none of the 3000 older ones.
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 1);
  EXPECT_EQ(lishistorique(chemin).total, 1);
}

TEST(Historique, AHistoryWritableAgainAfterAReadOnlySpellIsWrittenAgain) {
  // Made read-only while a program opens it, the file leaves SQLite's
  // shared-memory file read-only too; once the file is writable again the
  // next program writes its deals. Permissions bind no superuser: the test
  // runs as nobody then.
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  const QByteArray dossierlocal = QFile::encodeName(dossier.path());
  const QByteArray fichier = QFile::encodeName(chemin);
  // Nobody (65534) must own the folder to create the database and its side files there.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dossierlocal.constData(), 65534, 65534), 0);
  }
  // The rights are given up in a child because setuid() from root can't be undone, and the parent
  // still needs its own to read the result.
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    // The order matters: after setuid() the process may no longer change its groups.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(10);
    const auto ecris = [&](int i) {
      // A new writer per call stands for a new program opening the file.
      HistoriqueSqlite h(chemin, "tarvine", 200);
      h.enregistre(bilan(i));
      h.attendsvide(60s);
      return h.alerte();
    };
    // The child can't report through the test framework, so its status from 10 to 15 names the
    // step that failed. _exit() also skips the destructors and exit handlers inherited from the
    // parent, which would remove the folder.
    if (ecris(1) != AlerteHistorique::Aucune) _exit(11);
    if (chmod(fichier.constData(), 0444) != 0) _exit(12);
    if (ecris(2) != AlerteHistorique::Inaccessible) _exit(13);
    if (chmod(fichier.constData(), 0644) != 0) _exit(14);
    if (ecris(3) != AlerteHistorique::Aucune) _exit(15);
    _exit(0);
  }
  int etat = 0;
  ASSERT_EQ(waitpid(enfant, &etat, 0), enfant);
  // The exit status has a meaning only if the child ended by itself and not by a signal.
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 0);
  // bilan(1) and bilan(3) give 41 and 43; the 42 of the read-only spell isn't written later.
  EXPECT_EQ(valeur(chemin, "SELECT group_concat(pointsjoueur) FROM donnes").toString(), "41,43");
}

QByteArray sim(const QStringList& arguments) {
  QProcess p;
  p.start(TARVINE_SIM, arguments);
  // On failure the error text is returned in place of the output, so the comparison that then
  // fails shows the reason.
  if (!p.waitForFinished(240000) || p.exitCode() != 0) return "échec: " + p.readAllStandardError();
  return p.readAllStandardOutput();
}

TEST(Historique, TheSimulatorKeepsEveryDealItPlays) {
  QTemporaryDir avec, sans;
  const QStringList play = {"play", "--seed",    "5", "--deals",    "300",        "--parties",
                            "3",    "--manches", "2", "--announce", "--exchange", "--trace"};
  const QByteArray trace = sim(play + QStringList{"--dir", avec.path(), "--history"});
  // Its output does not change with the history.
  ASSERT_EQ(trace, sim(play + QStringList{"--dir", sans.path()}));
  EXPECT_FALSE(QFile::exists(sans.filePath("historique.sqlite")));

  QStringList fins;
  // The played deals are taken from the trace, independently of the database. An end with 71 to 49
  // for the player in 16 tricks becomes "71 49 joueur 16", the form the query below builds from
  // the columns.
  const QRegularExpression fin(
      R"re("ev":"fin","points":\{"joueur":(\d+),"ordi":(\d+)\},"gagnant":"(\w+)","plis":(\d+))re");
  for (auto m = fin.globalMatch(QString::fromUtf8(trace)); m.hasNext();) {
    const auto x = m.next();
    fins << x.captured(1) + " " + x.captured(2) + " " + x.captured(3) + " " + x.captured(4);
  }
  ASSERT_EQ(fins.size(), 300);
  const QString chemin = avec.filePath("historique.sqlite");
  // The inner query sorts by id so that the rows are joined in the order of play, as in the trace.
  EXPECT_EQ(valeur(chemin,
                   "SELECT group_concat(pointsjoueur || ' ' || pointsordi || ' ' || "
                   "gagnant || ' ' || plis, '|') FROM (SELECT * FROM donnes ORDER BY id)")
                .toString(),
            fins.join('|'));
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM annonces").toInt(),
            trace.count("\"ev\":\"annonce\""));
  // count(sept) leaves out nulls, so it counts the deals where the seven was exchanged.
  EXPECT_EQ(valeur(chemin, "SELECT count(sept) FROM donnes").toInt(),
            trace.count("\"ev\":\"echange\""));
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes WHERE annoncesjoueur > 0").toInt() > 0,
            true);

  // What the history window and the export read from it.
  const ResumeHistorique r = lishistorique(chemin, 50);
  EXPECT_TRUE(r.lisible);
  EXPECT_EQ(r.total, 300);
  long joueur = 0, ordi = 0;
  // Summed over the classes of points, each side must give 300 again: no deal is left out or
  // counted twice.
  for (const auto& [classe, n] : r.pointsjoueur) joueur += n;
  for (const auto& [classe, n] : r.pointsordi) ordi += n;
  EXPECT_EQ(joueur, 300);
  EXPECT_EQ(ordi, 300);
  ASSERT_EQ(r.gagnees.size(), 1u);  // one level
  // The 50 asked for bounds the curve to at most 51 points, and the last must still stand at deal
  // 300.
  EXPECT_LE(r.gagnees.at(3).size(), 51u);
  EXPECT_EQ(r.gagnees.at(3).back().x(), 300);
  // The list of latest deals stops at 100 of the 300, newest first.
  ASSERT_EQ(r.dernieres.size(), 100u);
  EXPECT_EQ(r.dernieres.front().id, 300);
  EXPECT_EQ(QString("%1 %2 %3 %4")
                .arg(r.dernieres.front().pointsjoueur)
                .arg(r.dernieres.front().pointsordi)
                .arg(r.dernieres.front().gagnant)
                .arg(r.dernieres.front().plis),
            fins.last());
  long annonces = 0;
  for (const auto& [type, n] : r.annonces) annonces += n[0] + n[1];
  EXPECT_EQ(annonces, trace.count("\"ev\":\"annonce\""));

  // Every deal kept whole, none marked as played again.
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM deroulements").toInt(), 300);
  EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes WHERE rejeu != 0").toInt(), 0);
  EXPECT_TRUE(r.dernieres.front().entiere);

  const QString csv = avec.filePath("export.csv");
  ASSERT_TRUE(exportecsv(chemin, csv));
  const QList<QByteArray> lignes = contenu(csv).split('\n');
  // split() gives an empty last piece after the final line end, hence 1 + 300 + 1.
  ASSERT_EQ(lignes.size(), 302);  // header, 300 deals, and the last line's end
  EXPECT_TRUE(lignes[0].startsWith("id,fin,edition,langue,niveau"));
  // The export runs from the oldest deal to the newest, so deal n is on line n after the header at
  // 0.
  EXPECT_TRUE(lignes[300].startsWith("300,"));
}

// Runs tarvine-sim; its exit status, standard output and error.
struct Execution {
  // Kept when the program doesn't finish in time, so it can't be taken for status 0 or for the
  // refusal status 2.
  int code = -1;
  QByteArray out, err;
};
// Unlike sim(), it hands a failing status back with both outputs, for the tests that expect a
// refusal.
Execution lance(const QStringList& arguments) {
  QProcess p;
  p.start(TARVINE_SIM, arguments);
  Execution e;
  if (!p.waitForFinished(240000)) return e;
  e.code = p.exitCode();
  e.out = p.readAllStandardOutput();
  e.err = p.readAllStandardError();
  return e;
}

// Returns the matching lines in their order in the text, so index 1 of the "donne" events is the
// second deal.
QList<QByteArray> lignesavec(const QByteArray& texte, const QByteArray& mot) {
  QList<QByteArray> r;
  for (const QByteArray& l : texte.split('\n'))
    if (l.contains(mot)) r << l;
  return r;
}

TEST(Historique, TheSimulatorReviewsAndReplaysTheDealsItKept) {
  QTemporaryDir dossier;
  const QString d = dossier.path();
  const QByteArray trace = sim(
      {"play", "--seed", "4", "--deals", "2", "--announce", "--trace", "--dir", d, "--history"});
  const QList<QByteArray> donnes = lignesavec(trace, "\"ev\":\"donne\"");
  ASSERT_EQ(donnes.size(), 2);

  // One line per card the player played, then the summary that adds them up.
  const Execution r = lance({"review", "--dir", d, "--deal", "2"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QList<QByteArray> lignes = r.out.split('\n');
  // Removes the empty piece after the final line end, so that last() is the summary.
  lignes.removeAll({});
  ASSERT_GE(lignes.size(), 2);
  const QRegularExpression decision(
      R"re(^\{"ev":"decision","pli":(\d+),"carte":"\w\w","preferee":"\w\w","perdus":(\d+),)re"
      R"re("chance":\{"jouee":[01]\.\d\d,"preferee":[01]\.\d\d\},"raison":"[^"]*"\}$)re");
  int perdus = 0, erreurs = 0;
  for (int i = 0; i + 1 < lignes.size(); ++i) {
    const auto m = decision.match(QString::fromUtf8(lignes[i]));
    ASSERT_TRUE(m.hasMatch()) << lignes[i].toStdString();
    perdus += m.captured(2).toInt();
    // A card that loses 10 points or more counts as a mistake. The next check ties the reason to
    // it both ways: a loss of 12 must come with a reason, a loss of 9 with an empty one.
    erreurs += m.captured(2).toInt() >= 10;
    EXPECT_EQ(m.captured(2).toInt() >= 10, !lignes[i].endsWith("\"raison\":\"\"}"));
  }
  // The summary is rebuilt from the lines above it and compared byte for byte; the decisions are
  // the lines less the summary itself.
  EXPECT_EQ(lignes.last(), QString("{\"ev\":\"resume\",\"donne\":2,\"decisions\":%1,"
                                   "\"erreurs\":%2,\"perdus\":%3}")
                               .arg(lignes.size() - 1)
                               .arg(erreurs)
                               .arg(perdus)
                               .toUtf8());

  // The same pack and first lead again, marked as played again.
  const QByteArray rejeu = sim({"play", "--seed", "9", "--deals", "1", "--trace", "--replay-from",
                                d, "--deal", "2", "--dir", d, "--history"});
  const QList<QByteArray> premiere = lignesavec(rejeu, "\"ev\":\"donne\"");
  ASSERT_EQ(premiere.size(), 1);
  // Compared from "premier" to the end of the line, which leaves out the fields before it.
  EXPECT_EQ(premiere[0].mid(premiere[0].indexOf("\"premier\"")),
            donnes[1].mid(donnes[1].indexOf("\"premier\"")));
  // The replay was added to the same history as deal 3, the only one with the mark.
  EXPECT_EQ(valeur(d + "/historique.sqlite", "SELECT group_concat(rejeu) FROM donnes").toString(),
            "0,0,1");

  // Refused with one line and status 2: no such deal, a deal kept before
  // deals were kept whole, a record damaged.
  base(d + "/historique.sqlite", {"DELETE FROM deroulements WHERE donne = 1",
                                  "UPDATE deroulements SET texte = substr(texte, 1, 300) "
                                  "WHERE donne = 2"});
  // Deal 1 has lost its record, deal 2 has one cut to 300 characters, and deal 9 was never played.
  for (const char* num : {"1", "2", "9"}) {
    SCOPED_TRACE(num);
    for (const QStringList& a :
         {QStringList{"review", "--dir", d, "--deal", num},
          QStringList{"play", "--seed", "1", "--deals", "1", "--replay-from", d, "--deal", num}}) {
      const Execution e = lance(a);
      EXPECT_EQ(e.code, 2);
      EXPECT_TRUE(e.out.isEmpty());
      EXPECT_EQ(e.err.count('\n'), 1) << e.err.toStdString();
    }
  }
  // Deal 3 has its record intact, so damage to other deals must not stop its review.
  EXPECT_EQ(lance({"review", "--dir", d, "--deal", "3"}).code, 0);
}

TEST(Historique, AMissingFileReadsAsAnEmptyHistory) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("historique.sqlite");
  const ResumeHistorique r = lishistorique(chemin);
  // A missing file counts as readable and empty, while a file that isn't a database, at the end of
  // this test, is reported as unreadable.
  EXPECT_TRUE(r.lisible);
  EXPECT_EQ(r.total, 0);
  EXPECT_FALSE(QFile::exists(chemin));  // reading makes no file
  ASSERT_TRUE(exportecsv(chemin, dossier.filePath("vide.csv")));
  // One line end: the export of an empty history is its header alone.
  EXPECT_EQ(contenu(dossier.filePath("vide.csv")).count('\n'), 1);
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("pas une base de données, pas du tout, vraiment pas");
  f.close();
  EXPECT_FALSE(lishistorique(chemin).lisible);
}

#ifdef AIDE_MODULES
// Quitting as the programs do, at once and without destructors, right after
// a deal's end: the writer is loaded from its module beside the programs,
// and the deal is in the file whether it was handed over with its result
// known or only finished. A file another program holds is given up after
// the wait, with the player told.
TEST(Historique, ADealHandedOverJustBeforeQuittingIsInTheFile) {
  struct Cas {
    const char* remise;
    // Whether another program holds the file's lock while the deal is handed over.
    bool tenu;
  };
  for (const Cas c : {Cas{"remise", false}, Cas{"finie", false}, Cas{"remise", true}}) {
    SCOPED_TRACE(std::string(c.remise) + (c.tenu ? ", file held" : ""));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("historique.sqlite");
    QProcess autre;
    if (c.tenu) {
      {
        BaseHistorique b(chemin, "prete");
        ASSERT_EQ(b.ouvre(), Ouverture::Prete);
      }
      autre.start(AIDE_HISTORIQUE, {"verrou", chemin});
      ASSERT_TRUE(autre.waitForReadyRead(30000));
      ASSERT_EQ(autre.readAllStandardOutput().trimmed(), "verrou");
    }
    QProcess p;
    // The last argument is how long the program waits for the deal to be written, in milliseconds:
    // short when the lock can't be released in time, ample otherwise.
    p.start(AIDE_MODULES,
            {"quitte", DOSSIER_PROGRAMMES, chemin, c.remise, c.tenu ? "300" : "6000"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(p.readAllStandardOutput());
    // "not loaded" also ends with "loaded", so both conditions are needed to tell the two outputs
    // apart.
    EXPECT_TRUE(sortie.endsWith("loaded\n") && !sortie.endsWith("not loaded\n"))
        << sortie.toStdString();
    if (c.tenu) {
      EXPECT_EQ(p.exitCode(), 1);
      EXPECT_TRUE(sortie.startsWith("The last deals could not be written to the history"))
          << sortie.toStdString();
      // The lock is released only after the program has quit, so the deal it gave up can't be
      // written late and the count stays 0.
      autre.closeWriteChannel();
      ASSERT_TRUE(autre.waitForFinished(30000));
      EXPECT_EQ(valeur(chemin, "SELECT count(*) FROM donnes").toInt(), 0);
      continue;
    }
    EXPECT_EQ(p.exitCode(), 0) << sortie.toStdString();
    // Nothing before that word: no box was shown to the player.
    EXPECT_EQ(sortie, "loaded\n");
    const ResumeHistorique r = lishistorique(chemin);
    ASSERT_EQ(r.dernieres.size(), 1u);
    // This value and the three below are those the helper program sets before it ends the deal.
    EXPECT_EQ(r.dernieres[0].niveau, 3);
    EXPECT_EQ(r.dernieres[0].pointsjoueur, 71);
    EXPECT_EQ(r.dernieres[0].pointsordi, 49);
    EXPECT_EQ(r.dernieres[0].plis, 16);
  }
}
#endif

}  // namespace
}  // namespace tarvine

int main(int argc, char** argv) {
  // Qt needs an application object to load its SQL driver and to run the event loop that qWaitFor
  // turns.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
