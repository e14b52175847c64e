// The full audio module: the two media players on SDL2_mixer. Sound effects from
// wave files on one channel, and the music from a MIDI file (played through
// FluidSynth with a General MIDI soundfont) or from a wave file. Loaded by
// the sound service at the first sound; every call but musiquefinie comes
// from the service's worker thread.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "sound/banque_sons.h"
#include "sound/lecteur_audio.h"
#include "sound/lecture_midi.h"
#include "sound/lecture_wav.h"

namespace tarvine {

namespace {

// Effects play on this channel only, so that a new one cuts the one playing.
constexpr int CANAL_EFFETS = 0;

// The mixer is one per process, and so is what it plays.
Mix_Chunk* effet = nullptr;
Mix_Music* musique = nullptr;

// Set by SDL_mixer when the music stops: at the end of the piece (on the
// audio thread) or when it is halted (on the worker, which clears it before
// the next piece starts).
std::atomic<bool> finie{true};

void SDLCALL finmusique() { finie.store(true); }

// Larger than any MIDI piece; a bigger "MIDI" file is not one.
constexpr std::uintmax_t TAILLE_MIDI_MAX = 16 << 20;

bool nommemidi(const std::string& chemin) {
  std::string e = std::filesystem::path(chemin).extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
  return e == ".mid" || e == ".midi" || e == ".kar" || e == ".rmi";
}

// The first bytes of a file, up to n; empty when it cannot be read.
std::string debut(const std::string& chemin, std::size_t n) {
  std::ifstream f(chemin, std::ios::binary);
  std::string o(n, '\0');
  f.read(o.data(), static_cast<std::streamsize>(n));
  o.resize(static_cast<std::size_t>(f.gcount()));
  return o;
}

Mix_Chunk* chargeeffet(const std::string& chemin) {
  return estwave(chemin) ? Mix_LoadWAV(chemin.c_str()) : nullptr;
}

// The music of a file, or nullptr when it cannot be played. The synthesiser
// takes any bytes at opening and only fails once playing, so a MIDI file is
// checked here first; anything else is left to the decoders, which do check.
Mix_Music* chargemusique(const std::string& chemin) {
  const std::string d = debut(chemin, 12);
  if (debutmidi(d)) {
    std::error_code ec;
    const std::uintmax_t taille = std::filesystem::file_size(chemin, ec);
    if (ec || taille > TAILLE_MIDI_MAX) return nullptr;
    const std::string octets = debut(chemin, static_cast<std::size_t>(taille));
    if (!midicomplet(octets)) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(chemin.c_str(), "rb");
    return rw ? Mix_LoadMUSType_RW(rw, MUS_MID, SDL_TRUE) : nullptr;
  }
  if (d.empty()) return nullptr;
  // Named MIDI, or MIDI wrapped in RIFF, without being a plain MIDI file.
  const bool riffmidi = d.size() == 12 && d.substr(0, 4) == "RIFF" && d.substr(8, 4) == "RMID";
  if (nommemidi(chemin) || riffmidi) return nullptr;
  return Mix_LoadMUS(chemin.c_str());
}

bool ouvre() {
  // The program keeps its own handling of signals and needs no SDL events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "La Tarvine");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  Mix_Init(MIX_INIT_MID);
  const std::string banque = banquesons();
  if (!banque.empty()) Mix_SetSoundFonts(banque.c_str());
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  // The music sits under the effects: the synthesiser's pieces peak close to
  // full scale, and an effect over them would clip.
  Mix_VolumeMusic(MIX_MAX_VOLUME / 2);
  Mix_HookMusicFinished(finmusique);
  return true;
}

void joueeffet(const char* chemin) {
  Mix_HaltChannel(CANAL_EFFETS);
  Mix_FreeChunk(effet);
  effet = chargeeffet(chemin);
  if (effet && Mix_PlayChannel(CANAL_EFFETS, effet, 0) < 0) {
    Mix_FreeChunk(effet);
    effet = nullptr;
  }
}

void fermemusique() {
  if (!musique) return;
  Mix_HaltMusic();
  Mix_FreeMusic(musique);
  musique = nullptr;
}

bool ouvremusique(const char* chemin) {
  fermemusique();
  musique = chargemusique(chemin);
  if (!musique) return false;
  finie.store(false);
  // Once through: Timer1 starts it again.
  if (Mix_PlayMusic(musique, 1) != 0) {
    finie.store(true);
    Mix_FreeMusic(musique);
    musique = nullptr;
    return false;
  }
  return true;
}

bool musiquefinie() { return finie.load(); }

bool effetencours() { return Mix_Playing(CANAL_EFFETS) != 0; }

void ferme() {
  fermemusique();
  Mix_HaltChannel(-1);
  Mix_FreeChunk(effet);
  effet = nullptr;
  Mix_HookMusicFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void finfil() { SDL_TLSCleanup(); }  // SDL's per-thread error text

const LecteurAudio lecteur{VERSION_LECTEUR_AUDIO, ouvre,        joueeffet,
                           effetencours,          ouvremusique, fermemusique,
                           musiquefinie,          ferme,        finfil};

}  // namespace

}  // namespace tarvine

extern "C" __attribute__((visibility("default"))) const LecteurAudio* tarvine_lecteur_audio() {
  return &tarvine::lecteur;
}
