// The history's modules as a program finds them beside itself, in the build
// folder or once installed (DOSSIER: the programs' folder):
//   aide_modules fenetre DOSSIER
//       opens the history window from its module, as the table does;
//   aide_modules quitte DOSSIER FICHIER [remise|finie] [ATTENTE_MS]
//       plays out one deal's end into the writer from its module and quits
//       at once as the programs do (std::_Exit, no destructor), the deal
//       handed over when its result is known (remise) or only finished
//       (finie). Prints the boxes the player was shown.
// Exit status 0 when it went as it should, 1 otherwise, 2 on bad arguments.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/journal_bilan.h"
#include "engine/partie.h"
#include "history/historien_differe.h"
#include "history/module_historien.h"
#include "locale/langue.h"
#include "modules/module.h"
#include "support/faux.h"
#include "ui/echelle.h"
#include "windows/fenetre_historique.h"

using namespace tarvine;

namespace {

int fenetre(const std::string& dossier) {
  test::Table t;
  chargelangue(t.jeu, 0);
  const std::string chemin = cheminmodule(dossier, FICHIER_MODULE_FENETRE_HISTORIQUE);
  std::string erreur;
  const ModuleFenetreHistorique* m = chargefenetrehistorique(chemin, erreur);
  if (!m) {
    std::cerr << "no module: " << erreur << '\n';
    return 1;
  }
  FenetreHistorique* f =
      m->nouvelle(t.jeu, Echelle(96), QStringLiteral("historique.sqlite"), nullptr);
  QDialog* d = f->dialogue();
  bool vue = false;
  QTimer::singleShot(0, d, [&] {
    const auto* dernieres = d->findChild<QTableWidget*>("dernieres");
    const auto* message = d->findChild<QLabel*>("message");
    vue = d->isVisible() && d->objectName() == "F_Historique" && d->windowTitle() == "Historique" &&
          dernieres && dernieres->columnCount() == 10 && message && !message->text().isEmpty();
    d->close();
  });
  f->ouvre();
  delete d;
  if (!vue) std::cerr << "the window did not show as it should\n";
  return vue ? 0 : 1;
}

int quitte(const std::string& dossier, const std::string& fichier, bool remise, int attente) {
  test::Table t;
  chargelangue(t.jeu, 1);
  HistorienDiffere historien(cheminmodule(dossier, FICHIER_MODULE_HISTORIEN), fichier, "etarvine");
  JournalBilan bilan(t.jeu, historien);
  t.jeu.niveau = 3;
  t.jeu.pointsjoueur = 71;
  t.jeu.pointsordi = 49;
  t.jeu.nbplis = 16;
  bilan.donne();
  bilan.fin();
  if (remise) bilan.resultatconnu(GAGNE, PARTIE);
  const bool fait = bilan.termine(std::chrono::milliseconds(attente));
  for (const auto& b : t.ihm.boites) std::cout << b.texte << '\n';
  std::cout << (historien.charge() ? "loaded" : "not loaded") << '\n';
  std::fflush(nullptr);
  std::_Exit(fait ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::string commande = argv[1];
  if (commande == "fenetre") return fenetre(argv[2]);
  if (commande == "quitte" && argc >= 4)
    return quitte(argv[2], argv[3], argc < 5 || std::string(argv[4]) != "finie",
                  argc >= 6 ? std::atoi(argv[5]) : 6000);
  return 2;
}
