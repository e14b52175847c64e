#pragma once
// The two media players of the main window on SDL2_mixer: sound effects from
// wave files on one channel, and the music from a MIDI file (played through
// FluidSynth with a General MIDI soundfont) or from a wave file.
//
// Nothing here ever blocks the table: every command goes to a worker thread
// that opens the audio device on the first sound, loads the files and starts
// them. A failure anywhere (no audio device, no soundfont, a missing or
// unreadable file) plays nothing and says nothing.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/interfaces.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tarvine {

class SonSdl : public Son {
 public:
  SonSdl() = default;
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

  // Waits until every command given so far has been carried out.
  void attendscommandes();
  // Whether the audio device is open (false before the first sound, and
  // for good once opening it has failed).
  bool peripheriqueouvert() const { return ouvert_.load(); }

 private:
  enum class Ordre { Effet, Musique, Arret, Fin };
  struct Commande {
    Ordre ordre;
    std::string chemin;
  };

  void poste(Ordre ordre, const std::string& fichier);
  void boucle();
  void execute(const Commande& c);
  bool ouvre();
  void joueeffet(const std::string& chemin);
  void ouvremusique(const std::string& chemin);
  void fermemusique();
  void ferme();

  // Shared with the worker, under m_.
  mutable std::mutex m_;
  std::condition_variable travail_, fait_;
  std::deque<Commande> file_;
  int restantes_ = 0;          // commands posted and not yet carried out
  int musiquesrestantes_ = 0;  // the music ones among them
  ModeMusique modeattendu_ = ModeMusique::NonOuvert;
  std::thread travailleur_;

  // Written by the worker, read by anyone.
  std::atomic<bool> ouvert_{false};
  std::atomic<bool> musiqueouverte_{false};

  // The worker's own.
  bool essaye_ = false;
  Mix_Chunk* effet_ = nullptr;
  _Mix_Music* musique_ = nullptr;
};

}  // namespace tarvine
