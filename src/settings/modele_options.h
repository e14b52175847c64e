#pragma once
// The options dialog F_Niveaux as plain data: its level choice, boxes, sliders
// and lists. The Qt dialog shows this model and calls the reactions of
// settings/options.h. Three of its boxes, triauto, animcartes and optcinquante,
// are read by the game all the time and live with the settings (Reglages).

#include <cstdint>
#include <string>

namespace tarvine {

// The "au sept" slider tpssept: 10 to 30 seconds, 30 meaning no limit.
constexpr int16_t TPSSEPT_MIN = 10, TPSSEPT_MAX = 30, TPSSEPT_PAS = 5, TPSSEPT_GRANDPAS = 10,
                  TPSSEPT_GRADUATION = 10;
// The trick waiting slider Tempsattente: 1 to 6 seconds.
constexpr int16_t TEMPSATTENTE_MIN = 1, TEMPSATTENTE_MAX = 6, TEMPSATTENTE_PAS = 1,
                  TEMPSATTENTE_GRANDPAS = 5, TEMPSATTENTE_GRADUATION = 1;

constexpr int NBMUSIQUES = 5, NBHABILLAGES = 6, NBFONDSCARTE = 4;

struct ModeleOptions {
  int niveauchoisi = 1;  // Option1: 0 "Débutant", 1 "Amateur" (the default, until the file is
                         // read), 2 "Confirmé", 3 "Expert"

  // On/off boxes: 0 or 1.
  int16_t auseptoption = 0;
  int16_t bdroit = 0;
  int16_t doubleclique = 0;

  int16_t tpssept = TPSSEPT_MIN;
  bool tpsseptactif = false;  // enabled exactly when auseptoption is on
  std::string result;         // the value of tpssept in words
  bool resultvisible = false;

  int16_t tempsattente = TEMPSATTENTE_MIN;

  // Selected positions of the lists, -1 for none.
  int listemusique = -1;
  int listefondjeu = -1;
  int listefondcarte = -1;

  // The skin position the file held when the dialog last read it.
  int listefondjeufichier = -1;
};

}  // namespace tarvine
