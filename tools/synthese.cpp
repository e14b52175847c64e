/*
 * Builds stereo sound by adding sine partials into a buffer the caller has already sized, then
 * blends in a reverb computed from that buffer. Each note adds to what is there, so notes overlap
 * freely and their order hardly matters. The reverb rewrites the whole buffer, so it must come
 * after the notes it should affect. Neither step lengthens the buffer: ringing past its end is
 * cut.
 */
#include "synthese.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tarvine::assets {

namespace {

constexpr double DEUXPI = 2 * M_PI;

struct Partiel {
  double rapport;     // frequency ratio to the fundamental
  double amplitude;   // relative level
  double extinction;  // decay rate per second (0: held)
};

std::vector<Partiel> partiels(Timbre timbre) {
  switch (timbre) {
    case Timbre::Cloche:
      return {{1, 1, 2.2},    {2.0, 0.55, 3.0}, {2.76, 0.42, 4.5},
              {4.07, 0.2, 6}, {5.4, 0.16, 8},   {8.93, 0.06, 12}};
    case Timbre::Marimba:
      return {{1, 1, 5}, {3.93, 0.28, 14}, {9.2, 0.06, 30}};
    case Timbre::Cuivre: {
      std::vector<Partiel> p;
      for (int k = 1; k <= 10; ++k) p.push_back({double(k), 1.0 / std::pow(k, 1.1), 0});
      return p;
    }
    case Timbre::Flute:
      return {{1, 1, 0}, {2, 0.25, 0}, {3, 0.08, 0}};
  }
  return {};
}

}  // namespace

// Twelve steps double the frequency: note 60 gives 440 * 2^(-0.75), about 261.6 Hz. Fractional
// notes give pitches between semitones.
double frequence(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void ajoutenote(Stereo& son, Timbre timbre, double note, double debut, double duree, double force,
                double place) {
  const double f0 = frequence(note);
  const bool frappe = timbre == Timbre::Cloche || timbre == Timbre::Marimba;
  const double attaque = timbre == Timbre::Cuivre ? 0.035 : timbre == Timbre::Flute ? 0.05 : 0.002;
  const double relache = frappe ? 0.05 : 0.09;
  // Both envelopes reach zero exactly here, so stopping causes no click: held notes fade over
  // `relache`, struck ones over the last 0.1 s of their 1.6 s ring.
  const double fin = frappe ? duree + 1.6 : duree + relache;
  const auto liste = partiels(timbre);
  // Equal-power panning.
  const double angle = (place + 1) * M_PI / 4;
  // The squares of the two gains sum to 1; a centred note gets about 0.707 on each side.
  const double pg = std::cos(angle), pd = std::sin(angle);
  const size_t i0 = static_cast<size_t>(debut * FREQUENCEECHANTILLON);
  for (size_t i = i0; i < son.taille(); ++i) {
    const double t = static_cast<double>(i - i0) / FREQUENCEECHANTILLON;
    if (t > fin) break;
    double env = std::min(1.0, t / attaque);
    if (!frappe && t > duree) env *= std::max(0.0, 1 - (t - duree) / relache);
    if (frappe && t > duree + 1.5) env *= std::max(0.0, 1 - (t - duree - 1.5) / 0.1);
    double v = 0;
    // Brass opens up as the note swells: upper harmonics come in over the attack.
    const double eclat = timbre == Timbre::Cuivre ? std::min(1.0, 0.35 + t / 0.08) : 1.0;
    const double vibrato = timbre == Timbre::Cuivre || timbre == Timbre::Flute
                               ? 1 + 0.0035 * std::sin(DEUXPI * 5.5 * t) * std::min(1.0, t / 0.3)
                               : 1.0;
    for (size_t k = 0; k < liste.size(); ++k) {
      const Partiel& p = liste[k];
      const double f = f0 * p.rapport * vibrato;
      if (f > 16000) continue;
      double a = p.amplitude * std::exp(-p.extinction * t);
      // The power holds back higher partials more: at t = 0 the second brass partial is scaled by
      // 0.35, the third by 0.1225. All are at full level after 0.052 s.
      if (k > 0) a *= std::pow(eclat, static_cast<double>(k));
      v += a * std::sin(DEUXPI * f * t + k);
    }
    v *= env * force * 0.25;
    son.gauche[i] += static_cast<float>(v * pg);
    son.droite[i] += static_cast<float>(v * pd);
  }
}

void reverbere(Stereo& son, double dose) {
  // Comb delays a little different on each side give the room its width.
  auto salle = [](const std::vector<float>& entree, const std::array<int, 4>& peignes,
                  const std::array<int, 2>& passetout) {
    std::vector<float> sortie(entree.size(), 0.f);
    for (int d : peignes) {
      std::vector<float> tampon(entree.size(), 0.f);
      float filtre = 0;
      for (size_t i = 0; i < entree.size(); ++i) {
        const float retour = i >= static_cast<size_t>(d) ? tampon[i - d] : 0.f;
        filtre = retour * 0.7f + filtre * 0.3f;  // damping of the high end
        // The filter's gain never exceeds 1, so each pass round the loop keeps at most 0.8 of the
        // signal and the echoes die away.
        tampon[i] = entree[i] + filtre * 0.8f;
        sortie[i] += retour * 0.25f;
      }
    }
    for (int d : passetout) {
      // The loop overwrites `sortie` but still needs the earlier inputs, hence the copy; `sortie[i
      // - d]` is already this stage's output.
      std::vector<float> x = sortie;
      for (size_t i = 0; i < x.size(); ++i) {
        const float xr = i >= static_cast<size_t>(d) ? x[i - d] : 0.f;
        const float yr = i >= static_cast<size_t>(d) ? sortie[i - d] : 0.f;
        sortie[i] = -0.5f * x[i] + xr + 0.5f * yr;
      }
    }
    return sortie;
  };
  const auto g = salle(son.gauche, {1557, 1617, 1491, 1422}, {225, 556});
  const auto d = salle(son.droite, {1580, 1640, 1514, 1445}, {248, 579});
  for (size_t i = 0; i < son.taille(); ++i) {
    // A dose of 0.3 keeps 0.85 of the dry sound and adds 0.3 of the reverb.
    son.gauche[i] = static_cast<float>(son.gauche[i] * (1 - dose * 0.5) + g[i] * dose);
    son.droite[i] = static_cast<float>(son.droite[i] * (1 - dose * 0.5) + d[i] * dose);
  }
}

}  // namespace tarvine::assets
