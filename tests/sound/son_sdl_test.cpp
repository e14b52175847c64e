// The two players on SDL2_mixer, with SDL's dummy audio driver: it takes the
// sound in real time, so a piece really plays to its end.

#include "sound/son_sdl.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <string_view>
#include <thread>

#include "engine/musique.h"
#include "sound/banque_sons.h"
#include "sound/fichiers_sons.h"
#include "support/dossier_temporaire.h"
#include "support/faux.h"

namespace tarvine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;
using Horloge = std::chrono::steady_clock;
using test::ecris;
using test::midinotes;
using test::wavsinus;

// Waits for a condition, up to a limit.
bool attendsque(const std::function<bool()>& condition, std::chrono::milliseconds limite = 5s) {
  const auto fin = Horloge::now() + limite;
  while (!condition()) {
    if (Horloge::now() > fin) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class SonSdlTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  test::DossierTemporaire dossier;
};

// The loudest sample the mixer has put out since the last reset: the
// audio thread writes it after each buffer.
std::atomic<int> crete{0};

void SDLCALL mesure(void*, Uint8* flux, int octets) {
  const auto* e = reinterpret_cast<const int16_t*>(flux);
  int m = crete.load();
  for (int i = 0; i < octets / 2; ++i) m = std::max(m, std::abs(static_cast<int>(e[i])));
  crete.store(m);
}

TEST_F(SonSdlTest, NothingIsOpenedBeforeTheFirstSound) {
  SonSdl son(TARVINE_MODULE_AUDIO);
  EXPECT_FALSE(son.peripheriqueouvert());
  EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
  son.arretemusique();  // stopping what never played opens nothing
  son.attendscommandes();
  EXPECT_FALSE(son.peripheriqueouvert());
  son.jouerson("absent.WAV");
  son.attendscommandes();
  EXPECT_TRUE(son.peripheriqueouvert());
}

TEST_F(SonSdlTest, HeldTheServiceKeepsItsCommandsUntilReleased) {
  ecris("gain.WAV", wavsinus(0.2));
  {
    SonSdl son(TARVINE_MODULE_AUDIO);
    son.retiens();
    son.jouerson("gain.WAV");
    son.lancemusique("gain.WAV");
    son.attendsretenu();  // the worker has the first command and keeps it
    EXPECT_FALSE(son.peripheriqueouvert());
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue);  // on its way
    son.relache();
    son.attendscommandes();
    EXPECT_TRUE(son.peripheriqueouvert());
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
  }
  // Destroyed while still held, with a command in the worker's hand: it ends
  // without waiting for a release that never comes (else the test would hang
  // here), having opened nothing.
  {
    SonSdl son(TARVINE_MODULE_AUDIO);
    son.retiens();
    son.jouerson("gain.WAV");
    son.attendsretenu();
    EXPECT_FALSE(son.peripheriqueouvert());
  }
}

TEST_F(SonSdlTest, AMusicGoesFromPlayingToStoppedAtTheEndOfThePiece) {
  const struct {
    const char* fichier;
    std::string octets;
    Mix_MusicType genre;
  } cas[] = {
      {"musique5.wav", wavsinus(0.4), MUS_WAV},
      {"musique2.mid", midinotes(2, 0.5), MUS_MID},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    ecris(c.fichier, c.octets);
    SonSdl son(TARVINE_MODULE_AUDIO);
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    son.lancemusique(c.fichier);
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue) << "playing as soon as it is asked for";
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
    EXPECT_EQ(Mix_GetMusicType(nullptr), c.genre);
    ASSERT_TRUE(attendsque([&] { return son.modemusique() == ModeMusique::Arrete; }));
    EXPECT_FALSE(Mix_PlayingMusic());

    son.lancemusique(c.fichier);  // from the beginning again
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
    son.arretemusique();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    EXPECT_FALSE(Mix_PlayingMusic());
  }
}

TEST_F(SonSdlTest, Timer1RestartsTheFinishedPieceAndNeverOnceTheMusicIsOff) {
  ecris("musique1.mid", midinotes(1, 0.5));
  SonSdl son(TARVINE_MODULE_AUDIO);
  test::FauxIhm ihm;
  test::HasardScripte hasard;
  Jeu jeu(ihm, son, hasard);
  jeu.fichiericf.clear();
  jeu.choixmusique = 1;

  cliquemusique(jeu);
  son.attendscommandes();
  timer1(jeu);  // still playing: left alone
  ASSERT_TRUE(attendsque([&] { return son.modemusique() == ModeMusique::Arrete; }));
  timer1(jeu);
  EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
  son.attendscommandes();
  EXPECT_TRUE(Mix_PlayingMusic());

  // The piece ends again, then the player switches the music off.
  ASSERT_TRUE(attendsque([&] { return son.modemusique() == ModeMusique::Arrete; }));
  cliquemusique(jeu);
  son.attendscommandes();
  for (int i = 0; i < 3; ++i) {
    timer1(jeu);
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    EXPECT_FALSE(Mix_PlayingMusic());
  }
}

TEST_F(SonSdlTest, ANewEffectCutsTheOneStillPlayingAndTheMusicGoesOn) {
  ecris("long.WAV", wavsinus(30));
  ecris("court.WAV", wavsinus(0.05));
  ecris("musique5.wav", wavsinus(30));
  SonSdl son(TARVINE_MODULE_AUDIO);
  son.lancemusique("musique5.wav");
  son.jouerson("long.WAV");
  son.attendscommandes();
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_PlayingMusic()) << "effects and music play together";

  son.jouerson("court.WAV");
  son.attendscommandes();
  EXPECT_LE(Mix_Playing(-1), 1) << "the long effect was cut";
  // The short one ends long before the long one could have.
  EXPECT_TRUE(attendsque([] { return Mix_Playing(-1) == 0; }, 20s))
      << "the long effect was cut, the short one is over";
  EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
}

// Until the music is asked for, the effects play without the mixer; the
// mixer then plays them too.
TEST_F(SonSdlTest, TheEffectsAloneNeverLoadTheMixer) {
  ecris("long.WAV", wavsinus(30));
  ecris("court.WAV", wavsinus(0.05));
  ecris("musique5.wav", wavsinus(30));
  SonSdl son(TARVINE_MODULE_AUDIO);
  son.jouerson("long.WAV");
  son.attendscommandes();
  EXPECT_TRUE(son.peripheriqueouvert());
  EXPECT_FALSE(son.completcharge());
  EXPECT_TRUE(son.effetencours());
  EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
  son.jouerson("court.WAV");
  son.attendscommandes();
  EXPECT_TRUE(attendsque([&son] { return !son.effetencours(); }, 20s))
      << "the long effect was cut, the short one is over";
  EXPECT_FALSE(son.completcharge());

  son.lancemusique("musique5.wav");
  son.jouerson("long.WAV");
  son.attendscommandes();
  EXPECT_TRUE(son.completcharge());
  EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
  EXPECT_EQ(Mix_Playing(-1), 1) << "the mixer plays the effects now";
  EXPECT_TRUE(son.effetencours());
}

// The game's own effects are in the device's format (stereo, 16 bits,
// 44.1 kHz) and are queued as read; the others are converted first. Both
// play, and either cuts the other.
TEST_F(SonSdlTest, AnEffectInTheDevicesFormatOrNotPlaysAndIsCut) {
  ecris("stereo.WAV", wavsinus(30, 44100, 2));
  ecris("mono.WAV", wavsinus(30));
  ecris("court.WAV", wavsinus(0.05, 44100, 2));
  SonSdl son(TARVINE_MODULE_AUDIO);
  for (const char* premier : {"stereo.WAV", "mono.WAV"}) {
    SCOPED_TRACE(premier);
    son.jouerson(premier);
    son.attendscommandes();
    EXPECT_TRUE(son.effetencours());
    son.jouerson("court.WAV");
    son.attendscommandes();
    EXPECT_TRUE(attendsque([&son] { return !son.effetencours(); }, 20s))
        << "the long effect was cut, the short one is over";
  }
  EXPECT_FALSE(son.completcharge());
}

// What the device is given, written out by SDL's disk driver: an effect in
// the device's format comes out sample for sample as in its file, before
// and after chunks the player has to step over (one of odd length, padded).
TEST_F(SonSdlTest, AnEffectInTheDevicesFormatComesOutAsItsSamples) {
  const std::string simple = wavsinus(0.3, 44100, 2);
  const std::string donnees = simple.substr(44);
  std::string avecliste = simple;
  avecliste.insert(36, std::string("LIST\3\0\0\0abc\0", 12));
  std::string apresfin = simple + std::string("junk\4\0\0\0\1\2\3\4", 12);
  for (const auto& [nom, octets] :
       {std::pair{"simple.WAV", simple}, {"liste.WAV", avecliste}, {"apres.WAV", apresfin}}) {
    SCOPED_TRACE(nom);
    ecris(nom, octets);
    const std::string sortie = (dossier.chemin() / "sortie.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", sortie.c_str(), 1);
    {
      SonSdl son(TARVINE_MODULE_AUDIO);
      son.jouerson(nom);
      son.attendscommandes();
      ASSERT_TRUE(son.peripheriqueouvert());
      EXPECT_TRUE(attendsque([&son] { return !son.effetencours(); }, 20s));
    }
    std::ifstream f(sortie, std::ios::binary);
    const std::string ecrit((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t ou = ecrit.find(donnees);
    ASSERT_NE(ou, std::string::npos);
    const auto silence = [](auto debut, auto fin) {
      return std::all_of(debut, fin, [](char c) { return c == '\0'; });
    };
    EXPECT_TRUE(silence(ecrit.begin(), ecrit.begin() + static_cast<std::ptrdiff_t>(ou)));
    EXPECT_TRUE(
        silence(ecrit.begin() + static_cast<std::ptrdiff_t>(ou + donnees.size()), ecrit.end()))
        << "nothing but silence after the samples";
  }
}

TEST_F(SonSdlTest, AMissingOrBrokenFileOpensNothingAndTheNextOnePlays) {
  const struct {
    const char* nom;
    bool present;
    std::string_view octets;
  } cas[] = {
      {"absent", false, ""},
      {"vide", true, ""},
      {"bruit", true, "\x13\x37 pas un son du tout, rien que du bruit \xff\xfe"sv},
      {"entete", true, "RIFF\x24\0\0\0WAVEfmt "sv},                     // a header cut short
      {"piste", true, "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\1\0\x90"sv},  // a track cut short
  };
  ecris("bon.WAV", wavsinus(2));
  ecris("musique5.wav", wavsinus(2));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    for (const char* suffixe : {".WAV", ".mid", ".wav"})
      if (c.present) ecris(std::string(c.nom) + suffixe, std::string(c.octets));
    SonSdl son(TARVINE_MODULE_AUDIO);
    son.jouerson(std::string(c.nom) + ".WAV");
    son.attendscommandes();
    EXPECT_FALSE(son.effetencours()) << "the effects' own player";
    son.lancemusique(std::string(c.nom) + ".mid");
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    EXPECT_EQ(Mix_Playing(-1), 0);

    // A good file after a broken one plays; a broken one stops the good one.
    son.jouerson("bon.WAV");
    son.lancemusique("musique5.wav");
    son.attendscommandes();
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
    son.lancemusique(std::string(c.nom) + ".wav");
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    EXPECT_FALSE(Mix_PlayingMusic());
  }
}

TEST_F(SonSdlTest, WithoutAnAudioDeviceOrModuleNothingPlaysAndNothingFails) {
  ecris("gain.WAV", wavsinus(0.2));
  ecris("musique1.mid", midinotes(1, 0.5));
  ecris("pasunmodule.so",
        "\x7f"
        "ELF and then nothing of the kind");
  const struct {
    const char* cas;
    const char* pilote;
    std::string module;
  } cas[] = {
      {"no audio device", "aucun-pilote", TARVINE_MODULE_AUDIO},
      {"no module", "dummy", (dossier.chemin() / "absent.so").string()},
      {"a broken module", "dummy", (dossier.chemin() / "pasunmodule.so").string()},
      {"a library that is not our module", "dummy", "libm.so.6"},
      {"no module named", "dummy", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    setenv("SDL_AUDIODRIVER", c.pilote, 1);
    SonSdl son(c.module);
    son.jouerson("gain.WAV");
    son.lancemusique("musique1.mid");
    son.attendscommandes();
    EXPECT_FALSE(son.peripheriqueouvert());
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
    son.jouerson("gain.WAV");
    son.arretemusique();
    son.lancemusique("musique1.mid");
    son.attendscommandes();
    EXPECT_EQ(son.modemusique(), ModeMusique::NonOuvert);
  }
}

// The device is opened and the soundfont read by the worker: the calls
// return while the worker is held, and nothing has been opened by then.
TEST_F(SonSdlTest, OpeningASoundNeverHoldsTheCallerUp) {
  ecris("bugs.WAV", wavsinus(0.5));
  ecris("musique1.mid", midinotes(4, 1));
  SonSdl son(TARVINE_MODULE_AUDIO);
  son.retiens();
  auto appels = std::async(std::launch::async, [&son] {
    son.jouerson("bugs.WAV");          // the device opens on this one
    son.lancemusique("musique1.mid");  // and the soundfont is read for this one
  });
  // Only a call that waits for the held worker would ever reach the limit.
  ASSERT_EQ(appels.wait_for(60s), std::future_status::ready) << "the calls waited for the worker";
  EXPECT_FALSE(son.peripheriqueouvert()) << "the calls opened the device themselves";
  EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
  son.relache();
  son.attendscommandes();
  EXPECT_TRUE(son.peripheriqueouvert());
  EXPECT_EQ(son.modemusique(), ModeMusique::Joue);
}

// The MIDI music really sounds through the soundfont: the mixer's output
// rises above silence while a piece plays, for our own notes and for the
// game's pieces when they have been made.
TEST_F(SonSdlTest, MidiMusicSoundsThroughTheSoundfont) {
  if (banquesons().empty()) GTEST_SKIP() << "no General MIDI soundfont installed";
  ecris("musique1.mid", midinotes(2, 0.5));
  std::vector<std::filesystem::path> pieces = {dossier.chemin() / "musique1.mid"};
  for (int n = 1; n <= 4; ++n) {
    const auto p =
        std::filesystem::path(TARVINE_JEU_DIR) / ("musique" + std::to_string(n) + ".mid");
    if (std::filesystem::exists(p)) pieces.push_back(p);
  }
  SonSdl son(TARVINE_MODULE_AUDIO);
  for (const auto& p : pieces) {
    SCOPED_TRACE(p.string());
    son.lancemusique(p.string());
    son.attendscommandes();
    ASSERT_EQ(Mix_GetMusicType(nullptr), MUS_MID);
    crete.store(0);
    Mix_SetPostMix(mesure, nullptr);
    EXPECT_TRUE(attendsque([] { return crete.load() > 1000; }, 3s)) << "peak " << crete.load();
    Mix_SetPostMix(nullptr, nullptr);
    son.arretemusique();
  }
}

}  // namespace
}  // namespace tarvine
