#include "sound/son_sdl.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "sound/lecteur_audio.h"

#ifndef TARVINE_AUDIO_RELATIF
#define TARVINE_AUDIO_RELATIF "."
#endif

namespace tarvine {

namespace {

// The working directory at the time of the call, followed by the name.
std::string chemin(const std::string& fichier) {
  std::error_code ec;
  const std::filesystem::path dossier = std::filesystem::current_path(ec);
  return ec ? fichier : (dossier / fichier).string();
}

}  // namespace

std::string cheminmoduleaudio(const std::string& dossierprogramme) {
  return (std::filesystem::path(dossierprogramme) / TARVINE_AUDIO_RELATIF / FICHIER_MODULE_AUDIO)
      .lexically_normal()
      .string();
}

SonSdl::SonSdl(std::string module)
    : module_(std::move(module)),
      moduleeffets_(
          module_.empty()
              ? std::string()
              : (std::filesystem::path(module_).parent_path() / FICHIER_MODULE_EFFETS).string()) {}

SonSdl::~SonSdl() {
  {
    std::lock_guard verrou(m_);
    if (!travailleur_.joinable()) return;
    fin_ = true;
    // What has not started yet is of no use any more.
    restantes_ -= static_cast<int>(file_.size());
    file_.clear();
    file_.push_back({Ordre::Fin, {}});
    ++restantes_;
  }
  travail_.notify_all();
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
  return lecteur_.load()->musiquefinie() ? ModeMusique::Arrete : ModeMusique::Joue;
}

bool SonSdl::effetencours() const {
  if (ouvert_.load()) return lecteur_.load()->effetencours();
  if (effetsouverts_.load()) return effets_.load()->effetencours();
  return false;
}

void SonSdl::retiens() {
  std::lock_guard verrou(m_);
  retenu_ = true;
}

void SonSdl::relache() {
  {
    std::lock_guard verrou(m_);
    retenu_ = false;
  }
  travail_.notify_all();
  fait_.notify_all();
}

void SonSdl::attendscommandes() {
  std::unique_lock verrou(m_);
  fait_.wait(verrou, [this] { return restantes_ == 0; });
}

void SonSdl::attendsretenu() {
  std::unique_lock verrou(m_);
  fait_.wait(verrou, [this] { return garde_ || !retenu_; });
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
      if (const LecteurAudio* l = lecteur_.load()) l->finfil();
      if (const LecteurAudio* l = effets_.load()) l->finfil();
      return;
    }
  }
}

void SonSdl::execute(const Commande& c) {
  switch (c.ordre) {
    case Ordre::Effet:
      if (const LecteurAudio* l = pourleseffets()) l->joueeffet(c.chemin.c_str());
      break;
    case Ordre::Musique:
      musiqueouverte_.store(false);
      if (ouvre()) musiqueouverte_.store(lecteur_.load()->ouvremusique(c.chemin.c_str()));
      break;
    case Ordre::Arret:
      musiqueouverte_.store(false);
      if (ouvert_.load()) lecteur_.load()->fermemusique();
      break;
    case Ordre::Fin:
      musiqueouverte_.store(false);
      if (ouvert_.load()) lecteur_.load()->ferme();
      ouvert_.store(false);
      if (effetsouverts_.load()) effets_.load()->ferme();
      effetsouverts_.store(false);
      break;
  }
}

// Waits while the service is held; false when it is being destroyed instead.
bool SonSdl::attendsrelache() {
  std::unique_lock verrou(m_);
  garde_ = retenu_ && !fin_;
  if (garde_) fait_.notify_all();
  travail_.wait(verrou, [this] { return !retenu_ || fin_; });
  garde_ = false;
  return !fin_;
}

// The player of the effects: the full module once it is open, else the
// light one (loaded and opened at the first effect), else the full one.
const LecteurAudio* SonSdl::pourleseffets() {
  if (ouvert_.load()) return lecteur_.load();
  if (!effetsessayes_) {
    if (!attendsrelache()) return nullptr;
    effetsessayes_ = true;
    if (const LecteurAudio* l = chargemodule(moduleeffets_)) {
      effets_.store(l);
      if (l->ouvre()) effetsouverts_.store(true);
    }
  }
  if (effetsouverts_.load()) return effets_.load();
  return ouvre() ? lecteur_.load() : nullptr;
}

// Loads the full module and opens the audio device once, after closing the
// light module's; a failure is final and silent.
bool SonSdl::ouvre() {
  if (essaye_) return ouvert_.load();
  if (!attendsrelache()) return false;
  essaye_ = true;
  if (effetsouverts_.load()) {
    effets_.load()->ferme();
    effetsouverts_.store(false);
  }
  const LecteurAudio* l = chargemodule(module_);
  if (!l) return false;
  lecteur_.store(l);
  if (!l->ouvre()) return false;
  ouvert_.store(true);
  return true;
}

// A module's players, or nullptr when the module is missing, is not one of
// ours or comes from another build. A loaded module stays for the life of
// the process: the audio library keeps threads and exit handlers of its own.
const LecteurAudio* SonSdl::chargemodule(const std::string& chemin) {
  if (chemin.empty()) return nullptr;
  void* module = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  using Fonction = const LecteurAudio* (*)();
  auto* f = reinterpret_cast<Fonction>(dlsym(module, SYMBOLE_LECTEUR_AUDIO));
  const LecteurAudio* l = f ? f() : nullptr;
  if (!l || l->version != VERSION_LECTEUR_AUDIO) {
    dlclose(module);
    return nullptr;
  }
  return l;
}

}  // namespace tarvine
