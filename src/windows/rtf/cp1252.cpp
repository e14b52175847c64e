/*
 * Maps single bytes to code points, with a table for the one range that differs from Latin-1, and
 * encodes code points as one to four bytes of UTF-8. Neither function keeps state.
 */
#include "windows/rtf/cp1252.h"

#include <array>

namespace tarvine::rtf {

namespace {

constexpr char32_t INDEFINI = 0xFFFD;

// Bytes 0x80 to 0x9F; the others are the same as in Latin-1.
constexpr std::array<char32_t, 32> PLAGE80 = {
    0x20AC,   INDEFINI, 0x201A, 0x0192, 0x201E, 0x2026,   0x2020, 0x2021,  //
    0x02C6,   0x2030,   0x0160, 0x2039, 0x0152, INDEFINI, 0x017D, INDEFINI,
    INDEFINI, 0x2018,   0x2019, 0x201C, 0x201D, 0x2022,   0x2013, 0x2014,  //
    0x02DC,   0x2122,   0x0161, 0x203A, 0x0153, INDEFINI, 0x017E, 0x0178};

}  // namespace

char32_t depuis1252(unsigned char octet) {
  if (octet >= 0x80 && octet < 0xA0) return PLAGE80[octet - 0x80];
  return octet;
}

void ajouteutf8(std::string& texte, char32_t c) {
  // Replaced before the length is chosen, so the branches below meet only values that UTF-8 can
  // hold and four bytes suffice.
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = INDEFINI;
  if (c < 0x80) {
    texte += static_cast<char>(c);
  } else if (c < 0x800) {
    texte += static_cast<char>(0xC0 | (c >> 6));
    texte += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
    texte += static_cast<char>(0xE0 | (c >> 12));
    texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    texte += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    texte += static_cast<char>(0xF0 | (c >> 18));
    texte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    texte += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace tarvine::rtf
