#pragma once
// Test doubles of the game's doors: an Ihm that records every box and answers
// from a queue, a Son that records, and a scripted Hasard.

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/jeu.h"

namespace tarvine::test {

struct Boite {
  std::string texte;
  int style;
  std::string titre;
};

class FauxIhm : public Ihm {
 public:
  int boitemessage(const std::string& texte, int style, const std::string& titre) override;
  bool chargeimage(int lieu, const std::string& fichier) override;
  bool chargefond(const std::string& fichier) override;
  void attendre(double secondes) override { pauses.push_back(secondes); }
  void rafraichir() override { ++rafraichissements; }
  void bip() override { ++bips; }
  void quitter() override { quitte = true; }
  std::optional<ChoixDebut> dialoguedebut() override;
  void montreroptions() override { ++options; }
  void montrerscores() override { ++scores; }
  void montrerannonceordi(const std::string& titre, int largeur,
                          const std::vector<CarteAnnoncee>& cartes) override;
  void montrermesplis(const std::vector<std::string>& f) override { mesplis.push_back(f); }
  void montrersonpli(const std::vector<std::string>& f) override { sonplis.push_back(f); }

  std::vector<Boite> boites;
  std::deque<int> reponses;         // answers to the boxes; empty: the first button
  std::set<std::string> manquants;  // files that cannot be loaded
  std::vector<double> pauses;
  std::deque<std::optional<ChoixDebut>> choixdebut;  // empty: the first options
  int dialogues = 0, options = 0, scores = 0, bips = 0, rafraichissements = 0;
  bool quitte = false;
  struct AnnonceOrdi {
    std::string titre;
    int largeur;
    std::vector<CarteAnnoncee> cartes;
  };
  std::vector<AnnonceOrdi> annoncesordi;
  // What each opening of a trick viewer was asked to show.
  std::vector<std::vector<std::string>> mesplis, sonplis;
};

class FauxSon : public Son {
 public:
  void jouerson(const std::string& fichier) override { sons.push_back(fichier); }
  void lancemusique(const std::string& fichier) override { musiques.push_back(fichier); }
  void arretemusique() override { ++arrets; }
  std::vector<std::string> sons, musiques;
  int arrets = 0;
};

// Gives the queued numbers first, then a fixed sequence.
class HasardScripte : public Hasard {
 public:
  double tirage() override;
  void reseme() override { ++resemes; }
  std::deque<double> suite;
  int resemes = 0;
  uint64_t etat = 12345;
};

// A game with fakes, ready for a test.
struct Table {
  FauxIhm ihm;
  FauxSon son;
  HasardScripte hasard;
  Jeu jeu{ihm, son, hasard};
  // No configuration file: the settings stay as the test sets them. Tests of
  // the file name one in a temporary directory.
  Table() { jeu.fichiericf.clear(); }
};

// Builds a pack whose rows are the given cards in order (the rest of the
// pack follows in identity order), for a deal arranged by hand.
void paquetarrange(Jeu& jeu, const std::vector<std::string>& premieres);

// Queues the 20 000 draws of a shuffle so that the pack's first rows are the
// given cards (the rest in identity order): nouvelledonne then deals them.
void arrangemelange(HasardScripte& hasard, const std::vector<std::string>& premieres);

Carte C(const std::string& nom);

}  // namespace tarvine::test
