#pragma once
// The history window as the table has it: in a module of its own
// (tarvine-historique.so, with Qt Charts and Qt SQL behind it), loaded at its
// first opening so that the programs start without those libraries.

#include <cstddef>
#include <functional>
#include <string>

class QDialog;
class QString;
class QWidget;

namespace tarvine {

struct Jeu;
struct Deroulement;
class Echelle;

class FenetreHistorique {
 public:
  virtual ~FenetreHistorique() = default;
  // The window itself, a child of the parent it was made with.
  virtual QDialog* dialogue() = 0;
  // Reads the history, centres the window on its parent and shows it modally.
  virtual void ouvre() = 0;
  // Captions, titles, charts and table in the current language.
  virtual void mettextes() = 0;

  // What "Revoir la donne" does with the deal of the selected row, once its
  // record is read and found to replay. Empty, the button is greyed.
  std::function<void(const Deroulement&)> ouvrerevue;
};

struct ModuleFenetreHistorique {
  int version;            // VERSION_MODULE_FENETRE_HISTORIQUE of the module's build
  std::size_t taillejeu;  // sizeof(Jeu) in the module's build
  // The window over the history file chemin, made at the scale given.
  FenetreHistorique* (*nouvelle)(Jeu& jeu, const Echelle& echelle, const QString& chemin,
                                 QWidget* parent);
};

constexpr int VERSION_MODULE_FENETRE_HISTORIQUE = 2;
constexpr const char* SYMBOLE_MODULE_FENETRE_HISTORIQUE = "tarvine_module_fenetre_historique";
constexpr const char* FICHIER_MODULE_FENETRE_HISTORIQUE = "tarvine-historique.so";

// The module at chemin, loaded once; nullptr with the reason in erreur when
// it is missing, cannot be loaded or comes from another build.
const ModuleFenetreHistorique* chargefenetrehistorique(const std::string& chemin,
                                                       std::string& erreur);

}  // namespace tarvine
