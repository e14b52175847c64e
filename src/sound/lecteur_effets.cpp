// The light audio module: the sound effects alone, on SDL's own audio, without
// SDL2_mixer and the synthesiser, codecs and libraries it brings. The sound
// service plays the effects through it until the music is first asked for;
// it then closes it and hands everything to the full module
// (lecteur_sdl.cpp). A session that never turns the music on thus never
// loads the synthesiser. Every call comes from the service's worker thread.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "sound/lecteur_audio.h"
#include "sound/lecture_wav.h"

namespace tarvine {

namespace {

SDL_AudioDeviceID peripherique = 0;
SDL_AudioSpec sortie{};

// What the device plays, under the device's lock: the samples of a wave
// file already in the device's format, read from the file as they are
// played, or samples converted to it, in memory.
struct Effet {
  int fd = -1;
  Uint8* octets = nullptr;  // SDL_malloc'd
  std::uint64_t position = 0, fin = 0;
};
Effet effet;

// The audio thread's call for each buffer: the effect's next samples, then
// silence.
void SDLCALL remplit(void*, Uint8* flux, int longueur) {
  int rempli = 0;
  if (effet.position < effet.fin) {
    const auto voulu = static_cast<int>(
        std::min<std::uint64_t>(static_cast<std::uint64_t>(longueur), effet.fin - effet.position));
    if (effet.octets) {
      std::memcpy(flux, effet.octets + effet.position, static_cast<std::size_t>(voulu));
      rempli = voulu;
    } else {
      const ssize_t lus = ::pread(effet.fd, flux, static_cast<std::size_t>(voulu),
                                  static_cast<off_t>(effet.position));
      rempli = lus > 0 ? static_cast<int>(lus) : 0;
    }
    // A file cut short under us ends the effect there.
    effet.position =
        rempli == voulu ? effet.position + static_cast<std::uint64_t>(rempli) : effet.fin;
  }
  if (rempli < longueur)
    std::memset(flux + rempli, sortie.silence, static_cast<std::size_t>(longueur - rempli));
}

// Hands the device its new effect (none: silence) and frees the old one.
void remplace(Effet nouveau) {
  SDL_LockAudioDevice(peripherique);
  std::swap(effet, nouveau);
  SDL_UnlockAudioDevice(peripherique);
  if (nouveau.fd >= 0) ::close(nouveau.fd);
  SDL_free(nouveau.octets);
}

bool ouvre() {
  // The program keeps its own handling of signals and needs no SDL events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "La Tarvine");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec voulue{};
  voulue.freq = 44100;
  voulue.format = AUDIO_S16SYS;
  voulue.channels = 2;
  voulue.samples = 2048;
  voulue.callback = remplit;
  peripherique =
      SDL_OpenAudioDevice(nullptr, 0, &voulue, &sortie,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (peripherique == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Silence until an effect is given.
  SDL_PauseAudioDevice(peripherique, 0);
  return true;
}

// An effect already in the device's format (the game's own, on most
// devices) is read from its file as it plays, without a copy of its samples
// in memory; any other is converted first. Either cuts the effect playing.
void joueeffet(const char* chemin) {
  remplace({});
  if (!estwave(chemin)) return;
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN && sortie.format == AUDIO_S16SYS) {
    Effet e;
    e.fd = ::open(chemin, O_RDONLY | O_CLOEXEC);
    PcmWave w;
    if (e.fd >= 0 && pcm16(e.fd, w) && w.canaux == sortie.channels && w.frequence == sortie.freq) {
      e.position = w.debut;
      e.fin = w.debut + w.taille;
      remplace(e);
      return;
    }
    if (e.fd >= 0) ::close(e.fd);
  }
  SDL_AudioSpec format;
  Uint8* octets = nullptr;
  Uint32 taille = 0;
  if (!SDL_LoadWAV(chemin, &format, &octets, &taille)) return;
  SDL_AudioStream* flux = SDL_NewAudioStream(format.format, format.channels, format.freq,
                                             sortie.format, sortie.channels, sortie.freq);
  if (flux && SDL_AudioStreamPut(flux, octets, static_cast<int>(taille)) == 0 &&
      SDL_AudioStreamFlush(flux) == 0) {
    const int disponible = SDL_AudioStreamAvailable(flux);
    Effet e;
    e.octets =
        disponible > 0 ? static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(disponible))) : nullptr;
    const int lus = e.octets ? SDL_AudioStreamGet(flux, e.octets, disponible) : 0;
    e.fin = lus > 0 ? static_cast<std::uint64_t>(lus) : 0;
    remplace(e);
  }
  if (flux) SDL_FreeAudioStream(flux);
  SDL_FreeWAV(octets);
}

bool effetencours() {
  if (peripherique == 0) return false;
  SDL_LockAudioDevice(peripherique);
  const bool encours = effet.position < effet.fin;
  SDL_UnlockAudioDevice(peripherique);
  return encours;
}

// The music is the full module's.
bool ouvremusique(const char*) { return false; }
void fermemusique() {}
bool musiquefinie() { return true; }

void ferme() {
  if (peripherique != 0) SDL_CloseAudioDevice(peripherique);
  peripherique = 0;
  // The device's thread is gone.
  remplace({});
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
