// Fits the Expert's network evaluation (expert/reseau.h) on the positions
// tarvine-sim duel writes with TARVINE_POSITIONS=FILE: one line per position
// where a side led while the stock lasted, camp 1's points from there minus
// camp 0's, the sign of the deal's result, then the position. Adam on the
// squared error of the leader's points to come beyond what the traits'
// weighted sum (poidsevaluation()) says of them, one deal in five held out;
// the network's R² and the log-loss of the deal's result read from its value
// by a logistic fit are given on those beside the evaluation in use.
//
//   ajuste-reseau [--cachees 16] [--epoques 30] [--pas 0.002] [--l2 1e-5]
//                 [--sans-melange] [--sans-cartes] [--traits-seuls]
//                 [--resultat G] [--depart FILE|ajuste] [--sortie FILE] [--cpp FILE]
//                 POSITIONS...
//
// Each position is learnt with its plain suits in an order drawn anew each
// time (--sans-melange: as played); --sans-cartes keeps the cards and the
// announcements made out of the hidden units (the linear part still reads
// them), --traits-seuls out of the whole network.
// --resultat G learns the points to come plus G for a deal won (minus G for
// one lost) instead: what winning the deal is worth beyond its points.
// --depart starts from the weights of a file (ajuste: those compiled in);
// with --epoques 0 it only scores them on the deals held out.
// --sortie writes the weights for TARVINE_RESEAU, --cpp the array of
// src/expert/reseau_poids.cpp.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "expert/recherche.h"
#include "expert/reseau.h"

using namespace tarvine::expert;

namespace {

struct Exemple {
  Position p;
  Entrees x;
  float cible = 0;     // the leader's points to come
  float lineaire = 0;  // what the traits' weighted sum says of them
  float enusage = 0;   // what the evaluation in use says of them
  int resultat = 0;    // +1 the leader won the deal, -1 lost, 0 drawn
};

constexpr float ECHELLE_CIBLE = 50;  // the network learns points / 50

struct Modele {
  int h = 16;
  std::vector<double> w;  // entree (NB_ENTREES x h), biais, sortie, lineaire, constante
  size_t entree(int i, int j) const { return static_cast<size_t>(i * h + j); }
  size_t biais(int j) const { return static_cast<size_t>(NB_ENTREES * h + j); }
  size_t sortie(int j) const { return static_cast<size_t>(NB_ENTREES * h + h + j); }
  size_t lineaire(int i) const { return static_cast<size_t>(NB_ENTREES * h + 2 * h + i); }
  size_t constante() const { return static_cast<size_t>(NB_ENTREES * h + 2 * h + NB_ENTREES); }
  size_t taille() const { return constante() + 1; }
};

// The value and, when g is given, the gradient of the value added to g times d.
double passe(const Modele& m, const Entrees& x, std::vector<double>* g, double d) {
  std::vector<double> z(static_cast<size_t>(m.h));
  double v = m.w[m.constante()];
  for (int j = 0; j < m.h; ++j) z[static_cast<size_t>(j)] = m.w[m.biais(j)];
  const auto ajoute = [&](int i, double xi) {
    for (int j = 0; j < m.h; ++j) z[static_cast<size_t>(j)] += xi * m.w[m.entree(i, j)];
    v += xi * m.w[m.lineaire(i)];
  };
  for (int i = 0; i < NB_DENSES; ++i)
    if (x.denses[static_cast<size_t>(i)] != 0) ajoute(i, x.denses[static_cast<size_t>(i)]);
  for (int a = 0; a < x.nactives; ++a) ajoute(x.actives[static_cast<size_t>(a)], 1);
  for (int j = 0; j < m.h; ++j) v += m.w[m.sortie(j)] * std::max(0.0, z[static_cast<size_t>(j)]);
  if (!g) return v;
  std::vector<double>& G = *g;
  G[m.constante()] += d;
  std::vector<double> dz(static_cast<size_t>(m.h));
  for (int j = 0; j < m.h; ++j) {
    const double zj = z[static_cast<size_t>(j)];
    G[m.sortie(j)] += d * std::max(0.0, zj);
    dz[static_cast<size_t>(j)] = zj > 0 ? d * m.w[m.sortie(j)] : 0;
    G[m.biais(j)] += dz[static_cast<size_t>(j)];
  }
  const auto retro = [&](int i, double xi) {
    for (int j = 0; j < m.h; ++j) G[m.entree(i, j)] += xi * dz[static_cast<size_t>(j)];
    G[m.lineaire(i)] += xi * d;
  };
  for (int i = 0; i < NB_DENSES; ++i)
    if (x.denses[static_cast<size_t>(i)] != 0) retro(i, x.denses[static_cast<size_t>(i)]);
  for (int a = 0; a < x.nactives; ++a) retro(x.actives[static_cast<size_t>(a)], 1);
  return v;
}

// R² as scripts/poids-evaluation gives it: 1 - the squared error over the targets' squares.
double r2(const std::vector<double>& v, const std::vector<const Exemple*>& e) {
  double reste = 0, total = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    reste += (e[i]->cible - v[i]) * (e[i]->cible - v[i]);
    total += static_cast<double>(e[i]->cible) * e[i]->cible;
  }
  return 1 - reste / total;
}

// The deal's result read from a value by a logistic fit on the first set,
// its mean log-loss on the second (drawn deals left out).
double logloss(const std::vector<double>& va, const std::vector<const Exemple*>& a,
               const std::vector<double>& vb, const std::vector<const Exemple*>& b) {
  double p0 = 0, p1 = 0.05;  // bias, slope per point
  for (int it = 0; it < 300; ++it) {
    double g0 = 0, g1 = 0, n = 0;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!a[i]->resultat) continue;
      const double y = a[i]->resultat > 0, s = 1 / (1 + std::exp(-(p0 + p1 * va[i])));
      g0 += s - y;
      g1 += (s - y) * va[i];
      ++n;
    }
    p0 -= 1.0 * g0 / n;
    p1 -= 2e-4 * g1 / n;
  }
  double l = 0, n = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    if (!b[i]->resultat) continue;
    const double s = 1 / (1 + std::exp(-(p0 + p1 * vb[i])));
    l -= std::log(std::clamp(b[i]->resultat > 0 ? s : 1 - s, 1e-9, 1.0));
    ++n;
  }
  return l / n;
}

// The same position with its plain suits in another order, which changes
// nothing of its worth: as many positions more to learn from.
Position permute(Position p, std::mt19937& alea) {
  std::array<int, 3> ordre = {0, 1, 2};
  std::shuffle(ordre.begin(), ordre.end(), alea);
  std::array<int, 4> s{};
  for (int i = 0, j = 0; i < 4; ++i)
    if (i != p.atout) {
      int c = ordre[static_cast<size_t>(j++)];
      for (int t = 0; t <= c; ++t)
        if (t == p.atout) ++c;
      s[static_cast<size_t>(i)] = c;
    } else
      s[static_cast<size_t>(i)] = i;
  const auto carte = [&s](int k) { return s[static_cast<size_t>(k / 8)] * 8 + k % 8; };
  for (uint32_t& main : p.main) {
    uint32_t m = 0;
    for (uint32_t r = main; r; r &= r - 1) m |= 1u << carte(std::countr_zero(r));
    main = m;
  }
  for (int i = p.ip; i < p.np; ++i)
    p.pioche[static_cast<size_t>(i)] =
        static_cast<uint8_t>(carte(p.pioche[static_cast<size_t>(i)]));
  for (uint8_t& a : p.annonces) {
    uint8_t b = a & 0x10;
    for (int i = 0; i < 4; ++i)
      if (a & (1u << i)) b |= static_cast<uint8_t>(1u << s[static_cast<size_t>(i)]);
    a = b;
  }
  return p;
}

Reseau exporte(const Modele& m) {
  Reseau r;
  r.cachees = m.h;
  for (int i = 0; i < NB_ENTREES; ++i) {
    for (int j = 0; j < m.h; ++j)
      r.entree[static_cast<size_t>(i)][static_cast<size_t>(j)] =
          static_cast<float>(m.w[m.entree(i, j)]);
    r.lineaire[static_cast<size_t>(i)] = static_cast<float>(m.w[m.lineaire(i)] * ECHELLE_CIBLE);
  }
  for (int j = 0; j < m.h; ++j) {
    r.biais[static_cast<size_t>(j)] = static_cast<float>(m.w[m.biais(j)]);
    r.sortie[static_cast<size_t>(j)] = static_cast<float>(m.w[m.sortie(j)] * ECHELLE_CIBLE);
  }
  r.constante = static_cast<float>(m.w[m.constante()] * ECHELLE_CIBLE);
  return r;
}

// The draws left of a position, 0 to 11.
int tirages(const Position& p) { return std::clamp((p.np - p.ip) / 2, 0, 11); }

// Least squares by the normal equations (ridge 1), solved by elimination.
std::vector<double> moindrescarres(const std::vector<std::vector<double>>& x,
                                   const std::vector<double>& y) {
  const size_t d = x.empty() ? 0 : x[0].size();
  std::vector<std::vector<double>> a(d, std::vector<double>(d + 1, 0));
  for (size_t n = 0; n < x.size(); ++n)
    for (size_t i = 0; i < d; ++i) {
      if (x[n][i] == 0) continue;
      for (size_t j = 0; j < d; ++j) a[i][j] += x[n][i] * x[n][j];
      a[i][d] += x[n][i] * y[n];
    }
  for (size_t i = 0; i < d; ++i) a[i][i] += 1;
  for (size_t c = 0; c < d; ++c) {
    size_t p = c;
    for (size_t r = c + 1; r < d; ++r)
      if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
    std::swap(a[c], a[p]);
    for (size_t r = 0; r < d; ++r) {
      if (r == c || a[r][c] == 0) continue;
      const double f = a[r][c] / a[c][c];
      for (size_t k = c; k <= d; ++k) a[r][k] -= f * a[c][k];
    }
  }
  std::vector<double> w(d);
  for (size_t i = 0; i < d; ++i) w[i] = a[i][d] / a[i][i];
  return w;
}

// The traits' weights fitted again by least squares, each in its own stage
// of the stock (stages of the draws left, as even as can be), beside a
// term for the draws left: the linear part of a network without hidden
// units when there is one stage.
std::vector<double> ajusteetapes(int etapes, const std::vector<const Exemple*>& appris,
                                 const std::vector<const Exemple*>& gardes, std::vector<double>& va,
                                 std::vector<double>& vg) {
  const auto ligne = [etapes](const Exemple& e) {
    std::vector<double> x(static_cast<size_t>(etapes * NB_DENSES + 12), 0);
    const int t = tirages(e.p), s = t * etapes / 12;
    for (int i = 0; i < NB_DENSES; ++i)
      x[static_cast<size_t>(s * NB_DENSES + i)] = e.x.denses[static_cast<size_t>(i)];
    x[static_cast<size_t>(etapes * NB_DENSES + t)] = 1;
    return x;
  };
  std::vector<std::vector<double>> x;
  std::vector<double> y;
  for (const Exemple* e : appris) {
    x.push_back(ligne(*e));
    y.push_back(e->cible - e->lineaire);
  }
  const std::vector<double> w = moindrescarres(x, y);
  const auto valeur = [&](const Exemple& e) {
    const std::vector<double> l = ligne(e);
    double v = e.lineaire;
    for (size_t i = 0; i < w.size(); ++i) v += w[i] * l[i];
    return v;
  };
  for (const Exemple* e : appris) va.push_back(valeur(*e));
  for (const Exemple* e : gardes) vg.push_back(valeur(*e));
  return w;
}

Modele importe(const Reseau& r) {
  Modele m;
  m.h = r.cachees;
  m.w.assign(m.taille(), 0);
  for (int i = 0; i < NB_ENTREES; ++i) {
    for (int j = 0; j < m.h; ++j)
      m.w[m.entree(i, j)] = r.entree[static_cast<size_t>(i)][static_cast<size_t>(j)];
    m.w[m.lineaire(i)] = r.lineaire[static_cast<size_t>(i)] / ECHELLE_CIBLE;
  }
  for (int j = 0; j < m.h; ++j) {
    m.w[m.biais(j)] = r.biais[static_cast<size_t>(j)];
    m.w[m.sortie(j)] = r.sortie[static_cast<size_t>(j)] / ECHELLE_CIBLE;
  }
  m.w[m.constante()] = r.constante / ECHELLE_CIBLE;
  return m;
}

void ecritcpp(const std::string& fichier, const std::string& poids) {
  std::ifstream in(poids);
  std::ofstream out(fichier);
  out << "// The weights of the network (expert/reseau.h), as bench/ajuste-reseau\n"
         "// wrote them.\n#include <cstddef>\n\nnamespace tarvine::expert {\n\n"
         "extern const float POIDS_RESEAU[];\nextern const size_t NB_POIDS_RESEAU;\n\n"
         "// clang-format off\nconst float POIDS_RESEAU[] = {\n";
  std::string x;
  int n = 0;
  while (in >> x) {
    out << (n % 8 == 0 ? "    " : " ") << x << ",";
    if (++n % 8 == 0) out << "\n";
  }
  out << "};\n// clang-format on\n"
         "const size_t NB_POIDS_RESEAU = sizeof(POIDS_RESEAU) / sizeof(POIDS_RESEAU[0]);\n\n"
         "}  // namespace tarvine::expert\n";
}

}  // namespace

int main(int argc, char** argv) {
  int h = 16, epoques = 30;
  bool melanges = true, cartes = true, traitsseuls = false;
  double pas = 0.002, l2 = 1e-5, resultat = 0;
  std::string sortie, cpp, depart;
  int etapes = 0;
  std::vector<std::string> fichiers;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto suivant = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "ajuste-reseau: " << a << " wants a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--cachees")
      h = std::stoi(suivant());
    else if (a == "--epoques")
      epoques = std::stoi(suivant());
    else if (a == "--pas")
      pas = std::stod(suivant());
    else if (a == "--l2")
      l2 = std::stod(suivant());
    else if (a == "--etapes")
      etapes = std::stoi(suivant());
    else if (a == "--depart")
      depart = suivant();
    else if (a == "--resultat")
      resultat = std::stod(suivant());
    else if (a == "--sortie")
      sortie = suivant();
    else if (a == "--traits-seuls")
      traitsseuls = true, cartes = false;
    else if (a == "--sans-cartes")
      cartes = false;
    else if (a == "--sans-melange")
      melanges = false;
    else if (a == "--cpp")
      cpp = suivant();
    else
      fichiers.push_back(a);
  }
  if (fichiers.empty() || h < 0 || h > MAX_CACHEES) {
    std::cerr << "usage: ajuste-reseau [--cachees H<=32] [--epoques E] [--pas LR] [--l2 L]"
                 " [--resultat G] [--sortie FILE] [--cpp FILE] POSITIONS...\n";
    return 2;
  }

  std::vector<Exemple> exemples;
  std::vector<int> donnes;  // the deal of each example
  int donne = 0;
  for (const std::string& f : fichiers) {
    std::ifstream in(f);
    std::string ligne;
    int plis = 99;
    while (std::getline(in, ligne)) {
      const size_t a = ligne.find(' '), b = ligne.find(' ', a + 1);
      if (b == std::string::npos) continue;
      Position p;
      if (!lisposition(ligne.substr(b + 1), p)) continue;
      if (p.nbplis <= plis) ++donne;
      plis = p.nbplis;
      Exemple e;
      e.p = p;
      e.x = entrees(p);
      e.cible = static_cast<float>(e.x.signe * std::stod(ligne.substr(0, a)));
      e.resultat = e.x.signe * std::stoi(ligne.substr(a + 1, b - a - 1));
      e.cible += static_cast<float>(resultat * e.resultat);
      for (int i = 0; i < NB_DENSES; ++i)
        e.lineaire += static_cast<float>(poidsevaluation()[static_cast<size_t>(i)]) *
                      e.x.denses[static_cast<size_t>(i)];
      e.enusage = static_cast<float>(e.x.signe * evaluation(p)) / ECHELLE;
      exemples.push_back(e);
      donnes.push_back(donne);
    }
  }
  std::vector<const Exemple*> appris, gardes;
  for (size_t i = 0; i < exemples.size(); ++i)
    (donnes[i] % 5 == 4 ? gardes : appris).push_back(&exemples[i]);
  std::cerr << exemples.size() << " positions of " << donne << " deals, " << gardes.size()
            << " held out\n";

  if (etapes > 0) {
    std::vector<double> va, vg, la, lg;
    const std::vector<double> w = ajusteetapes(etapes, appris, gardes, va, vg);
    for (const Exemple* e : appris) la.push_back(e->enusage);
    for (const Exemple* e : gardes) lg.push_back(e->enusage);
    std::fprintf(stderr,
                 "%d stage(s), held out: R² %.4f (the weights in use %.4f), fitted %.4f, "
                 "log-loss of the result %.4f (%.4f)\n",
                 etapes, r2(vg, gardes), r2(lg, gardes), r2(va, appris),
                 logloss(va, appris, vg, gardes), logloss(la, appris, lg, gardes));
    if (sortie.empty()) return 0;
    // For TARVINE_ETAPES (expert/etapes.h): each stage's weights whole (those
    // in use added), then the draws' terms.
    std::ofstream out(sortie);
    out << etapes << "\n";
    for (int s = 0; s < etapes; ++s) {
      for (int i = 0; i < NB_DENSES; ++i)
        out << (i ? " " : "")
            << w[static_cast<size_t>(s * NB_DENSES + i)] +
                   poidsevaluation()[static_cast<size_t>(i)];
      out << "\n";
    }
    for (int t = 0; t < 12; ++t)
      out << (t ? " " : "") << w[static_cast<size_t>(etapes * NB_DENSES + t)];
    out << "\n";
    return out ? 0 : 1;
  }

  Modele m;
  m.h = h;
  m.w.assign(m.taille(), 0);
  std::mt19937 alea(1);
  std::normal_distribution<double> normale(0, 1 / std::sqrt(40.0));
  for (int i = 0; i < NB_ENTREES; ++i)
    for (int j = 0; j < h; ++j) m.w[m.entree(i, j)] = normale(alea);
  for (int j = 0; j < h; ++j) m.w[m.sortie(j)] = normale(alea) * 0.1;
  if (!depart.empty()) {
    Reseau r;
    if (depart == "ajuste")
      r = reseauajuste();
    else if (!lisreseau(depart, r)) {
      std::cerr << "ajuste-reseau: cannot read " << depart << "\n";
      return 1;
    }
    m = importe(r);
    h = m.h;
  }
  // Without the cards, the hidden units read the traits and the draws left only.
  std::vector<char> fixe(m.taille(), 0);
  if (!cartes)
    for (int i = NB_DENSES; i < NB_ENTREES - 12; ++i)
      for (int j = 0; j < h; ++j) {
        m.w[m.entree(i, j)] = 0;
        fixe[m.entree(i, j)] = 1;
      }
  if (traitsseuls)
    for (int i = NB_DENSES; i < NB_ENTREES - 12; ++i) fixe[m.lineaire(i)] = 1;

  std::vector<double> g(m.taille()), m1(m.taille()), m2(m.taille());
  const double b1 = 0.9, b2 = 0.999;
  long t = 0;
  const size_t lot = 32;
  const auto valeurs = [&m](const std::vector<const Exemple*>& e) {
    std::vector<double> v;
    for (const Exemple* x : e)
      v.push_back(x->lineaire + passe(m, x->x, nullptr, 0) * ECHELLE_CIBLE);
    return v;
  };
  std::vector<const Exemple*> ordre = appris;
  for (int ep = 0; ep < epoques; ++ep) {
    std::shuffle(ordre.begin(), ordre.end(), alea);
    const double lr =
        pas * (ep < epoques / 2 ? 1.0 : std::pow(0.1, (ep - epoques / 2) * 2.0 / epoques));
    for (size_t debut = 0; debut < ordre.size(); debut += lot) {
      std::fill(g.begin(), g.end(), 0);
      const size_t fin = std::min(ordre.size(), debut + lot);
      for (size_t i = debut; i < fin; ++i) {
        const Exemple& e = *ordre[i];
        const Entrees x = melanges ? entrees(permute(e.p, alea)) : e.x;
        const double v = passe(m, x, nullptr, 0);
        passe(m, x, &g,
              2 * (v - (e.cible - e.lineaire) / ECHELLE_CIBLE) / static_cast<double>(fin - debut));
      }
      ++t;
      for (size_t k = 0; k < g.size(); ++k) {
        if (fixe[k]) continue;
        const double gk = g[k] + l2 * m.w[k];
        m1[k] = b1 * m1[k] + (1 - b1) * gk;
        m2[k] = b2 * m2[k] + (1 - b2) * gk * gk;
        const double c1 = m1[k] / (1 - std::pow(b1, static_cast<double>(t)));
        const double c2 = m2[k] / (1 - std::pow(b2, static_cast<double>(t)));
        m.w[k] -= lr * c1 / (std::sqrt(c2) + 1e-8);
      }
    }
    const auto va = valeurs(appris), vg = valeurs(gardes);
    std::fprintf(stderr, "epoch %d: R² %.4f fitted, %.4f held out\n", ep + 1, r2(va, appris),
                 r2(vg, gardes));
  }
  const auto va = valeurs(appris), vg = valeurs(gardes);
  std::vector<double> la, lg;
  for (const Exemple* e : appris) la.push_back(e->enusage);
  for (const Exemple* e : gardes) lg.push_back(e->enusage);
  std::fprintf(stderr,
               "held out: R² %.4f (the weights in use %.4f), log-loss of the result %.4f (%.4f)\n",
               r2(vg, gardes), r2(lg, gardes), logloss(va, appris, vg, gardes),
               logloss(la, appris, lg, gardes));
  if (!sortie.empty()) {
    if (!ecritreseau(sortie, exporte(m))) return 1;
    if (!cpp.empty()) ecritcpp(cpp, sortie);
  }
  return 0;
}
