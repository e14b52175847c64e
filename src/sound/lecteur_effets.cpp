// The light audio module: the sound effects alone, on SDL's own audio, without
// SDL2_mixer and the synthesiser, codecs and libraries it brings. The sound
// service plays the effects through it until the music is first asked for;
// it then closes it and hands everything to the full module
// (lecteur_sdl.cpp). A session that never turns the music on thus never
// loads the synthesiser. Every call comes from the service's worker thread.
#include <SDL.h>

#include <string>

#include "sound/lecteur_audio.h"
#include "sound/lecture_wav.h"

namespace tarvine {

namespace {

SDL_AudioDeviceID peripherique = 0;
SDL_AudioSpec sortie{};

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
  peripherique =
      SDL_OpenAudioDevice(nullptr, 0, &voulue, &sortie,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (peripherique == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Silence until an effect is queued.
  SDL_PauseAudioDevice(peripherique, 0);
  return true;
}

// The effect's samples in the device's format, queued after the effect
// still playing has been cut.
void joueeffet(const char* chemin) {
  SDL_ClearQueuedAudio(peripherique);
  if (!estwave(chemin)) return;
  SDL_AudioSpec format;
  Uint8* octets = nullptr;
  Uint32 taille = 0;
  if (!SDL_LoadWAV(chemin, &format, &octets, &taille)) return;
  if (format.format == sortie.format && format.channels == sortie.channels &&
      format.freq == sortie.freq) {
    // Already in the device's format (the game's own effects, on most
    // devices): queued as read, without a converted copy beside it.
    SDL_QueueAudio(peripherique, octets, taille);
    SDL_FreeWAV(octets);
    return;
  }
  SDL_AudioStream* flux = SDL_NewAudioStream(format.format, format.channels, format.freq,
                                             sortie.format, sortie.channels, sortie.freq);
  if (flux && SDL_AudioStreamPut(flux, octets, static_cast<int>(taille)) == 0 &&
      SDL_AudioStreamFlush(flux) == 0) {
    const int disponible = SDL_AudioStreamAvailable(flux);
    if (void* converti = disponible > 0 ? SDL_malloc(static_cast<size_t>(disponible)) : nullptr) {
      const int lus = SDL_AudioStreamGet(flux, converti, disponible);
      if (lus > 0) SDL_QueueAudio(peripherique, converti, static_cast<Uint32>(lus));
      SDL_free(converti);
    }
  }
  if (flux) SDL_FreeAudioStream(flux);
  SDL_FreeWAV(octets);
}

bool effetencours() { return peripherique != 0 && SDL_GetQueuedAudioSize(peripherique) > 0; }

// The music is the full module's.
bool ouvremusique(const char*) { return false; }
void fermemusique() {}
bool musiquefinie() { return true; }

void ferme() {
  if (peripherique != 0) SDL_CloseAudioDevice(peripherique);
  peripherique = 0;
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
