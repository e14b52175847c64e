/*
 * Builds a module's path relative to the program's folder, then opens the library there and calls
 * its exported function for a table.
 */
#include "modules/module.h"

#include <dlfcn.h>

#include <filesystem>

#ifndef TARVINE_MODULES_RELATIF
#define TARVINE_MODULES_RELATIF "."
#endif

namespace tarvine {

std::string cheminmodule(const std::string& dossierprogramme, const std::string& fichier) {
  return (std::filesystem::path(dossierprogramme) / TARVINE_MODULES_RELATIF / fichier)
      .lexically_normal()
      .string();
}

const void* chargemodule(const std::string& chemin, const char* symbole, std::string& erreur) {
  erreur.clear();
  if (chemin.empty()) {
    erreur = "no module";
    return nullptr;
  }
  // RTLD_NOW makes an unresolved function fail here, with a message, rather than later in play.
  void* module = dlopen(chemin.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* e = dlerror();
    erreur = e ? e : chemin;
    return nullptr;
  }
  using Fonction = const void* (*)();
  auto* f = reinterpret_cast<Fonction>(dlsym(module, symbole));
  const void* table = f ? f() : nullptr;
  // A missing symbol and a null table are refused alike, and only then is the library closed.
  if (!table) {
    erreur = chemin + ": not a module of this game";
    dlclose(module);
  }
  return table;
}

}  // namespace tarvine
