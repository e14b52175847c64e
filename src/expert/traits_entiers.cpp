#include "expert/traits_entiers.h"

#include "expert/cartes_bits.h"

namespace tarvine::expert {

namespace {

// Bit s * 8 of a set for each suit s: a card of each suit, one rank apart.
constexpr uint32_t UN = 0x01010101u;

// The ranks held, 4 bits a rank, of the eight cards of a suit (bit r the
// card of rank r + 1).
constexpr std::array<uint32_t, 256> rangs() {
  std::array<uint32_t, 256> t{};
  for (int b = 0; b < 256; ++b)
    for (int r = 0; r < 8; ++r)
      if (b & (1 << r)) t[static_cast<size_t>(b)] |= 1u << (4 * r);
  return t;
}
constexpr std::array<uint32_t, 256> RANGS = rangs();

// How many suits of a set of suits (bit s * 8 for suit s).
inline int couleurs(uint32_t x) { return static_cast<int>((x * UN) >> 24); }

// The cards of a set, without the library's call on processors of any age.
inline int cartes(uint32_t x) {
  x -= (x >> 1) & 0x55555555u;
  x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
  return couleurs((x + (x >> 4)) & 0x0f0f0f0fu);
}

inline int nibble(uint32_t x, int r) { return static_cast<int>((x >> (4 * r)) & 15); }

// One side's traits but the ranks: the combinations held (tens of points,
// doubled in trumps), the quinte of four or three, the combinations the
// stock may complete, the master plain cards.
struct Camp {
  uint32_t simples = 0, atouts = 0;  // the plain cards and the trumps by rank, 4 bits each
  int tenues = 0, quinte4 = 0, quinte3 = 0, atirer = 0, maitresses = 0;
};

[[gnu::always_inline]] inline Camp camp(uint32_t main, uint8_t faites, int atout, uint32_t pioche,
                                        uint32_t restantes, int tirages) {
  Camp f;
  const uint32_t masqueatout = 0xffu << (8 * atout);
  const uint32_t simples = main & ~masqueatout;
  f.simples = RANGS[simples & 0xff] + RANGS[(simples >> 8) & 0xff] + RANGS[(simples >> 16) & 0xff] +
              RANGS[simples >> 24];
  f.atouts = RANGS[(main >> (8 * atout)) & 0xff];
  // A master plain card: no higher card of its suit but in this hand or played.
  uint32_t dessous = restantes & ~main;  // then every rank up to the highest of them, by suit
  dessous |= (dessous >> 1) & 0x7f7f7f7fu;
  dessous |= (dessous >> 2) & 0x3f3f3f3fu;
  dessous |= (dessous >> 4) & 0x0f0f0f0fu;
  f.maitresses = cartes(simples & ~dessous);
  // The suits not announced yet, then by suit the queens, kings, jacks and aces.
  const uint32_t libres = ~((faites & 0xfu) * 0x00204081u) & UN;
  const uint32_t dames = (main >> 4) & libres, rois = (main >> 5) & libres;
  const uint32_t valets = (main >> 3) & UN, as = (main >> 7) & UN;
  const uint32_t mariages = dames & rois, tierces = mariages & valets, quarterons = tierces & as;
  // Each suit once, trumps twice.
  const uint32_t atout1 = 1u << (8 * atout);
  const auto fois = [atout1](uint32_t x) { return couleurs(x) + couleurs(x & atout1); };
  f.tenues = 2 * fois(mariages) + fois(tierces) + fois(quarterons);
  const uint32_t pv = (pioche >> 3) & UN, pd = (pioche >> 4) & UN, pr = (pioche >> 5) & UN;
  f.atirer = 2 * fois((dames & ~rois & pr) | (rois & ~dames & pd)) + fois(mariages & pv);
  if (!(faites & 0x10) && tirages > 0) {
    const uint32_t tous = f.simples + f.atouts;
    const int b = nibble(tous, 6) + nibble(tous, 7);
    f.quinte4 = b == 4;
    f.quinte3 = b == 3 && tirages > 2;
  }
  return f;
}

}  // namespace

namespace {

// Both sides' traits but the lead, then the draws left.
struct Camps {
  std::array<Camp, 2> f;
  int tirages = 0;
};

inline Camps camps(const Position& p) {
  Camps c;
  uint32_t pioche = 0;
  for (int i = p.ip; i < p.np; ++i) pioche |= bit(p.pioche[static_cast<size_t>(i)]);
  const int sept = p.atout * 8;
  const int talon = p.piocheepuisee() ? sept : p.pioche[static_cast<size_t>(p.np - 1)];
  c.tirages = (p.np - p.ip) / 2;
  const uint32_t restantes = p.main[0] | p.main[1] | pioche | bit(p.table);
  for (int k = 0; k < 2; ++k) {
    uint32_t main = p.main[static_cast<size_t>(k)];
    // A trump seven held while the turned-up card lies on the table counts as that card.
    if ((main & bit(sept)) && talon != sept) main = (main & ~bit(sept)) | bit(talon);
    c.f[static_cast<size_t>(k)] =
        camp(main, p.annonces[static_cast<size_t>(k)], p.atout, pioche, restantes, c.tirages);
  }
  return c;
}

// The traits after the ranks, camp 1's minus camp 0's.
inline std::array<int, 6> autres(const Camps& c, const Position& p) {
  const Camp &f0 = c.f[0], &f1 = c.f[1];
  return {f1.tenues - f0.tenues, f1.quinte4 - f0.quinte4,       f1.quinte3 - f0.quinte3,
          f1.atirer - f0.atirer, f1.maitresses - f0.maitresses, p.meneur == 1 ? 1 : -1};
}

}  // namespace

TraitsEntiers traitsentiers(const Position& p) {
  const Camps c = camps(p);
  TraitsEntiers t;
  t.tirages = c.tirages;
  for (int r = 0; r < 8; ++r) {
    const auto i = static_cast<size_t>(r);
    t.d[i] = static_cast<int16_t>(nibble(c.f[1].simples, r) - nibble(c.f[0].simples, r));
    t.d[8 + i] = static_cast<int16_t>(nibble(c.f[1].atouts, r) - nibble(c.f[0].atouts, r));
  }
  const std::array<int, 6> x = autres(c, p);
  for (size_t i = 0; i < x.size(); ++i) t.d[16 + i] = static_cast<int16_t>(x[i]);
  return t;
}

int evaluationcentiemes(const Position& p, const Centiemes& w) {
  const Camps c = camps(p);
  // By rank, 4 more than camp 1's count less camp 0's: no nibble borrows.
  const uint32_t simples = c.f[1].simples + 0x44444444u - c.f[0].simples;
  const uint32_t atouts = c.f[1].atouts + 0x44444444u - c.f[0].atouts;
  int a = -w.rangs[0], b = -w.rangs[1];
  for (int r = 0; r < 8; ++r) {
    const auto i = static_cast<size_t>(r);
    const int s = nibble(simples, r), t = nibble(atouts, r);
    a += w.w[i] * s + w.w[8 + i] * t;
    b += w.w[NB_TRAITS + i] * s + w.w[NB_TRAITS + 8 + i] * t;
  }
  const std::array<int, 6> x = autres(c, p);
  for (size_t i = 0; i < x.size(); ++i) {
    a += w.w[16 + i] * x[i];
    b += w.w[NB_TRAITS + 16 + i] * x[i];
  }
  const int k = 11 * a + c.tirages * b;  // 275 times the value in quarter points
  return k >= 0 ? (k + 137) / 275 : -((137 - k) / 275);
}

}  // namespace tarvine::expert
