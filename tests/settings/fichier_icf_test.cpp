/*
 * Drives the settings and statistics code through a game object and compares the bytes it leaves
 * in tarvine.icf. The file is a row of 34-byte records numbered from 1, a 32-byte name and a
 * little-endian signed 16-bit value, so record n starts at byte (n - 1) * 34. Typically a test
 * writes a file, loads it with chargeoptions, activeoptions or lirestats, changes the game in
 * memory, saves with okoptions, ecritstats or razstats, and reads the file again. Tests that need
 * permissions or limits to bind do the saving in a forked child, which reports through its exit
 * status while the parent checks the file.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>

#include "engine/partie.h"
#include "locale/langue.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/options.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

namespace fs = std::filesystem;

// One record as bytes: the name padded with spaces to 32, then the two bytes
// of the value as given.
std::string rec(const std::string& nom, const std::string& valeur) {
  // The name may have at most 32 bytes: a longer one would make the unsigned subtraction wrap to a
  // huge count and the string constructor throw.
  return nom + std::string(32 - nom.size(), ' ') + valeur;
}
// The length is given because a string built from the literal alone would stop at the first zero
// byte and be empty.
const std::string Z("\x00\x00", 2);
// Two bytes of a value, zeros included.
std::string v(const char (&octets)[3]) { return std::string(octets, 2); }

// A game that works with tarvine.icf in a temporary working directory.
struct AvecFichier : ::testing::Test {
  // Declared before the Table, so it is built first and destroyed last: the game object is gone
  // before its directory is removed.
  DossierTemporaire dossier;
  Table t;
  AvecFichier() { t.jeu.fichiericf = "tarvine.icf"; }
  std::string fichier() const { return litfichier("tarvine.icf"); }
  // Records count from 1: record 3 starts at byte 68. substr throws when the start lies past the
  // end, so check the size of a file that may be short first.
  std::string ligne(const std::string& octets, int n) const {
    return octets.substr((n - 1) * 34, 34);
  }
};

// 21 records with hand-made names (one with a Windows-1252 "é", one without
// any trailing space) and values, and 10 more bytes the game does not know.
std::string fichiermain() {
  std::string f;
  // Later tests count on these numbers: the level in record 4 is 3, the games won in record 9 are
  // 7, and record 16 holds 10.
  const char* valeurs[] = {"\x01\x00", "\x01\x00", "\x03\x00", "\x03\x00", "\x01\x00", "\x2a\x00",
                           "\x05\x00", "\x06\x00", "\x07\x00", "\x08\x00", "\x50\x00", "\x60\x00",
                           "\x00\x00", "\x02\x00", "\x09\x00", "\x0a\x00", "\x03\x00", "\x02\x00",
                           "\x01\x00", "\x14\x00", "\x01\x00"};
  for (int n = 1; n <= 21; ++n) {
    // The literal is split after \xe9 because a hex escape takes in every hex digit that follows,
    // and the "c" of "crit" is one.
    std::string nom =
        "nom \xe9"
        "crit " +
        std::to_string(n);
    if (n == 9) nom = std::string(32, 'x');
    f += rec(nom, std::string(valeurs[n - 1], 2));
  }
  // 21 * 34 = 714 bytes of records, so the tail begins at byte 714 and the file has 724 bytes.
  return f + "0123456789";
}

// Runs essai in a child process that permissions bind: the superuser's child
// becomes nobody. True when essai returned true there.
bool sansprivileges(const std::function<bool()>& essai) {
  // The child works on a copy of the fixture: what it changes in memory is lost, and only the
  // files it writes and its exit status reach the parent.
  const pid_t enfant = fork();
  if (enfant == 0) {
    // The groups go first, while the process may still change them; after setuid it no longer
    // could, and the superuser's group rights would remain.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(2);
    // _exit runs no destructor and no exit handler, so the child does not remove the directory the
    // parent still uses, nor flush output buffers copied from it.
    _exit(essai() ? 0 : 1);
  }
  int etat = 0;
  waitpid(enfant, &etat, 0);
  // A child killed by a signal counts as a failure too, as do exit status 1 from essai and 2 from
  // a refused change of user.
  return WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

// Says what went wrong in a child process, where the test cannot.
bool verifie(bool condition, const std::string& quoi) {
  // cerr is unbuffered, so the message gets out although the child leaves through _exit.
  if (!condition) std::cerr << "failed in the child: " << quoi << "\n";
  return condition;
}

// The file as fichiermain() makes it, with other values in some records.
std::string fichieravec(std::initializer_list<std::pair<int, int16_t>> valeurs) {
  std::string f = fichiermain();
  // Each pair is a record number, from 1, and its value. For {3, 32767} the bytes at 100 and 101
  // become FF 7F; for -5 the unsigned form is FFFB, stored as FB FF.
  for (const auto& [n, valeur] : valeurs) {
    f[(n - 1) * 34 + 32] = static_cast<char>(static_cast<uint16_t>(valeur) & 0xFF);
    f[(n - 1) * 34 + 33] = static_cast<char>(static_cast<uint16_t>(valeur) >> 8);
  }
  return f;
}

// With no file present, creeicf writes 20 records, 680 bytes. Record 21 is not among them; the
// first OK of the dialog adds it.
TEST_F(AvecFichier, FreshFileHoldsRecordsOneToTwentyByteForByte) {
  creeicf(t.jeu);
  const std::string attendu =
      rec("Tri des cartes", Z) + rec("bouton droit", Z) + rec("attente", v("\x02\x00")) +
      rec("Niveau", v("\x01\x00")) + rec("animation cartes", Z) +
      rec("", Z) +  // record 6, never written: an empty record fills the gap
      rec("manches joueur", Z) + rec("manches ordi", Z) + rec("parties joueur", Z) +
      rec("parties ordi", Z) + rec("score max joueur", Z) + rec("score max ordi", Z) +
      rec("Double Clique", Z) + rec("Musique", Z) + rec("Nb match joueur", Z) +
      rec("Nb match ordi", Z) + rec("fond de jeu", Z) + rec("fond de carte", Z) +
      rec("option au sept", Z) + rec("attente au sept", Z);
  EXPECT_EQ(fichier(), attendu);
}

TEST_F(AvecFichier, ValuesAreLittleEndianSigned) {
  // The names a to d mean nothing to the game, so this also shows that a record is found by its
  // position. Bytes 02 01 give 0x0102 = 258, and 00 80 give -32768.
  ecritfichier("tarvine.icf", rec("a", v("\x02\x01")) + rec("b", v("\xff\xff")) +
                                  rec("c", v("\x00\x80")) + rec("d", v("\x03\x00")));
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.attentepli, 1) << "-32768, waited as the slider's lowest value";
  EXPECT_EQ(t.jeu.niveau, 3);
  EXPECT_EQ(t.jeu.modebdroit, -1);  // -1 in the file is "on"
  EXPECT_EQ(t.jeu.triauto, 1);      // 258 is "on" too
}

TEST_F(AvecFichier, HandEditedNamesSurviveReadsAndWrites) {
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);
  // The second round starts from the file the first one wrote, so a name lost or shifted by either
  // kind of save would show. Each round counts one game: record 9 goes from 7 to 8 to 9.
  for (int tour = 0; tour < 2; ++tour) {
    activeoptions(t.jeu);
    cochetriauto(t.jeu, 0);
    okoptions(t.jeu);
    lirestats(t.jeu);
    incremente(t.jeu.statpartiesjoueur);
    ecritstats(t.jeu);
  }
  const std::string apres = fichier();
  ASSERT_EQ(apres.size(), avant.size());
  for (int n = 1; n <= 21; ++n)
    EXPECT_EQ(ligne(apres, n).substr(0, 32), ligne(avant, n).substr(0, 32)) << "record " << n;
  EXPECT_EQ(ligne(apres, 1).substr(32), Z);              // sorting off
  EXPECT_EQ(ligne(apres, 9).substr(32), v("\x09\x00"));  // 7 + 2 games
  EXPECT_EQ(apres.substr(21 * 34), "0123456789");
}

TEST_F(AvecFichier, ResetClearsOnlyTheStatistics) {
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);
  lirestats(t.jeu);
  razstats(t.jeu);
  const std::string apres = fichier();
  ASSERT_EQ(apres.size(), avant.size());
  // The other records, 7 to 12, 15 and 16, are the statistics. The reset gives those the game's
  // own names as well as zeros, unlike an ordinary save, which keeps hand-edited names.
  for (int n : {1, 2, 3, 4, 5, 6, 13, 14, 17, 18, 19, 20, 21})
    EXPECT_EQ(ligne(apres, n), ligne(avant, n)) << "record " << n;
  EXPECT_EQ(ligne(apres, 7), rec("manches joueur", Z));
  EXPECT_EQ(ligne(apres, 12), rec("score max ordi", Z));
  EXPECT_EQ(ligne(apres, 15), rec("Nb match joueur", Z));
  EXPECT_EQ(ligne(apres, 16), rec("Nb match ordi", Z));
  EXPECT_EQ(apres.substr(21 * 34), "0123456789");
  EXPECT_EQ(t.jeu.statmatchordi, 10) << "the statistics in memory stay";
}

TEST_F(AvecFichier, MissingFileReadsAsZerosAndFirstOkWritesTwelveRecords) {
  // Set before loading, so that the check below can tell an untouched choice from one reset to 0:
  // a level of 0 matches no choice.
  t.jeu.options.niveauchoisi = 1;
  chargeoptions(t.jeu, true);
  EXPECT_TRUE(fs::is_regular_file("tarvine.icf"));
  EXPECT_EQ(fichier(), "");
  EXPECT_EQ(t.jeu.niveau, 0);
  EXPECT_EQ(t.jeu.options.niveauchoisi, 1) << "the level choice keeps its state";
  EXPECT_EQ(t.jeu.attentepli, 1) << "0 is waited as the slider's lowest value";
  EXPECT_EQ(t.jeu.attentesept, 0);
  EXPECT_EQ(t.jeu.choixmusique, 0);
  EXPECT_EQ(t.jeu.fondcarte, 0);
  EXPECT_EQ(t.jeu.optionausept, 0);
  EXPECT_EQ(t.ihm.boites.size(), 0u) << "no back and no skin applied, no error";

  activeoptions(t.jeu);
  okoptions(t.jeu);
  const std::string f = fichier();
  // OK writes records 1 to 5, 13, 14 and 17 to 21, twelve in all. Record 21 lies at the end, so
  // the gaps between them are filled with empty records.
  ASSERT_EQ(f.size(), 21u * 34);
  EXPECT_EQ(ligne(f, 3), rec("", v("\x01\x00"))) << "the slider's lowest value";
  // The choice counts from 0 and the file from 1, so the kept choice 1 is stored as 2.
  EXPECT_EQ(ligne(f, 4), rec("", v("\x02\x00")));
  EXPECT_EQ(ligne(f, 20), rec("", v("\x0a\x00")));
  EXPECT_EQ(ligne(f, 7), rec("", Z)) << "a record never written reads as before";
}

TEST_F(AvecFichier, FileOfTwentyRecordsGetsRecordTwentyOneAtFirstOk) {
  std::string f = fichiermain().substr(0, 20 * 34);
  ecritfichier("tarvine.icf", f);
  // Starts as on, so the 0 found after opening must come from reading past the end of a file of 20
  // records.
  t.jeu.optcinquante = 1;
  activeoptions(t.jeu);
  EXPECT_EQ(t.jeu.optcinquante, 0) << "the quinte variant reads as off";
  cocheoptcinquante(t.jeu, 1);
  okoptions(t.jeu);
  const std::string apres = fichier();
  ASSERT_EQ(apres.size(), 21u * 34);
  EXPECT_EQ(apres.substr(0, 5 * 34), f.substr(0, 5 * 34));
  EXPECT_EQ(ligne(apres, 21), rec("", v("\x01\x00")));
}

// A file the game cannot make sense of never stops it, and what it reads is
// what a missing record gives.
TEST_F(AvecFichier, DamagedFilesReadWhatTheyHoldAndKeepTheRest) {
  struct Cas {
    const char* quoi;
    std::string octets;
    // A record that lacks even one byte reads as 0: with 4 * 34 - 1 bytes only the high byte of
    // the level is gone, and the level is still 0, not 3.
    int16_t niveau;  // what record 4 reads
  };
  std::string hasard;
  // A fixed formula, so each run tests the same bytes: 29 whole records and 14 bytes more. Record
  // 4 has its value at bytes 134 and 135, which are 39 and 22, so the level reads 39 + 22 * 256 =
  // 5671.
  for (int i = 0; i < 1000; ++i) hasard.push_back(static_cast<char>((i * 7919 + 13) % 256));
  const Cas cas[] = {
      {"empty", "", 0},
      {"three records and a half", fichiermain().substr(0, 3 * 34 + 17), 0},
      {"record 4 cut short", fichiermain().substr(0, 4 * 34 - 1), 0},
      {"random bytes", hasard,
       static_cast<int16_t>(static_cast<uint8_t>(hasard[3 * 34 + 32]) |
                            static_cast<uint8_t>(hasard[3 * 34 + 33]) << 8)},
      {"longer than 21 records", fichiermain(), 3},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ecritfichier("tarvine.icf", c.octets);
    chargeoptions(t.jeu, true);
    EXPECT_EQ(t.jeu.niveau, c.niveau);
    lirestats(t.jeu);
    incremente(t.jeu.statpartiesordi);
    ecritstats(t.jeu);
    const std::string apres = fichier();
    // The last statistics record is number 16, so saving them lengthens a shorter file to at least
    // 544 bytes.
    ASSERT_GE(apres.size(), 16u * 34);
    // Bytes outside the statistics records are as they were.
    for (size_t i = 0; i < c.octets.size(); ++i) {
      // Byte 204 is the first of record 7: 204 / 34 + 1 = 7.
      const size_t n = i / 34 + 1;
      if ((n >= 7 && n <= 12) || n == 15 || n == 16) continue;
      ASSERT_EQ(apres[i], c.octets[i]) << "byte " << i;
    }
    // Short files grow to exactly 544 bytes; longer ones, such as the 1000 random bytes, keep
    // their length.
    ASSERT_EQ(apres.size(), std::max<size_t>(c.octets.size(), 16 * 34));
  }
}

TEST_F(AvecFichier, FileThatCannotBeWrittenStaysAsItWas) {
  // tarvine.icf is a directory: it reads as empty and is left alone.
  fs::create_directory("tarvine.icf");
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 0);
  creeicf(t.jeu);
  ecritstats(t.jeu);
  EXPECT_TRUE(fs::is_directory("tarvine.icf"));
  EXPECT_TRUE(fs::is_empty("tarvine.icf"));
  fs::remove("tarvine.icf");

  // The working directory is gone: nothing can be created, nothing breaks.
  fs::create_directory("parti");
  fs::current_path("parti");
  // The path starts from the test's directory because the working directory is now parti itself,
  // where the bare name would not be found.
  fs::remove(dossier.chemin() / "parti");
  // A level other than 0, so that the 0 below proves the load took effect.
  t.jeu.niveau = 2;
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 0);
  creeicf(t.jeu);
  EXPECT_FALSE(icf::ecrire("tarvine.icf", {{4, icf::Ligne{}}}));
  fs::current_path(dossier.chemin());
  // The lock file may stay behind after a write; a leftover temporary would fail the comparison.
  for (const auto& f : fs::directory_iterator(dossier.chemin()))
    EXPECT_EQ(f.path().filename(), ".tarvine.icf.lock") << "no temporary file is left behind";
}

TEST_F(AvecFichier, PermissionsAreRespected) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);

  fs::permissions("tarvine.icf", fs::perms::owner_write);  // unreadable
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 0);
  // The file exists but cannot be read, which must not be taken for a file that is absent: creeicf
  // may not put a fresh one in its place. The comparison at the end of the test covers this call
  // and the next.
  creeicf(t.jeu);
  fs::permissions("tarvine.icf", fs::perms::owner_read);  // read-only
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 3);
  creeicf(t.jeu);
  EXPECT_EQ(fichier(), avant);
}

TEST_F(AvecFichier, WritingThroughALinkKeepsTheLink) {
  ecritfichier("vrai.icf", fichiermain());
  fs::create_symlink("vrai.icf", "tarvine.icf");
  // Renaming a new file over tarvine.icf would replace the link itself, so the write has to reach
  // the file the link points to.
  razstats(t.jeu);
  EXPECT_TRUE(fs::is_symlink("tarvine.icf"));
  EXPECT_EQ(ligne(litfichier("vrai.icf"), 7), rec("manches joueur", Z));
}

TEST_F(AvecFichier, AFileInADirectoryThatCannotBeWrittenIsWrittenInPlace) {
  // A shared game directory the player may not write in, with a file he may.
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);
  // Read and write for everyone, so the user in the child may change the file's contents.
  fs::permissions("tarvine.icf", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                    fs::perms::others_exec));
  // Read and search for everyone but write for nobody: the child can reach the file but cannot
  // create a temporary or a lock file beside it.
  fs::permissions(dossier.chemin(),
                  fs::perms::all &
                      ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
  struct stat st {};
  ASSERT_EQ(stat("tarvine.icf", &st), 0);
  const bool ok = sansprivileges([this] {
    lirestats(t.jeu);
    incremente(t.jeu.statpartiesjoueur);
    ecritstats(t.jeu);
    return verifie(t.ihm.boites.empty(), "no box");
  });
  // Given back before the first assertion, since an ASSERT that fails leaves the test at once.
  fs::permissions(dossier.chemin(), fs::perms::owner_all);
  EXPECT_TRUE(ok);
  const std::string apres = fichier();
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(ligne(apres, 9).substr(32), v("\x08\x00")) << "7 + 1 games";
  EXPECT_EQ(apres.substr(0, 8 * 34), avant.substr(0, 8 * 34));
  // Record 9 covers bytes 272 to 305. Together with the line above, this checks every byte outside
  // it.
  EXPECT_EQ(apres.substr(9 * 34), avant.substr(9 * 34));
  struct stat ensuite {};
  ASSERT_EQ(stat("tarvine.icf", &ensuite), 0);
  // A replacement moved over the name would have another inode number.
  EXPECT_EQ(ensuite.st_ino, st.st_ino) << "the same file";
}

TEST_F(AvecFichier, AWriteKeepsTheFilesOwnerGroupAndOtherNames) {
  ecritfichier("tarvine.icf", fichiermain());
  fs::create_hard_link("tarvine.icf", "autre nom.icf");
  razstats(t.jeu);
  // Both names must still lead to one file. A replacement would leave the second name on the old
  // contents and bring the count down to 1.
  EXPECT_EQ(fs::hard_link_count("tarvine.icf"), 2u);
  EXPECT_EQ(ligne(litfichier("autre nom.icf"), 7), rec("manches joueur", Z));
  // From here on the file has a single name, so the ownership checks do not depend on the handling
  // of hard links.
  fs::remove("autre nom.icf");

  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs the superuser";
  // The superuser writes another user's file: it stays that user's.
  ASSERT_EQ(chown("tarvine.icf", 65534, 65534), 0);
  ecritniveau(t.jeu, 2);
  struct stat st {};
  ASSERT_EQ(stat("tarvine.icf", &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(icf::lire("tarvine.icf")[icf::NIVEAU].valeur, 2);

  // A user who may write the superuser's file in a shared directory cannot
  // give a replacement to the superuser: the file is written in place.
  ASSERT_EQ(chown("tarvine.icf", 0, 0), 0);
  fs::permissions("tarvine.icf", fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write |
                                     fs::perms::others_read | fs::perms::others_write);
  // With the directory open to everyone, nobody could create a replacement there, but it would
  // belong to nobody; an owner of 0 afterwards shows that the file itself was written.
  fs::permissions(dossier.chemin(), fs::perms::all);
  EXPECT_TRUE(sansprivileges([this] {
    ecritniveau(t.jeu, 3);
    return verifie(t.ihm.boites.empty(), "no box");
  }));
  fs::permissions(dossier.chemin(), fs::perms::owner_all);
  ASSERT_EQ(stat("tarvine.icf", &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(icf::lire("tarvine.icf")[icf::NIVEAU].valeur, 3);
}

// Settings and statistics that cannot be saved: the player is told once in a
// run, in the game's language, with the file and the reason; the game goes on.
TEST_F(AvecFichier, SavingThatFailsIsToldOnce) {
  struct Cas {
    const char* quoi;
    int16_t langue;
    bool disqueplein;  // else the directory and the file are read-only
    const char* titre;
    const char* debut;
    const char* raison;
  };
  const Cas cas[] = {
      {"read-only", FRANCAIS, false, "Erreur Tarvine",
       "Les options et les statistiques n'ont pas pu être enregistrées dans le fichier\r\n",
       "\r\n(Permission refusée)"},
      {"disk full", ANGLAIS, true, "Tarvine Error",
       "The options and the statistics could not be saved into the file\r\n", "\r\n(Disk full)"},
  };
  const std::string avant = fichiermain();
  // The game is given the relative name, yet the box is expected to show the full path.
  const std::string chemin = (dossier.chemin() / "tarvine.icf").string();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Each case starts from the same contents, which the last comparison of the loop needs.
    ecritfichier("tarvine.icf", avant);
    fs::permissions("tarvine.icf", c.disqueplein ? fs::perms::all
                                                 : fs::perms::owner_read | fs::perms::group_read |
                                                       fs::perms::others_read);
    fs::permissions(dossier.chemin(), c.disqueplein
                                          ? fs::perms::all
                                          : fs::perms::owner_read | fs::perms::owner_exec |
                                                fs::perms::others_read | fs::perms::others_exec);
    const bool ok = sansprivileges([&] {
      if (c.disqueplein) {
        // No byte more may be written: as a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // A write beyond the limit raises SIGXFSZ, which would end the process; with the signal
        // ignored, the write fails with an error instead. The limit is set in the child and does
        // not reach the parent.
        const rlimit limite{0, 0};
        setrlimit(RLIMIT_FSIZE, &limite);
      }
      // A new Table starts without boxes and takes the language of the case.
      Table j;
      j.jeu.fichiericf = "tarvine.icf";
      chargelangue(j.jeu, c.langue);
      lirestats(j.jeu);
      incremente(j.jeu.statpartiesjoueur);
      ecritstats(j.jeu);
      activeoptions(j.jeu);
      okoptions(j.jeu);
      razstats(j.jeu);
      // The fourth save that fails, after ecritstats, okoptions and razstats; one box must do for
      // them all.
      ecritstats(j.jeu);
      if (!verifie(j.ihm.boites.size() == 1, "one box, not " + std::to_string(j.ihm.boites.size())))
        return false;
      const Boite& b = j.ihm.boites[0];
      return verifie(b.titre == c.titre, b.titre) && verifie(b.style == style::OK, "style") &&
             verifie(b.texte == c.debut + chemin + c.raison, b.texte) &&
             verifie(j.jeu.statpartiesjoueur == 8, "the game goes on counting");
    });
    fs::permissions(dossier.chemin(), fs::perms::owner_all);
    fs::permissions("tarvine.icf", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ok);
    // A failed save must not leave a cut or half-written file, not even when the file could be
    // opened for writing.
    EXPECT_EQ(fichier(), avant);
  }
}

TEST_F(AvecFichier, StartRemovesTheTemporaryFilesOfEndedProgramsOnly) {
  // The child ends at once and is waited for, so its number belongs to no process. Without waitpid
  // it would remain as a zombie, which still counts as one.
  const pid_t fini = fork();
  if (fini == 0) _exit(0);
  waitpid(fini, nullptr, 0);
  auto temporaire = [](long pid, const std::string& n) {
    return ".tarvine.icf." + std::to_string(pid) + "." + n;
  };
  ecritfichier("tarvine.icf", fichiermain());
  const std::string partis[] = {temporaire(fini, "1"), temporaire(fini, "4294967295")};
  // Apart from the two live processes, each name misses the pattern in one point: no number, an
  // empty or non-numeric last part, another base name, no leading dot, or process number 0.
  const std::string gardes[] = {
      temporaire(getppid(), "1"),  // a program still running
      temporaire(getpid(), "2"),   // this one
      ".tarvine.icf.lock",
      temporaire(fini, "x"),
      temporaire(fini, ""),
      ".autre.icf." + std::to_string(fini) + ".1",
      "tarvine.icf." + std::to_string(fini) + ".1",
      ".tarvine.icf.0.1",
  };
  for (const auto& f : partis) ecritfichier(f, "en cours");
  for (const auto& f : gardes) ecritfichier(f, "en cours");
  // The name fits the pattern and the process has ended, but it is a directory and must be kept.
  fs::create_directory(temporaire(fini, "3"));
  nettoieicf(t.jeu);
  for (const auto& f : partis) EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto& f : gardes) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::is_directory(temporaire(fini, "3")));
  EXPECT_EQ(fichier(), fichiermain());
}

TEST_F(AvecFichier, TrickPauseIsWaitedWithinTheSlidersRangeAndTheFileKeepsItsValue) {
  const struct {
    // The value in the file and the pause expected from it: the range is 1 to 6, so 7 gives 6 and
    // -3 gives 1.
    int16_t fichier, pause;
  } cas[] = {{32767, 6}, {7, 6}, {4, 4}, {1, 1}, {0, 1}, {-3, 1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    const std::string f = fichieravec({{3, c.fichier}});
    ecritfichier("tarvine.icf", f);
    chargeoptions(t.jeu, true);
    EXPECT_EQ(t.jeu.attentepli, c.pause);
    lirestats(t.jeu);
    incremente(t.jeu.statpartiesordi);
    ecritstats(t.jeu);
    // Limiting the pause happens in memory only. Saving statistics leaves 32767 in record 3 as it
    // was; only OK, below, replaces it with 6.
    EXPECT_EQ(ligne(fichier(), 3), ligne(f, 3));
    activeoptions(t.jeu);
    EXPECT_EQ(t.jeu.options.tempsattente, c.pause) << "the slider shows it";
    okoptions(t.jeu);
    EXPECT_EQ(icf::lire("tarvine.icf")[icf::ATTENTE].valeur, c.pause) << "OK writes what is shown";
  }
}

TEST_F(AvecFichier, StatisticsCountOnFromWhatTheFileHolds) {
  // Negative counts are taken as they are: -5 becomes -4, and -32768 becomes -32767. Record 10 is
  // already at the limit and stays at 32767.
  ecritfichier("tarvine.icf", fichieravec({{9, -5}, {10, 32767}, {8, -32768}, {15, -1}}));
  lirestats(t.jeu);
  incremente(t.jeu.statpartiesjoueur);
  incremente(t.jeu.statpartiesordi);
  incremente(t.jeu.statmanchesordi);
  incremente(t.jeu.statmatchjoueur);
  ecritstats(t.jeu);
  const icf::Lignes l = icf::lire("tarvine.icf");
  EXPECT_EQ(l[icf::PARTIESJOUEUR].valeur, -4);
  EXPECT_EQ(l[icf::PARTIESORDI].valeur, 32767) << "the limit holds";
  EXPECT_EQ(l[icf::MANCHESORDI].valeur, -32767);
  EXPECT_EQ(l[icf::MATCHJOUEUR].valeur, 0);
  EXPECT_EQ(t.jeu.statpartiesjoueur, -4);
}

TEST(Statistiques, StopAtTheirLimit) {
  // One below the limit, so the first call reaches it and the second must hold; a plain increment
  // stored in 16 bits would turn to -32768.
  int16_t s = 32766;
  incremente(s);
  EXPECT_EQ(s, 32767);
  incremente(s);
  EXPECT_EQ(s, 32767);
}

}  // namespace
}  // namespace tarvine::test
