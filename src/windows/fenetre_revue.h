#pragma once
// The window "Revoir la donne" as the table has it: in a module of its own
// (tarvine-revue.so), loaded at its first opening so that the programs start
// without it.

#include <cstddef>
#include <functional>
#include <string>

class QDialog;
class QPixmap;
class QWidget;

namespace tarvine {

struct Jeu;
struct Deroulement;
class Echelle;

// The picture of a card or of the back by its file name, as the table's
// cache gives it (CacheImages::image): nullptr when there is none. Asked at
// each drawing, never kept.
using ImagesCartes = std::function<const QPixmap*(const std::string& fichier)>;

class FenetreRevue {
 public:
  virtual ~FenetreRevue() = default;
  // The window itself, a child of the parent it was made with.
  virtual QDialog* dialogue() = 0;
  // Centres the window on its parent and shows it modally; the verdicts go
  // on filling in meanwhile. Returns once it is closed, after calling
  // rejouer when one of its two buttons closed it.
  virtual void ouvre() = 0;
  // Captions, the deal's words and the verdicts in the current language.
  virtual void mettextes() = 0;

  // What "Rejouer cette donne" and "Rejouer en échangeant les mains" ask
  // for: the deal, and whether the hands are swapped. Empty, both are greyed.
  std::function<void(const Deroulement&, bool echange)> rejouer;
};

struct ModuleFenetreRevue {
  int version;            // VERSION_MODULE_FENETRE_REVUE of the module's build
  std::size_t taillejeu;  // sizeof(Jeu) in the module's build
  // The window over the deal, made at the scale given; it starts judging at once.
  FenetreRevue* (*nouvelle)(Jeu& jeu, const Echelle& echelle, ImagesCartes images,
                            const Deroulement& d, QWidget* parent);
};

constexpr int VERSION_MODULE_FENETRE_REVUE = 1;
constexpr const char* SYMBOLE_MODULE_FENETRE_REVUE = "tarvine_module_fenetre_revue";
constexpr const char* FICHIER_MODULE_FENETRE_REVUE = "tarvine-revue.so";

// The module at chemin, loaded once; nullptr with the reason in erreur when
// it is missing, cannot be loaded or comes from another build.
const ModuleFenetreRevue* chargefenetrerevue(const std::string& chemin, std::string& erreur);

}  // namespace tarvine
