#pragma once
// The two media players of the main window on SDL2_mixer: sound effects from
// wave files on one channel, and the music from a MIDI file (played through
// FluidSynth with a General MIDI soundfont) or from a wave file.
//
// Nothing here ever blocks the table: every command goes to a worker thread
// that, at the first sound, loads an audio module (lecteur_audio.h) and
// opens the audio device, then loads the files and starts them. The programs
// thus start without the audio libraries. The effects play through the light
// module (SDL's own audio) until the music is first asked for; from then on
// the full module (SDL2_mixer, FluidSynth) plays both, so that a session
// without music never loads the synthesiser. A failure anywhere (no module,
// no audio device, no soundfont, a missing or unreadable file) plays nothing
// and says nothing.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/interfaces.h"

struct LecteurAudio;

namespace tarvine {

class SonSdl : public Son {
 public:
  // module: the path of the full audio module (see cheminmoduleaudio); the
  // light one is looked for beside it, and the full one plays the effects
  // too when the light one is missing or cannot open the device.
  explicit SonSdl(std::string module);
  ~SonSdl() override;
  SonSdl(const SonSdl&) = delete;
  SonSdl& operator=(const SonSdl&) = delete;

  // The file names are relative to the working directory at the time of the call.
  void jouerson(const std::string& fichier) override;
  void lancemusique(const std::string& fichier) override;
  void arretemusique() override;
  // A command still on its way counts as done: after lancemusique the music
  // is playing until the worker finds it cannot be opened.
  ModeMusique modemusique() const override;

  // While held, the worker keeps the commands and loads nothing: the
  // programs hold it until their window is on screen, so that loading the
  // audio libraries does not compete with the way to the first frame.
  void retiens();
  void relache();

  // Waits until every command given so far has been carried out.
  void attendscommandes();
  // Waits until the worker, held, has taken a command and keeps it (a
  // command must have been given since retiens), or until it is released.
  void attendsretenu();
  // Whether the audio device is open (false before the first sound, and
  // for good once loading the modules or opening the device has failed).
  bool peripheriqueouvert() const { return ouvert_.load() || effetsouverts_.load(); }
  // Whether the full module (SDL2_mixer) has been loaded.
  bool completcharge() const { return lecteur_.load() != nullptr; }
  // Whether an effect is still playing.
  bool effetencours() const;

 private:
  enum class Ordre { Effet, Musique, Arret, Fin };
  struct Commande {
    Ordre ordre;
    std::string chemin;
  };

  void poste(Ordre ordre, const std::string& fichier);
  void boucle();
  void execute(const Commande& c);
  bool attendsrelache();
  bool ouvre();
  const LecteurAudio* pourleseffets();
  static const LecteurAudio* chargemodule(const std::string& chemin);

  // Shared with the worker, under m_.
  mutable std::mutex m_;
  std::condition_variable travail_, fait_;
  std::deque<Commande> file_;
  int restantes_ = 0;          // commands posted and not yet carried out
  int musiquesrestantes_ = 0;  // the music ones among them
  ModeMusique modeattendu_ = ModeMusique::NonOuvert;
  std::thread travailleur_;
  bool retenu_ = false;
  bool garde_ = false;  // the worker waits for the release with a command in hand
  bool fin_ = false;    // the service is being destroyed

  // Written by the worker, read by anyone.
  std::atomic<bool> ouvert_{false};         // the full module's device
  std::atomic<bool> effetsouverts_{false};  // the light module's device
  std::atomic<bool> musiqueouverte_{false};

  // Set by the worker before ouvert_ (effetsouverts_), never changed after.
  std::atomic<const LecteurAudio*> lecteur_{nullptr};
  std::atomic<const LecteurAudio*> effets_{nullptr};

  // The worker's own.
  const std::string module_, moduleeffets_;
  bool essaye_ = false, effetsessayes_ = false;
};

// Where a program in dossierprogramme finds the audio module: in the game's
// library folder, at the same place relative to the program in the build
// folder as once installed.
std::string cheminmoduleaudio(const std::string& dossierprogramme);

}  // namespace tarvine
