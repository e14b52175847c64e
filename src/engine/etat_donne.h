#pragma once
// The state of one deal.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/carte.h"
#include "engine/dimensions.h"

namespace tarvine {

// A slot of the computer's hand: the card and the computer player's working columns.
struct CarteOrdi : Carte {
  int16_t valeurcarte = 0;
  int16_t potentielcarte = 0;
  const char* raisoncarte = "";
};

// A row of the pack.
struct LignePaquet {
  int16_t identite = 0;
  int16_t rang = 0;
  char couleur = VIDE;
};

struct EtatDonne {
  std::array<LignePaquet, 32> paquet{};
  uint32_t vues = 0;  // the cards seen, one bit per identity (identitecarte)
  std::array<Carte, 5> mainjoueur{};
  std::array<CarteOrdi, 5> mainordi{};
  Carte talon;

  int16_t indexpioche = 0;
  int16_t ordicommence = 0;  // -1 the computer leads the current trick
  int16_t departordi = 0;    // -1 the computer led the first trick of the latest deal
  int16_t donneencours = 0;
  int16_t tourjoueur = 0;
  bool ordiajoue = false;

  Carte plijoueur, pliordi;
  int16_t posjoueur = 0, posordi = 0;
  int16_t nbplis = 0;
  int16_t pointsjoueur = 0, pointsordi = 0;
  std::array<Carte, 32> plisjoueur{}, plisordi{};
  int16_t nbcartesjoueur = 0, nbcartesordi = 0;
  int16_t gagnantpli = 0;              // 0 none, 1 the player collects, 2 the computer does
  double hauteurpli = HAUT_REPOS_PLI;  // twips

  // When set, the next deal is dealt from these identities (rows 0..31)
  // instead of a shuffled pack: a deal played again. Used once.
  std::optional<std::array<int8_t, 32>> paquetsuivant;
  bool rejouee = false;  // the deal being played was dealt so

  char atout() const { return talon.couleur; }
};

}  // namespace tarvine
