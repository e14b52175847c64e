// The writer's module: the history writer on Qt SQL, made for the programs.
#include "history/module_historien.h"

#include "history/historique_sqlite.h"

namespace tarvine {

namespace {

Historien* nouveau(const char* chemin, const char* edition) {
  return new HistoriqueSqlite(QString::fromUtf8(chemin), QString::fromUtf8(edition));
}

const ModuleHistorien module{VERSION_MODULE_HISTORIEN, sizeof(BilanDonne), nouveau};

}  // namespace

}  // namespace tarvine

extern "C" __attribute__((visibility("default"))) const void* tarvine_module_historien() {
  return &tarvine::module;
}
