#include "musiques.h"

#include <algorithm>
#include <stdexcept>

#include "fichier_midi.h"
#include "partition.h"

namespace tarvine::assets {

namespace {

constexpr uint32_t SEIZIEME = DIVISION / 4;

// General MIDI programs, counted from 0.
enum Instrument {
  PIANO = 0,
  CLAVECIN = 6,
  GLOCKENSPIEL = 9,
  BOITEAMUSIQUE = 10,
  VIBRAPHONE = 11,
  ACCORDEON = 21,
  GUITARE = 24,
  CONTREBASSE = 32,
  VIOLON = 40,
  VIOLONCELLE = 42,
  PIZZICATO = 45,
  HARPE = 46,
  CORDES = 48,
  TROMPETTE = 56,
  COR = 60,
  HAUTBOIS = 68,
  BASSON = 70,
  CLARINETTE = 71,
  PICCOLO = 72,
  FLUTE = 73,
  FLUTEABEC = 74,
};

constexpr int TAMBOURIN = 54;  // percussion key on channel 10

enum class Jeu {
  Plaque,  // the chord on every beat
  Pompe,   // bass on the strong beats, the chord on the off-beats
  Arpege,  // the chord broken in eighths
  Tenue,   // the chord held
};

// One time through the tune: who plays what.
struct Couplet {
  int melodie;
  int octave;  // added to the tune, in semitones
  int contre;  // a second voice under the tune, -1 for none
  int accords;
  Jeu jeu;
  int basse;
  bool tambourin;
};

struct Air {
  std::vector<Note> melodie;
  std::vector<Accord> accords;
  int mesure;  // sixteenths per bar
  int levee;   // sixteenths before the first bar line
  double tempo;
};

enum Canal { CHANT = 0, CONTRE = 1, ACCOMP = 2, BASSE = 3, PERCU = 9 };

// The five parts of a piece, each on its own track and channel.
struct Orchestre {
  Piste chef{"Tempo"}, chant{"Melodie"}, contre{"Contrechant"}, accomp{"Accompagnement"},
      basse{"Basse"}, percu{"Percussions"};

  explicit Orchestre(const Air& air, int numerateur, int denominateur) {
    chef.tempo(0, air.tempo);
    chef.mesure(0, numerateur, denominateur);
    // Volume, place in the stereo field and a little room for each channel.
    const struct {
      Piste* piste;
      int canal, volume, place;
    } reglages[] = {{&chant, CHANT, 110, 64},
                    {&contre, CONTRE, 80, 40},
                    {&accomp, ACCOMP, 78, 88},
                    {&basse, BASSE, 100, 60},
                    {&percu, PERCU, 60, 70}};
    for (const auto& r : reglages) {
      r.piste->controle(0, r.canal, 7, r.volume);
      r.piste->controle(0, r.canal, 10, r.place);
      r.piste->controle(0, r.canal, 91, 50);
    }
  }

  std::vector<Piste> pistes() const { return {chef, chant, contre, accomp, basse, percu}; }
};

// Chord tones voiced between G3 and F#4, lowest first.
std::vector<int> voicing(const Accord& a) {
  std::vector<int> v;
  for (int i : a.intervalles) {
    int h = 55 + ((a.fondamentale + i - 55) % 12 + 12) % 12;
    v.push_back(h);
  }
  std::sort(v.begin(), v.end());
  return v;
}

int basse(const Accord& a, int intervalle) {
  return 40 + ((a.fondamentale + intervalle - 40) % 12 + 12) % 12;
}

const Accord& accordA(const std::vector<Accord>& accords, int t) {
  for (const Accord& a : accords) {
    if (t < a.duree) return a;
    t -= a.duree;
  }
  return accords.back();
}

// Plays the tune once from `debut` (in sixteenths from the start of the piece).
void joue(Orchestre& o, const Air& air, const Couplet& c, uint32_t debut, bool dernier) {
  const uint32_t t0 = debut * SEIZIEME;
  o.chant.programme(t0, CHANT, c.melodie);
  if (c.contre >= 0) o.contre.programme(t0, CONTRE, c.contre);
  o.accomp.programme(t0, ACCOMP, c.accords);
  o.basse.programme(t0, BASSE, c.basse);
  auto positiondansmesure = [&](int t) {
    return ((t - air.levee) % air.mesure + air.mesure) % air.mesure;
  };

  int t = 0;
  for (const Note& n : air.melodie) {
    if (n.hauteur >= 0) {
      const int accent = positiondansmesure(t) == 0 ? 12 : positiondansmesure(t) % 4 == 0 ? 4 : 0;
      const uint32_t duree = n.duree * SEIZIEME - SEIZIEME / 4;
      o.chant.note(t0 + t * SEIZIEME, duree, CHANT, n.hauteur + c.octave, 84 + accent);
      if (c.contre >= 0) {
        // The highest chord tone at least a third below the tune.
        const Accord& a = accordA(air.accords, t);
        int meilleure = -1;
        for (int h = n.hauteur - 3; h >= n.hauteur - 9; --h)
          for (int i : a.intervalles)
            if ((h - a.fondamentale - i) % 12 == 0 && meilleure < 0) meilleure = h;
        if (meilleure >= 0) o.contre.note(t0 + t * SEIZIEME, duree, CONTRE, meilleure, 70 + accent);
      }
    }
    t += n.duree;
  }

  t = 0;
  int alterne = 0;
  for (const Accord& a : air.accords) {
    const std::vector<int> v = voicing(a);
    for (int s = t; s < t + a.duree; ++s) {
      const int pos = positiondansmesure(s);
      const uint32_t ici = t0 + s * SEIZIEME;
      const bool fort = pos % 8 == 0;  // first and third beats of 4/4, each bar of 2/4
      if (pos % 4 == 0 && (fort || c.jeu == Jeu::Plaque || c.jeu == Jeu::Pompe)) {
        if (fort || s == t) {
          const int h = basse(a, alterne++ % 2 && s != t ? 7 : 0);
          const uint32_t duree = c.jeu == Jeu::Tenue || c.jeu == Jeu::Arpege ? 7 : 3;
          o.basse.note(ici, duree * SEIZIEME, BASSE, h, pos == 0 ? 96 : 84);
        }
      }
      switch (c.jeu) {
        case Jeu::Plaque:
          if (pos % 4 == 0)
            for (int h : v) o.accomp.note(ici, 3 * SEIZIEME, ACCOMP, h, pos == 0 ? 72 : 62);
          break;
        case Jeu::Pompe:
          if (pos % 4 == 2)
            for (int h : v) o.accomp.note(ici, SEIZIEME * 3 / 2, ACCOMP, h, 64);
          break;
        case Jeu::Arpege:
          if (pos % 2 == 0) {
            static const int motif[] = {0, 1, 2, 3, 2, 1, 2, 1};
            const int k = motif[(pos / 2) % 8];
            const int h = k < static_cast<int>(v.size()) ? v[k] : v[0] + 12;
            o.accomp.note(ici, 3 * SEIZIEME, ACCOMP, h, 60 + (pos == 0 ? 10 : 0));
          }
          break;
        case Jeu::Tenue:
          if (s == t)
            for (int h : v) o.accomp.note(ici, a.duree * SEIZIEME - 10, ACCOMP, h, 58);
          break;
      }
      if (c.tambourin && pos % 4 == 2) o.percu.note(ici, SEIZIEME, PERCU, TAMBOURIN, 48);
    }
    t += a.duree;
  }

  if (dernier) {
    // A held final chord, slowing down into it.
    const uint32_t fin = t0 + t * SEIZIEME;
    o.chef.tempo(fin - air.mesure * SEIZIEME, air.tempo * 0.85);
    const Accord& a = air.accords.back();
    for (int h : voicing(a)) o.accomp.note(fin, air.mesure * 2 * SEIZIEME, ACCOMP, h, 66);
    o.basse.note(fin, air.mesure * 2 * SEIZIEME, BASSE, basse(a, 0), 90);
    int derniere = 60;  // the tune holds its own last note over the chord
    for (const Note& n : air.melodie)
      if (n.hauteur >= 0) derniere = n.hauteur;
    o.chant.note(fin, air.mesure * 2 * SEIZIEME, CHANT, derniere + c.octave, 80);
  }
}

bool arrange(const QString& fichier, const Air& air, const std::vector<Couplet>& couplets,
             int numerateur, int denominateur) {
  if (dureetotale(air.melodie) != dureetotale(air.accords))
    throw std::logic_error("the chords and the tune differ in length");
  Orchestre o(air, numerateur, denominateur);
  const int longueur = dureetotale(air.melodie);
  for (size_t k = 0; k < couplets.size(); ++k)
    joue(o, air, couplets[k], static_cast<uint32_t>(k * longueur), k + 1 == couplets.size());
  return ecriremidi(fichier, o.pistes());
}

// 1. "Au clair de la lune", gently: flute and harp, then clarinet over strings, then a
// music box an octave up.
bool auclairdelalune(const QString& fichier) {
  const std::string a = "C5:4 C5:4 C5:4 D5:4 E5:8 D5:8 C5:4 E5:4 D5:4 D5:4 C5:16 ";
  const std::string b = "D5:4 D5:4 D5:4 D5:4 A4:8 A4:8 D5:4 C5:4 B4:4 A4:4 G4:16 ";
  const std::string ca = "C:16 C:8 G:8 C:8 G7:8 C:16 ";
  const std::string cb = "G:16 Dm:16 G:4 C:4 G:4 D7:4 G:16 ";
  const Air air{litnotes(a + a + b + a), litaccords(ca + ca + cb + ca), 16, 0, 108};
  return arrange(fichier, air,
                 {{FLUTE, 0, -1, HARPE, Jeu::Arpege, CONTREBASSE, false},
                  {CLARINETTE, 0, VIOLONCELLE, CORDES, Jeu::Tenue, CONTREBASSE, false},
                  {BOITEAMUSIQUE, 12, FLUTE, HARPE, Jeu::Arpege, PIZZICATO, false}},
                 4, 4);
}

// 3. "Sur le pont d'Avignon", a round dance: refrain and verse in turn, the tune passing from
// piccolo to accordion, violin, clarinet, recorder and trumpet, with a tambourine.
bool surlepontdavignon(const QString& fichier) {
  const std::string refrain1 =
      "G4:2 G4:2 G4:4 A4:2 A4:2 A4:4 B4:3 C5:1 D5:2 G4:2 F#4:3 G4:1 A4:2 D4:2 ";
  const std::string refrain2 =
      "G4:2 G4:2 G4:4 A4:2 A4:2 A4:4 B4:3 C5:1 D5:2 G4:2 A4:2 F#4:2 G4:2 R:2 ";
  const std::string couplet =
      "G4:3 G4:1 G4:2 G4:2 A4:4 G4:2 R:2 G4:3 G4:1 G4:2 G4:2 A4:4 G4:2 R:2 ";
  const std::string crefrain = "G:8 D:8 G:8 D:8 G:8 D:8 G:8 D7:4 G:4 ";
  const std::string ccouplet = "G:8 D7:4 G:4 C:8 D7:4 G:4 ";
  const Air air{litnotes(refrain1 + refrain2 + couplet), litaccords(crefrain + ccouplet), 8, 0,
                116};
  return arrange(fichier, air,
                 {{PICCOLO, 12, -1, PIANO, Jeu::Pompe, CONTREBASSE, false},
                  {ACCORDEON, 0, -1, GUITARE, Jeu::Pompe, CONTREBASSE, true},
                  {VIOLON, 12, VIOLON, PIZZICATO, Jeu::Pompe, VIOLONCELLE, true},
                  {CLARINETTE, 0, BASSON, PIANO, Jeu::Plaque, CONTREBASSE, false},
                  {FLUTEABEC, 12, HAUTBOIS, GUITARE, Jeu::Arpege, CONTREBASSE, true},
                  {TROMPETTE, 0, COR, CORDES, Jeu::Pompe, CONTREBASSE, true}},
                 2, 4);
}

// 4. "J'ai du bon tabac", briskly: harpsichord, oboe over strings, clarinet with pizzicato,
// and all together at the end.
bool jaidubontabac(const QString& fichier) {
  const std::string a =
      "G4:2 A4:2 B4:2 G4:2 A4:4 A4:2 B4:2 C5:4 C5:4 B4:4 B4:4 G4:2 A4:2 B4:2 G4:2 "
      "A4:4 A4:2 B4:2 C5:4 D5:4 G4:8 ";
  const std::string b =
      "D5:4 D5:2 C5:2 B4:4 A4:2 B4:2 C5:4 D5:4 A4:8 D5:4 D5:2 C5:2 "
      "B4:4 A4:2 B4:2 C5:4 D5:4 A4:8 ";
  const std::string fin =
      "G4:2 A4:2 B4:2 G4:2 A4:4 A4:2 B4:2 C5:4 C5:4 B4:4 B4:4 G4:2 A4:2 B4:2 G4:2 "
      "A4:4 A4:2 B4:2 C5:4 D5:4 G4:8 ";
  const std::string ca = "G:8 D7:16 G:16 D7:16 G:8 ";
  const std::string cb = "G:8 G:8 D7:8 D:8 D7:8 G:8 D7:8 D:8 ";
  const std::string cfin = "G:8 D7:16 G:16 D7:16 G:8 ";
  const Air air{litnotes(a + b + fin), litaccords(ca + cb + cfin), 16, 8, 112};
  return arrange(fichier, air,
                 {{CLAVECIN, 0, -1, CLAVECIN, Jeu::Plaque, BASSON, false},
                  {HAUTBOIS, 0, CLARINETTE, CORDES, Jeu::Tenue, VIOLONCELLE, false},
                  {CLARINETTE, 0, -1, PIZZICATO, Jeu::Pompe, CONTREBASSE, true},
                  {VIOLON, 12, FLUTE, PIANO, Jeu::Arpege, CONTREBASSE, false}},
                 4, 4);
}

// 2. "Frère Jacques" as a round: a bell ostinato, then four instruments enter two bars apart,
// each singing the tune three times.
bool frerejacques(const QString& fichier) {
  const std::string phrase =
      "C5:4 D5:4 E5:4 C5:4 C5:4 D5:4 E5:4 C5:4 E5:4 F5:4 G5:8 E5:4 F5:4 G5:8 "
      "G5:2 A5:2 G5:2 F5:2 E5:4 C5:4 G5:2 A5:2 G5:2 F5:2 E5:4 C5:4 "
      "C5:4 G4:4 C5:8 C5:4 G4:4 C5:8 ";
  const std::vector<Note> air = litnotes(phrase);
  const uint32_t mesure = 16 * SEIZIEME;
  const uint32_t longueur = static_cast<uint32_t>(dureetotale(air)) * SEIZIEME;
  const int fois = 3;

  Piste chef("Tempo");
  chef.tempo(0, 108);
  chef.mesure(0, 4, 4);
  const struct {
    const char* nom;
    int canal, instrument, octave, volume, place;
  } voix[] = {{"Hautbois", 0, HAUTBOIS, 0, 100, 40},
              {"Clarinette", 1, CLARINETTE, -12, 100, 88},
              {"Basson", 4, BASSON, -24, 105, 64},
              {"Flute", 5, FLUTE, 12, 85, 100}};
  std::vector<Piste> pistes = {chef};
  const uint32_t intro = 2 * mesure;
  for (int v = 0; v < 4; ++v) {
    Piste p(voix[v].nom);
    p.programme(0, voix[v].canal, voix[v].instrument);
    p.controle(0, voix[v].canal, 7, voix[v].volume);
    p.controle(0, voix[v].canal, 10, voix[v].place);
    p.controle(0, voix[v].canal, 91, 55);
    uint32_t t = intro + v * 2 * mesure;
    for (int f = 0; f < fois; ++f)
      for (const Note& n : air) {
        const uint32_t d = n.duree * SEIZIEME;
        if (n.hauteur >= 0)
          p.note(t, d - SEIZIEME / 4, voix[v].canal, n.hauteur + voix[v].octave,
                 ((t - intro) % mesure == 0 ? 92 : 80));
        t += d;
      }
    pistes.push_back(p);
  }
  const uint32_t fin = intro + 3 * 2 * mesure + fois * longueur;
  // The bell and bass ostinato, "ding, dang, dong", from the start to a held last chord.
  Piste cloches("Cloches"), basse("Basse");
  cloches.programme(0, 2, VIBRAPHONE);
  cloches.controle(0, 2, 7, 70);
  basse.programme(0, 3, PIZZICATO);
  basse.controle(0, 3, 7, 95);
  for (uint32_t t = 0; t < fin; t += mesure) {
    const int motif[] = {48, 43, 48, 43};
    for (int b = 0; b < 4; ++b) basse.note(t + b * 4 * SEIZIEME, 3 * SEIZIEME, 3, motif[b], 84);
    cloches.note(t, 7 * SEIZIEME, 2, 72, 60);
    cloches.note(t + 8 * SEIZIEME, 7 * SEIZIEME, 2, 67, 54);
  }
  chef.tempo(fin - mesure, 92);
  pistes[0] = chef;
  for (int h : {48, 55, 60, 64, 67, 72}) cloches.note(fin, 2 * mesure, 2, h, 64);
  basse.note(fin, 2 * mesure, 3, 36, 90);
  pistes.push_back(cloches);
  pistes.push_back(basse);
  return ecriremidi(fichier, pistes);
}

}  // namespace

bool fairemusiques(const QString& dossier) {
  bool ok = auclairdelalune(dossier + "/musique1.mid");
  ok = frerejacques(dossier + "/musique2.mid") && ok;
  ok = surlepontdavignon(dossier + "/musique3.mid") && ok;
  ok = jaidubontabac(dossier + "/musique4.mid") && ok;
  return ok;
}

}  // namespace tarvine::assets
