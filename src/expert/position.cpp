/*
 * Applies the rules of play to a Position: the cards allowed, who takes a trick, what an
 * announcement is worth and how the state changes. On a turn avantdejouer() belongs first, as it
 * may change the hand coupslegaux() reads; joue() then plays one card and, when that closes the
 * trick, passes the lead to its winner and deals both draws. Gains from joue() count for side 1
 * and against side 0.
 */
#include "expert/position.h"

#include "expert/cartes_bits.h"

namespace tarvine::expert {

namespace {

constexpr int VALET = 3, DAME = 4, ROI = 5, DIX = 6, AS = 7;  // rank - 1

uint32_t brisques() {
  uint32_t m = 0;
  for (int s = 0; s < 4; ++s) m |= bit(s * 8 + DIX) | bit(s * 8 + AS);
  return m;
}
const uint32_t BRISQUES = brisques();

bool tient(uint32_t m, int s, int r) { return (m & bit(s * 8 + r)) != 0; }

// The best combination of suit s in hand m: 40 quarteron, 30 tierce, 20 mariage, 0.
int combinaison(uint32_t m, int s) {
  // Queen and king are the base of each combination, and an ace without the jack adds nothing:
  // queen, king and ace still make 20.
  if (!tient(m, s, DAME) || !tient(m, s, ROI)) return 0;
  if (!tient(m, s, VALET)) return 20;
  return tient(m, s, AS) ? 40 : 30;
}

bool tarvine(uint32_t m) {
  for (int s = 0; s < 4; ++s)
    if (m == (bit(s * 8 + VALET) | bit(s * 8 + DAME) | bit(s * 8 + ROI) | bit(s * 8 + DIX) |
              bit(s * 8 + AS)))
      return true;
  return false;
}

}  // namespace

uint32_t coupslegaux(const Position& p) {
  const uint32_t h = p.main[p.ajouer()];
  // While the stock lasts an answer is free; the duties to follow, beat and trump below begin once
  // it is empty.
  if (p.table < 0 || !p.piocheepuisee()) return h;
  const int s = couleur(p.table);
  const uint32_t couleurmenee = h & masquecouleur(s);
  if (couleurmenee) {
    // Beat the led card when it can: the cards of the suit above it.
    const uint32_t dessus = couleurmenee & ~((bit(p.table) << 1) - 1);
    return dessus ? dessus : couleurmenee;
  }
  const uint32_t atouts = h & masquecouleur(p.atout);
  return atouts ? atouts : h;
}

int gagnantpli(int meneur, int carteneur, int suivante, int atout) {
  const int sm = couleur(carteneur), ss = couleur(suivante);
  if (sm == ss) return suivante > carteneur ? 1 - meneur : meneur;
  if (ss == atout) return 1 - meneur;
  return meneur;
}

// m must still hold k, so joue() asks before removing the card. cle is -1 for no announcement, 0
// to 3 for a suit and 4 for a quinte alone.
int annonceavec(uint32_t m, int k, int atout, uint8_t faites, int& cle) {
  cle = -1;
  int total = 0;
  if ((m & ~BRISQUES) == 0 && nombre(m) == 5 && !(faites & 0x10)) {
    total += 50;
    cle = 4;
  }
  const int s = couleur(k), r = k % 8;
  if (faites & (1u << s)) return total;
  const int c = combinaison(m, s);
  bool dedans = false;
  if (c == 40) dedans = r == VALET || r == DAME || r == ROI || r == AS;
  if (c == 30) dedans = r == VALET || r == DAME || r == ROI;
  if (c == 20) dedans = r == DAME || r == ROI;
  // A quarteron whose ace is played: the tierce and mariage need the same
  // three cards, so one rule covers them.
  if (!dedans) return total;
  total += s == atout ? 2 * c : c;
  cle = cle == 4 ? 5 + s : s;  // 5..8: quinte and a suit together
  return total;
}

int avantdejouer(Position& p) {
  const int camp = p.ajouer();
  const int sept = p.atout * 8;
  // The swap precedes the tarvine test because the card taken may complete one.
  if (!p.piocheepuisee() && (p.main[camp] & bit(sept)) && p.pioche[p.np - 1] != sept) {
    p.main[camp] = (p.main[camp] & ~bit(sept)) | bit(p.pioche[p.np - 1]);
    p.pioche[p.np - 1] = static_cast<uint8_t>(sept);
  }
  // A tarvine wins the deal at once: counted as a large announcement.
  if (tarvine(p.main[camp]) && !(p.annonces[camp] & (1u << couleur(premier(p.main[camp]))))) {
    // Setting all four suit bits makes a later call return 0 and closes further suit
    // announcements. The value returned is not signed by side, unlike joue()'s.
    p.annonces[camp] |= 0x0f;
    return TARVINE;
  }
  return 0;
}

int joue(Position& p, int k) {
  const int camp = p.ajouer();
  int cle;
  int gain = annonceavec(p.main[camp], k, p.atout, p.annonces[camp], cle);
  if (cle == 4 || cle >= 5) p.annonces[camp] |= 0x10;
  if (cle >= 0 && cle < 4) p.annonces[camp] |= static_cast<uint8_t>(1u << cle);
  if (cle >= 5) p.annonces[camp] |= static_cast<uint8_t>(1u << (cle - 5));
  // A trump mariage is worth 40, so it gives -40 from side 0 and +40 from side 1.
  if (camp == 0) gain = -gain;
  p.main[camp] &= ~bit(k);
  if (p.table < 0) {
    p.table = static_cast<int8_t>(k);
    return gain;
  }
  const int g = gagnantpli(p.meneur, p.table, k, p.atout);
  int pts = points(p.table) + points(k);
  p.nbplis += 1;
  if (p.nbplis == 16) pts += 10;
  p.table = -1;
  p.meneur = static_cast<int8_t>(g);
  if (!p.piocheepuisee()) {
    p.main[g] |= bit(p.pioche[p.ip]);
    p.main[1 - g] |= bit(p.pioche[p.ip + 1]);
    p.ip = static_cast<uint8_t>(p.ip + 2);
  }
  return gain + (g == 1 ? pts : -pts);
}

}  // namespace tarvine::expert
