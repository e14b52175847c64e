#include "sound/son_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "sound/banque_sons.h"
#include "sound/lecture_midi.h"

namespace tarvine {

namespace {

// Effects play on this channel only, so that a new one cuts the one playing.
constexpr int CANAL_EFFETS = 0;

// Set by SDL_mixer when the music stops: at the end of the piece (on the
// audio thread) or when it is halted (on the worker, which clears it before
// the next piece starts). The mixer is one per process, so is this.
std::atomic<bool> musiquefinie{false};

void SDLCALL finmusique() { musiquefinie.store(true); }

// The working directory at the time of the call, followed by the name.
std::string chemin(const std::string& fichier) {
  std::error_code ec;
  const std::filesystem::path dossier = std::filesystem::current_path(ec);
  return ec ? fichier : (dossier / fichier).string();
}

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

// An effect is a wave file. The mixer would decode many more kinds, a
// broken MIDI file among them, into something that plays.
Mix_Chunk* chargeeffet(const std::string& chemin) {
  const std::string d = debut(chemin, 12);
  if (d.size() < 12 || d.substr(0, 4) != "RIFF" || d.substr(8, 4) != "WAVE") return nullptr;
  return Mix_LoadWAV(chemin.c_str());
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

}  // namespace

SonSdl::~SonSdl() {
  {
    std::lock_guard verrou(m_);
    if (!travailleur_.joinable()) return;
    // What has not started yet is of no use any more.
    restantes_ -= static_cast<int>(file_.size());
    file_.clear();
    file_.push_back({Ordre::Fin, {}});
    ++restantes_;
  }
  travail_.notify_one();
  travailleur_.join();
}

void SonSdl::jouerson(const std::string& fichier) { poste(Ordre::Effet, chemin(fichier)); }

void SonSdl::lancemusique(const std::string& fichier) { poste(Ordre::Musique, chemin(fichier)); }

void SonSdl::arretemusique() { poste(Ordre::Arret, {}); }

ModeMusique SonSdl::modemusique() const {
  {
    std::lock_guard verrou(m_);
    if (musiquesrestantes_ > 0) return modeattendu_;
  }
  if (!musiqueouverte_.load()) return ModeMusique::NonOuvert;
  return musiquefinie.load() ? ModeMusique::Arrete : ModeMusique::Joue;
}

void SonSdl::attendscommandes() {
  std::unique_lock verrou(m_);
  fait_.wait(verrou, [this] { return restantes_ == 0; });
}

void SonSdl::poste(Ordre ordre, const std::string& chemin) {
  {
    std::lock_guard verrou(m_);
    // The worker starts with the first sound, never before.
    if (!travailleur_.joinable()) travailleur_ = std::thread([this] { boucle(); });
    file_.push_back({ordre, chemin});
    ++restantes_;
    if (ordre != Ordre::Effet) {
      ++musiquesrestantes_;
      modeattendu_ = ordre == Ordre::Musique ? ModeMusique::Joue : ModeMusique::NonOuvert;
    }
  }
  travail_.notify_one();
}

void SonSdl::boucle() {
  for (;;) {
    Commande c;
    {
      std::unique_lock verrou(m_);
      travail_.wait(verrou, [this] { return !file_.empty(); });
      c = std::move(file_.front());
      file_.pop_front();
    }
    execute(c);
    {
      std::lock_guard verrou(m_);
      --restantes_;
      if (c.ordre == Ordre::Musique || c.ordre == Ordre::Arret) --musiquesrestantes_;
      if (restantes_ == 0) fait_.notify_all();
    }
    if (c.ordre == Ordre::Fin) {
      SDL_TLSCleanup();  // SDL's per-thread error text
      return;
    }
  }
}

void SonSdl::execute(const Commande& c) {
  switch (c.ordre) {
    case Ordre::Effet:
      if (ouvre()) joueeffet(c.chemin);
      break;
    case Ordre::Musique:
      fermemusique();
      if (ouvre()) ouvremusique(c.chemin);
      break;
    case Ordre::Arret:
      fermemusique();
      break;
    case Ordre::Fin:
      ferme();
      break;
  }
}

// Opens the audio device once; a failure is final and silent.
bool SonSdl::ouvre() {
  if (essaye_) return ouvert_.load();
  essaye_ = true;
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
  ouvert_.store(true);
  return true;
}

void SonSdl::joueeffet(const std::string& chemin) {
  Mix_HaltChannel(CANAL_EFFETS);
  Mix_FreeChunk(effet_);
  effet_ = chargeeffet(chemin);
  if (effet_ && Mix_PlayChannel(CANAL_EFFETS, effet_, 0) < 0) {
    Mix_FreeChunk(effet_);
    effet_ = nullptr;
  }
}

void SonSdl::ouvremusique(const std::string& chemin) {
  musique_ = chargemusique(chemin);
  if (!musique_) return;
  musiquefinie.store(false);
  // Once through: Timer1 starts it again.
  if (Mix_PlayMusic(musique_, 1) != 0) {
    Mix_FreeMusic(musique_);
    musique_ = nullptr;
    return;
  }
  musiqueouverte_.store(true);
}

void SonSdl::fermemusique() {
  musiqueouverte_.store(false);
  if (!musique_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(musique_);
  musique_ = nullptr;
}

void SonSdl::ferme() {
  if (!ouvert_.load()) return;
  fermemusique();
  Mix_HaltChannel(-1);
  Mix_FreeChunk(effet_);
  effet_ = nullptr;
  Mix_HookMusicFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ouvert_.store(false);
}

}  // namespace tarvine
