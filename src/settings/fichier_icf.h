#pragma once
// tarvine.icf, record by record: 34-byte records, a 32-byte name (Windows-1252,
// padded with spaces) then a little-endian signed 16-bit value. Record n
// (from 1) starts at byte (n - 1) * 34; there is no header.
//
// Every operation opens the file, reads or writes and closes it again. A file
// that cannot be read reads as a missing one; a write that cannot be done
// leaves the file as it was and says why.
//
// Two programs may share the file (the French and the English edition started
// in the same directory): whoever reads the file to write it back holds the
// lock of Verrou from the read to the write, so no write lands in between.

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tarvine::icf {

constexpr int LONGUEURLIGNE = 34;
constexpr int LONGUEURNOM = 32;
constexpr int NBLIGNES = 21;  // the records the game knows

// The records the game knows, by number. Record 6 is not used; a fresh file
// has no record 21 until the options are written.
enum Enregistrement : int {
  TRICARTES = 1,      // "Tri des cartes": the hand sorted after each draw
  BOUTONDROIT,        // "bouton droit": play with the right button
  ATTENTE,            // "attente": the pause before a trick is collected, in seconds
  NIVEAU,             // "Niveau": the computer's level
  ANIMATION,          // "animation cartes": the collected trick slides
  MANCHESJOUEUR = 7,  // "manches joueur", "manches ordi": sets won
  MANCHESORDI,
  PARTIESJOUEUR,  // "parties joueur", "parties ordi": games won
  PARTIESORDI,
  SCOREMAXJOUEUR,  // "score max joueur", "score max ordi": best deal scores
  SCOREMAXORDI,
  DOUBLECLIQUE,  // "Double Clique": play with a double click
  MUSIQUE,       // "Musique": the tune, 1 to 5
  MATCHJOUEUR,   // "Nb match joueur", "Nb match ordi": matches won
  MATCHORDI,
  FONDJEU,        // "fond de jeu": the skin, 1 to 6
  FONDCARTE,      // "fond de carte": the card back, 1 to 4
  OPTIONAUSEPT,   // "option au sept": the "Au Sept !" pause on
  ATTENTEAUSEPT,  // "attente au sept": its length in seconds, 30 no limit
  QUINTEAPRES,    // the quinte shown after the trick
};

struct Ligne {
  std::string nom = std::string(LONGUEURNOM, ' ');  // the 32 bytes as stored
  int16_t valeur = 0;
  bool operator==(const Ligne&) const = default;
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

// Writes the given records (number 1..NBLIGNES, record). Bytes beyond the
// records written are kept; records missing between the end of the file and a
// record written past it are written empty (spaces and 0).
//
// The file is copied to a temporary file beside it, the records are written
// into the copy, and the copy replaces the file, so a write is all or nothing.
// When that cannot be done (a directory the program may not write in, a full
// disk) or would change the file's owner or group or part it from its other
// hard links, the records are written into the file itself.
//
// Returns false, the file as it was, when the write cannot be done; raison
// then receives the errno value that says why.
bool ecrire(const std::filesystem::path& fichier, const std::vector<std::pair<int, Ligne>>& lignes,
            int* raison = nullptr);

// The lock that makes the operations on the file exclusive between programs:
// an advisory lock on the file ".<name>.lock" beside it, held from
// construction to destruction. Readers share it, writers hold it alone.
//
// When no lock file can be had (a directory in its place, or none yet in a
// folder the program may not write in) the settings file itself is locked,
// the same way by every program; a file replaced meanwhile by another
// program's write is locked again under its name.
//
// A lock another program holds is waited for at most attente, then given
// up: tenu() is false and erreur() EWOULDBLOCK. Another erreur() says that
// no lock can be had at all (the file cannot be opened either).
class Verrou {
 public:
  enum Mode { Partage, Exclusif };
  Verrou(const std::filesystem::path& fichier, Mode mode,
         std::chrono::milliseconds attente = std::chrono::milliseconds(0));
  ~Verrou();
  Verrou(const Verrou&) = delete;
  Verrou& operator=(const Verrou&) = delete;
  bool tenu() const { return fd_ >= 0; }
  int erreur() const { return erreur_; }
  // Whether it is the settings file itself that is locked.
  bool surlefichier() const { return surfichier_; }

 private:
  int fd_ = -1;
  int erreur_ = 0;
  bool surfichier_ = false;
};

// Removes the temporary files ".<name>.<pid>.<n>" that programs which no
// longer run left beside the file when they ended in the middle of a write.
// Files of a running program, this one included, are kept. Call it under the
// exclusive lock, so that no write is in progress.
void nettoie(const std::filesystem::path& fichier);

}  // namespace tarvine::icf
