#pragma once
// tarvine.icf, record by record: 34-byte records, a 32-byte name (Windows-1252,
// padded with spaces) then a little-endian signed 16-bit value. Record n
// (from 1) starts at byte (n - 1) * 34; there is no header.
//
// Every operation opens the file, reads or writes and closes it again. A file
// that cannot be read reads as a missing one; a write that cannot be done
// leaves the file exactly as it was.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvine::icf {

constexpr int LONGUEURLIGNE = 34;
constexpr int LONGUEURNOM = 32;
constexpr int NBLIGNES = 21;  // the records the game knows

struct Ligne {
  std::string nom = std::string(LONGUEURNOM, ' ');  // the 32 bytes as stored
  int16_t valeur = 0;
};

// Records 1..NBLIGNES by number (index 0 unused).
using Lignes = std::array<Ligne, NBLIGNES + 1>;

// A name as the game writes it: the text cut or padded with spaces to 32 bytes.
std::string nomfixe(std::string_view texte);

// The 34 bytes of a record.
std::string octets(const Ligne& ligne);

// Reads the records. A record that is not wholly in the file reads as 0 with an
// empty name. A missing file is created empty; a file that cannot be read (a
// directory, no permission) reads as empty and is left alone.
Lignes lire(const std::filesystem::path& fichier);

// Writes the given records (number 1..NBLIGNES, record), all or nothing: the
// file is copied to a temporary file beside it, the records are written into
// the copy, and the copy replaces the file. Bytes beyond the records written
// are kept; records missing between the end of the file and a record written
// past it are written empty (spaces and 0). Returns false, the file
// untouched, when it cannot be done.
bool ecrire(const std::filesystem::path& fichier, const std::vector<std::pair<int, Ligne>>& lignes);

}  // namespace tarvine::icf
