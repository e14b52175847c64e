#pragma once
// The three doors between the game core and the outside world: the user
// interface, the sound, and the random source. The Qt program, the tests and
// tarvine-sim each implement them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/carte.h"

namespace tarvine {

// Message box styles (buttons + icon), as the positioned message box knows them.
namespace style {
constexpr int OK = 0;
constexpr int OK_ANNULER = 1;
constexpr int OUI_NON = 4;
constexpr int CRITIQUE = 16;
constexpr int QUESTION = 32;
constexpr int EXCLAMATION = 48;
constexpr int INFORMATION = 64;
}  // namespace style

// Buttons a message box returns.
namespace bouton {
constexpr int OK = 1;
constexpr int ANNULER = 2;
constexpr int OUI = 6;
constexpr int NON = 7;
}  // namespace bouton

// What the new-match dialog answers when "Commencer la partie" is pressed:
// the selected option button of each group (0..2).
struct ChoixDebut {
  int parties = 0;
  int manches = 0;
};

// A card shown in the window of the computer's announced cards: which place
// (carteann index) shows which card.
struct CarteAnnoncee {
  int place = 0;
  Carte carte;
};

class Ihm {
 public:
  virtual ~Ihm() = default;

  // The positioned message box: returns 1 OK, 2 Cancel, 6 Yes, 7 No.
  virtual int boitemessage(const std::string& texte, int style, const std::string& titre) = 0;

  // Whether a picture file can be loaded. Places are the indices of
  // ModeleTable::images.
  virtual bool chargeimage(int lieu, const std::string& fichier) = 0;
  // Whether a window shows the pictures. Without one (tarvine-sim) the core
  // builds no file names for the card faces: see chargecarte.
  virtual bool montreimages() const { return true; }
  // Loads a table skin as the window's background; false when it cannot.
  virtual bool chargefond(const std::string& fichier) { return !fichier.empty(); }

  // The blocking pause before a trick is resolved: painting goes on, input is refused.
  virtual void attendre(double secondes) = 0;
  // The computer thinks: runs the work and returns when it is done. The
  // window runs it on a worker thread and keeps painting meanwhile.
  virtual void reflechir(const std::function<void()>& travail) { travail(); }
  // Redraw the table at once from the table model.
  virtual void rafraichir() {}
  virtual void bip() {}
  // End the program at once.
  virtual void quitter() {}

  // The new-match dialog, modal; nullopt when the player quit from it.
  virtual std::optional<ChoixDebut> dialoguedebut() { return ChoixDebut{}; }
  // The options dialog, modal.
  virtual void montreroptions() {}
  // The score sheet, modal; returns when the player closes it.
  virtual void montrerscores() {}
  // The window of the computer's announced cards, modal.
  virtual void montrerannonceordi(const std::string& titre, int largeur,
                                  const std::vector<CarteAnnoncee>& cartes) {
    (void)titre, (void)largeur, (void)cartes;
  }
  // The trick viewers, modal, on these picture files: the player's won cards,
  // and the computer's last trick.
  virtual void montrermesplis(const std::vector<std::string>& fichiers) { (void)fichiers; }
  virtual void montrersonpli(const std::vector<std::string>& fichiers) { (void)fichiers; }
};

enum class ModeMusique { NonOuvert, Arrete, Joue };

class Son {
 public:
  virtual ~Son() = default;
  // Plays a sound effect without waiting; a new one cuts the one playing.
  virtual void jouerson(const std::string& fichier) = 0;
  virtual void lancemusique(const std::string& fichier) { (void)fichier; }
  virtual void arretemusique() {}
  virtual ModeMusique modemusique() const { return ModeMusique::NonOuvert; }
};

class Hasard {
 public:
  virtual ~Hasard() = default;
  // A uniform number in [0, 1).
  virtual double tirage() = 0;
  // Shuffles n rows by exchanging two rows, `echanges` times. Each row is
  // drawn afresh as floor(r * n), capped at n - 1, from a fresh uniform r,
  // the first row before the second; a row may be drawn twice.
  virtual void melange(uint8_t* lignes, int n, int echanges) {
    auto tire = [this, n] {
      const int v = static_cast<int>(tirage() * n);
      return v < n - 1 ? v : n - 1;
    };
    for (int k = 0; k < echanges; ++k) {
      const int a = tire();
      const int b = tire();
      const uint8_t t = lignes[a];
      lignes[a] = lignes[b];
      lignes[b] = t;
    }
  }
  // Reseeds from the clock (seconds since midnight).
  virtual void reseme() = 0;
};

}  // namespace tarvine
