#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/partie.h"
#include "settings/dossier_temporaire.h"
#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"
#include "settings/options.h"
#include "support/faux.h"

namespace tarvine::test {
namespace {

namespace fs = std::filesystem;

// One record as bytes: the name padded with spaces to 32, then the two bytes
// of the value as given.
std::string rec(const std::string& nom, const std::string& valeur) {
  return nom + std::string(32 - nom.size(), ' ') + valeur;
}
const std::string Z("\x00\x00", 2);
// Two bytes of a value, zeros included.
std::string v(const char (&octets)[3]) { return std::string(octets, 2); }

// A game that works with tarvine.icf in a temporary working directory.
struct AvecFichier : ::testing::Test {
  DossierTemporaire dossier;
  Table t;
  AvecFichier() { t.jeu.fichiericf = "tarvine.icf"; }
  std::string fichier() const { return litfichier("tarvine.icf"); }
  std::string ligne(const std::string& octets, int n) const {
    return octets.substr((n - 1) * 34, 34);
  }
};

// 21 records with hand-made names (one with a Windows-1252 "é", one without
// any trailing space) and values, and 10 more bytes the game does not know.
std::string fichiermain() {
  std::string f;
  const char* valeurs[] = {"\x01\x00", "\x01\x00", "\x03\x00", "\x03\x00", "\x01\x00", "\x2a\x00",
                           "\x05\x00", "\x06\x00", "\x07\x00", "\x08\x00", "\x50\x00", "\x60\x00",
                           "\x00\x00", "\x02\x00", "\x09\x00", "\x0a\x00", "\x03\x00", "\x02\x00",
                           "\x01\x00", "\x14\x00", "\x01\x00"};
  for (int n = 1; n <= 21; ++n) {
    std::string nom =
        "nom \xe9"
        "crit " +
        std::to_string(n);
    if (n == 9) nom = std::string(32, 'x');
    f += rec(nom, std::string(valeurs[n - 1], 2));
  }
  return f + "0123456789";
}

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
  ecritfichier("tarvine.icf", rec("a", v("\x02\x01")) + rec("b", v("\xff\xff")) +
                                  rec("c", v("\x00\x80")) + rec("d", v("\x03\x00")));
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.attentepli, -32768);
  EXPECT_EQ(t.jeu.niveau, 3);
  EXPECT_EQ(t.jeu.modebdroit, -1);  // -1 in the file is "on"
  EXPECT_EQ(t.jeu.triauto, 1);      // 258 is "on" too
}

TEST_F(AvecFichier, HandEditedNamesSurviveReadsAndWrites) {
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);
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
  t.jeu.options.niveauchoisi = 1;
  chargeoptions(t.jeu, true);
  EXPECT_TRUE(fs::is_regular_file("tarvine.icf"));
  EXPECT_EQ(fichier(), "");
  EXPECT_EQ(t.jeu.niveau, 0);
  EXPECT_EQ(t.jeu.options.niveauchoisi, 1) << "the level choice keeps its state";
  EXPECT_EQ(t.jeu.attentepli, 0);
  EXPECT_EQ(t.jeu.attentesept, 0);
  EXPECT_EQ(t.jeu.choixmusique, 0);
  EXPECT_EQ(t.jeu.fondcarte, 0);
  EXPECT_EQ(t.jeu.optionausept, 0);
  EXPECT_EQ(t.ihm.boites.size(), 0u) << "no back and no skin applied, no error";

  activeoptions(t.jeu);
  okoptions(t.jeu);
  const std::string f = fichier();
  ASSERT_EQ(f.size(), 21u * 34);
  EXPECT_EQ(ligne(f, 3), rec("", v("\x01\x00"))) << "the slider's lowest value";
  EXPECT_EQ(ligne(f, 4), rec("", v("\x02\x00")));
  EXPECT_EQ(ligne(f, 20), rec("", v("\x0a\x00")));
  EXPECT_EQ(ligne(f, 7), rec("", Z)) << "a record never written reads as before";
}

TEST_F(AvecFichier, FileOfTwentyRecordsGetsRecordTwentyOneAtFirstOk) {
  std::string f = fichiermain().substr(0, 20 * 34);
  ecritfichier("tarvine.icf", f);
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
    int16_t niveau;  // what record 4 reads
  };
  std::string hasard;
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
    ASSERT_GE(apres.size(), 16u * 34);
    // Bytes outside the statistics records are as they were.
    for (size_t i = 0; i < c.octets.size(); ++i) {
      const size_t n = i / 34 + 1;
      if ((n >= 7 && n <= 12) || n == 15 || n == 16) continue;
      ASSERT_EQ(apres[i], c.octets[i]) << "byte " << i;
    }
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
  fs::remove(dossier.chemin() / "parti");
  t.jeu.niveau = 2;
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 0);
  creeicf(t.jeu);
  EXPECT_FALSE(icf::ecrire("tarvine.icf", {{4, icf::Ligne{}}}));
  fs::current_path(dossier.chemin());
  EXPECT_TRUE(fs::is_empty(dossier.chemin())) << "no temporary file is left behind";
}

TEST_F(AvecFichier, PermissionsAreRespected) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string avant = fichiermain();
  ecritfichier("tarvine.icf", avant);

  fs::permissions("tarvine.icf", fs::perms::owner_write);  // unreadable
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 0);
  creeicf(t.jeu);
  fs::permissions("tarvine.icf", fs::perms::owner_read);  // read-only
  chargeoptions(t.jeu, true);
  EXPECT_EQ(t.jeu.niveau, 3);
  creeicf(t.jeu);
  EXPECT_EQ(fichier(), avant);

  fs::permissions("tarvine.icf", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(dossier.chemin(), fs::perms::owner_read | fs::perms::owner_exec);
  creeicf(t.jeu);
  fs::permissions(dossier.chemin(), fs::perms::owner_all);
  EXPECT_EQ(fichier(), avant);
}

TEST_F(AvecFichier, WritingThroughALinkKeepsTheLink) {
  ecritfichier("vrai.icf", fichiermain());
  fs::create_symlink("vrai.icf", "tarvine.icf");
  razstats(t.jeu);
  EXPECT_TRUE(fs::is_symlink("tarvine.icf"));
  EXPECT_EQ(ligne(litfichier("vrai.icf"), 7), rec("manches joueur", Z));
}

TEST(Statistiques, StopAtTheirLimit) {
  int16_t s = 32766;
  incremente(s);
  EXPECT_EQ(s, 32767);
  incremente(s);
  EXPECT_EQ(s, 32767);
}

}  // namespace
}  // namespace tarvine::test
