#pragma once
// What the writer's module (tarvine-historien.so, with Qt SQL behind it)
// gives the programs: a history writer on a thread of its own. The
// programs load it when the first deal ends (HistorienDiffere), so that they
// start without Qt SQL.

#include <cstddef>

#include "engine/bilan_donne.h"

namespace tarvine {

struct ModuleHistorien {
  int version;              // VERSION_MODULE_HISTORIEN of the module's build
  std::size_t taillebilan;  // sizeof(BilanDonne) in the module's build
  // A writer of the history file chemin (UTF-8); edition: the program's name.
  Historien* (*nouveau)(const char* chemin, const char* edition);
};

constexpr int VERSION_MODULE_HISTORIEN = 3;
constexpr const char* SYMBOLE_MODULE_HISTORIEN = "tarvine_module_historien";
constexpr const char* FICHIER_MODULE_HISTORIEN = "tarvine-historien.so";

}  // namespace tarvine
