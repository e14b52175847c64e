#include "settings/premier_lancement.h"

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

#include "settings/fichier_icf.h"
#include "settings/fichier_options.h"

namespace tarvine {

namespace {

constexpr std::initializer_list<std::pair<int, int16_t>> VALEURS_PREMIERES = {
    {icf::MUSIQUE, 1}, {icf::FONDJEU, 1}, {icf::FONDCARTE, 1}, {icf::ATTENTEAUSEPT, 10}};

struct EnAvance {
  std::string fichier;
  std::future<bool> ecrit;
};
std::mutex verrouavance;
std::optional<EnAvance> avance;

// Whether the file was written ahead for this name (waiting for it if need
// be); the writing is then given up either way.
bool ecritenavance(const std::string& fichier) {
  std::optional<EnAvance> a;
  {
    const std::lock_guard verrou(verrouavance);
    a = std::exchange(avance, std::nullopt);
  }
  return a && a->ecrit.get() && a->fichier == fichier;
}

}  // namespace

void premierlancementenavance(const std::string& fichier) {
  // On every start after the first the file is there: no thread (nor the
  // memory of its own it keeps) for a write that would not be done.
  std::error_code erreur;
  if (std::filesystem::exists(fichier, erreur)) return;
  const std::lock_guard verrou(verrouavance);
  if (avance) return;
  avance = EnAvance{fichier, std::async(std::launch::async, [fichier] {
                      return creeicfseul(fichier, VALEURS_PREMIERES);
                    })};
}

void premierlancement(Jeu& jeu) {
  if (jeu.fichiericf.empty()) return;
  if (ecritenavance(jeu.fichiericf)) {
    apresicfcree(jeu);
    return;
  }
  std::error_code erreur;
  const bool existe = std::filesystem::exists(jeu.fichiericf, erreur) || erreur;
  nettoieicf(jeu);
  if (existe) return;
  // One write: a program stopped at any moment leaves no file or the whole one.
  creeicf(jeu, VALEURS_PREMIERES);
}

}  // namespace tarvine
