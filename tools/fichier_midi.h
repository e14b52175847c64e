#pragma once
// Writing Standard MIDI Files, format 1: one track per part, a conductor track first.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace tarvine::assets {

// Ticks per quarter note.
constexpr int DIVISION = 480;

class Piste {
 public:
  explicit Piste(const std::string& nom);

  void note(uint32_t tick, uint32_t duree, int canal, int hauteur, int velocite);
  void programme(uint32_t tick, int canal, int instrument);
  void controle(uint32_t tick, int canal, int numero, int valeur);
  void tempo(uint32_t tick, double noiresparminute);
  void mesure(uint32_t tick, int numerateur, int denominateur);

  // Events in time order, note ends before note starts at the same tick; then End of Track.
  std::vector<uint8_t> octets() const;

 private:
  struct Evenement {
    uint32_t tick;
    int ordre;  // 0 note off, 1 control and meta, 2 note on
    std::vector<uint8_t> octets;
  };
  std::vector<Evenement> evenements_;
};

bool ecriremidi(const QString& fichier, const std::vector<Piste>& pistes);

}  // namespace tarvine::assets
