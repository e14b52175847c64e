#pragma once
// A deal kept whole, so that it can be played again and reviewed: the pack,
// the first lead, the options that shaped it and every event in order (each
// card given, played or refused, each exchange, announcement and trick).
// Kept as text, one event a line; reading it back checks it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/carte.h"
#include "engine/etat_match.h"

namespace tarvine {

// The version of the text this program writes; a newer one is not read.
constexpr int VERSION_DEROULEMENT = 1;

struct OptionsDeroulement {
  int16_t niveau = 3;
  int16_t triauto = 0;
  int16_t optionausept = 0;
  int16_t attentesept = 10;
  int16_t optcinquante = 0;
  int16_t langue = 0;
  bool rejeu = false;  // the deal was itself a deal played again
  bool operator==(const OptionsDeroulement&) const = default;
};

struct Evenement {
  enum Sorte : char {
    Pioche = 'p',   // camp, carte, slot, n: the row given (32 the turned-up card)
    Joue = 'j',     // camp, carte, slot, n: the trick (1..16)
    Refuse = 'r',   // camp, carte, slot
    Echange = 'e',  // camp, carte: the seven, autre: the turned-up card taken
    Annonce = 'a',  // camp, type, points, cartes
    Pli = 'l',      // n: the trick, camp: its winner
  };
  Sorte sorte = Pioche;
  int camp = 0;
  Carte carte, autre;
  int slot = 0;
  int n = 0;
  std::string type;
  int points = 0;
  std::vector<Carte> cartes;
  bool operator==(const Evenement&) const = default;
};

struct Deroulement {
  std::array<Carte, 32> paquet{};  // rows 0..31 after the shuffle
  int premier = 0;                 // the side leading the first trick
  OptionsDeroulement options;
  std::vector<Evenement> evenements;
  bool fini = false;  // the deal's end was recorded
  int pointsjoueur = 0, pointsordi = 0;
};

// Why a recorded deal cannot be played again.
enum class Refus {
  Aucun,
  Absent,       // kept before deals were kept whole
  Recent,       // written by a newer version of the game
  Illisible,    // not the text of a deal
  Tronque,      // cut short
  CarteDouble,  // the pack holds a card twice
  Incoherent,   // does not replay as recorded (a card that is not there, a refused play...)
  Interrompu,   // the replay was stopped before its end
};

struct Verdict {
  Refus refus = Refus::Aucun;
  int pli = 0;  // the trick where the replay went wrong (Incoherent), else 0
  explicit operator bool() const { return refus == Refus::Aucun; }
};

// A refusal already made since the last event that was not one: the same
// card from the same slot refused again changes nothing in the deal (the
// card was shown by the first), so it is not kept. A player who tries a
// refused card hundreds of times leaves one line, and a record written
// before with every try is read back as short.
bool refusrepete(const std::vector<Evenement>& avant, const Evenement& e);

// The text of one event line and of the whole deal.
std::string texteevenement(const Evenement& e);
std::string textederoulement(const Deroulement& d);

// Reads the text; checks its form and its pack, not its play (rejeu.h does).
Verdict lisderoulement(const std::string& texte, Deroulement& d);

// Identities 0..31 of the pack, for Jeu::paquetsuivant.
std::array<int8_t, 32> identitespaquet(const Deroulement& d);

// The deal to deal again: its pack, its first lead and its level. With
// echange the two hands dealt and the first lead are swapped, the stock and
// the turned-up card stay: as the side leading gets the even rows, the same
// pack with the other side leading deals each side the other's hand.
DonneRejouee donnerejouee(const Deroulement& d, bool echange);

}  // namespace tarvine
