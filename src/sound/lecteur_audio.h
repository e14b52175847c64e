#pragma once
// What an audio module gives the sound service: the few calls that touch the
// audio library, all made from the service's worker thread (but
// musiquefinie and effetencours, which anyone may call). The module is loaded at the first
// sound, so that the programs start without the audio libraries and the
// dozens of libraries they bring (synthesiser, sound servers, codecs).

extern "C" {

struct LecteurAudio {
  int version;  // VERSION_LECTEUR_AUDIO of the module's build
  // Opens the audio device; false when there is none (silence from then on).
  bool (*ouvre)();
  // Plays a wave file on the effects channel, cutting the effect still playing.
  void (*joueeffet)(const char* chemin);
  // Whether an effect is still playing.
  bool (*effetencours)();
  // Starts a piece once through; false when the file cannot be played.
  bool (*ouvremusique)(const char* chemin);
  void (*fermemusique)();
  // Whether the piece last started has ended (or been stopped).
  bool (*musiquefinie)();
  // Closes the audio device.
  void (*ferme)();
  // The worker thread is about to end: frees what the library kept for it.
  void (*finfil)();
};

// The one symbol the module exports.
const LecteurAudio* tarvine_lecteur_audio();
}

namespace tarvine {

constexpr int VERSION_LECTEUR_AUDIO = 2;
constexpr const char* SYMBOLE_LECTEUR_AUDIO = "tarvine_lecteur_audio";
// The modules' file names, in the folder the build or the install puts them
// in: the full one (effects and music, on SDL2_mixer) and the light one
// (effects alone, on SDL's own audio), beside it.
constexpr const char* FICHIER_MODULE_AUDIO = "tarvine-audio.so";
constexpr const char* FICHIER_MODULE_EFFETS = "tarvine-effets.so";

}  // namespace tarvine
