#include "settings/fichier_icf.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace tarvine::icf {

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
struct Descripteur {
  int fd = -1;
  explicit Descripteur(int f) : fd(f) {}
  ~Descripteur() {
    if (fd >= 0) ::close(fd);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  // Closes it now; false (errno set) when the system reports a failed write.
  bool ferme() {
    const int r = ::close(fd);
    fd = -1;
    return r == 0;
  }
};

// Reads up to taille bytes from position (or from where the descriptor stands
// when position is negative).
bool litout(int fd, char* tampon, size_t taille, size_t& lus, off_t position = -1) {
  lus = 0;
  while (lus < taille) {
    const ssize_t n = position < 0 ? ::read(fd, tampon + lus, taille - lus)
                                   : ::pread(fd, tampon + lus, taille - lus, position + off_t(lus));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    lus += static_cast<size_t>(n);
  }
  return true;
}

bool ecrittout(int fd, const char* tampon, size_t taille, off_t position) {
  size_t faits = 0;
  while (faits < taille) {
    const ssize_t n = ::pwrite(fd, tampon + faits, taille - faits, position + off_t(faits));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    faits += static_cast<size_t>(n);
  }
  return true;
}

// Opens an existing regular file without ever blocking on a special file;
// -1 (errno set) for anything else.
int ouvrefichier(const fs::path& fichier, int acces) {
  const int fd = ::open(fichier.c_str(), acces | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  const bool lu = ::fstat(fd, &st) == 0;
  if (!lu || !S_ISREG(st.st_mode)) {
    const int e = !lu ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
}

// The file a name stands for: through a link, the file it names, so that the
// link stays a link.
fs::path cible(const fs::path& chemin, int& erreur) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(chemin, ec))) return chemin;
  fs::path fichier = fs::weakly_canonical(chemin, ec);
  if (ec) erreur = ec.value() != 0 ? ec.value() : ENOENT;
  return fichier;
}

fs::path dossierde(const fs::path& fichier) {
  fs::path dossier = fichier.parent_path();
  return dossier.empty() ? fs::path(".") : dossier;
}

// Temporary files are ".<name>.<pid>.<n>" beside the file.
std::string prefixetemporaire(const fs::path& fichier) {
  return "." + fichier.filename().string() + ".";
}

// Creates a new file beside the given one, with the usual permissions of a
// new file; its name goes into nom.
int fichiertemporaire(const fs::path& fichier, std::string& nom) {
  static unsigned compteur = 0;
  for (int essai = 0; essai < 100; ++essai) {
    nom = (dossierde(fichier) / (prefixetemporaire(fichier) + std::to_string(::getpid()) + "." +
                                 std::to_string(++compteur)))
              .string();
    const int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

using Ecritures = std::vector<std::pair<int, Ligne>>;

// The part of the file a write changes, as it will be: from the first record
// written (or the first missing record before one written past the end) to
// the end of the last record written. The file's bytes in between are kept.
struct Tranche {
  off_t debut = 0;
  std::string octets;
};

bool tranche(int fd, off_t taille, const Ecritures& lignes, Tranche& t) {
  int dernier = 0;
  off_t debut = off_t(NBLIGNES) * LONGUEURLIGNE;
  for (const auto& [n, ligne] : lignes) {
    dernier = std::max(dernier, n);
    debut = std::min(debut, off_t(n - 1) * LONGUEURLIGNE);
  }
  // Records between the end of the file and a record written past it are
  // written empty, as they would have read.
  const off_t premiervide = (taille + LONGUEURLIGNE - 1) / LONGUEURLIGNE * LONGUEURLIGNE;
  if (premiervide < off_t(dernier - 1) * LONGUEURLIGNE) debut = std::min(debut, premiervide);
  const off_t fin = off_t(dernier) * LONGUEURLIGNE;
  t.debut = debut;
  t.octets.assign(static_cast<size_t>(fin - debut), '\0');
  if (fd >= 0 && debut < taille) {
    size_t lus = 0;
    if (!litout(fd, t.octets.data(), static_cast<size_t>(std::min(fin, taille) - debut), lus,
                debut))
      return false;
  }
  const std::string vide = octets(Ligne{});
  for (int n = 1; n < dernier; ++n) {
    const off_t d = off_t(n - 1) * LONGUEURLIGNE;
    if (d >= taille) t.octets.replace(static_cast<size_t>(d - debut), vide.size(), vide);
  }
  for (const auto& [n, ligne] : lignes)
    t.octets.replace(static_cast<size_t>(off_t(n - 1) * LONGUEURLIGNE - debut), LONGUEURLIGNE,
                     octets(ligne));
  return true;
}

// The folder of a file to the disk (its entries: a new file, a rename). A
// file system that cannot sync a folder already keeps its entries in order.
void synchronisedossier(const fs::path& fichier) {
  const fs::path dossier = fichier.has_parent_path() ? fichier.parent_path() : fs::path(".");
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// The whole-file replacement: 0, or the errno value of what failed.
int remplace(const fs::path& fichier, bool existe, const Ecritures& lignes) {
  Descripteur source(existe ? ouvrefichier(fichier, O_RDONLY) : -1);
  struct stat st {};
  if (existe && (source.fd < 0 || ::fstat(source.fd, &st) != 0)) return errno;

  std::string modele;
  Descripteur copie(fichiertemporaire(fichier, modele));
  if (copie.fd < 0) return errno;
  auto abandonne = [&modele](int erreur) {
    ::unlink(modele.c_str());
    return erreur;
  };

  // The copy takes the file's owner and group, or the file is not replaced.
  if (existe) {
    struct stat neuf {};
    if (::fstat(copie.fd, &neuf) != 0) return abandonne(errno);
    if ((neuf.st_uid != st.st_uid || neuf.st_gid != st.st_gid) &&
        ::fchown(copie.fd, st.st_uid, st.st_gid) != 0)
      return abandonne(errno);
  }

  Tranche t;
  if (!tranche(source.fd, st.st_size, lignes, t)) return abandonne(errno);
  if (existe) {
    char tampon[65536];
    off_t taille = 0;
    for (;;) {
      size_t lus = 0;
      if (!litout(source.fd, tampon, sizeof tampon, lus, taille)) return abandonne(errno);
      if (lus == 0) break;
      if (!ecrittout(copie.fd, tampon, lus, taille)) return abandonne(errno);
      taille += static_cast<off_t>(lus);
    }
  }
  if (!ecrittout(copie.fd, t.octets.data(), t.octets.size(), t.debut)) return abandonne(errno);
  // The file keeps its permissions.
  if (existe && ::fchmod(copie.fd, st.st_mode & 07777) != 0) return abandonne(errno);
  // On the disk before it takes the file's name, and the folder with the
  // copy's entry: a power cut leaves the old file or the new one, never an
  // empty or a half-written one under the name.
  if (::fsync(copie.fd) != 0) return abandonne(errno);
  if (!copie.ferme()) return abandonne(errno);
  synchronisedossier(fichier);
  if (::rename(modele.c_str(), fichier.c_str()) != 0) return abandonne(errno);
  // And the new name: once the game goes on, the write is kept.
  synchronisedossier(fichier);
  return 0;
}

// The records written into the file itself, in one write: 0, or the errno
// value of what failed (a file that grew is cut back to its size).
int ecritdedans(const fs::path& fichier, const Ecritures& lignes) {
  Descripteur d(ouvrefichier(fichier, O_RDWR));
  struct stat st {};
  if (d.fd < 0 || ::fstat(d.fd, &st) != 0) return errno;
  Tranche t;
  if (!tranche(d.fd, st.st_size, lignes, t)) return errno;
  if (!ecrittout(d.fd, t.octets.data(), t.octets.size(), t.debut)) {
    const int erreur = errno;
    if (::ftruncate(d.fd, st.st_size) != 0) {
    }
    return erreur;
  }
  if (!d.ferme()) return errno;
  return 0;
}

int ecrit(const fs::path& chemin, const Ecritures& lignes) {
  for (const auto& [n, ligne] : lignes)
    if (n < 1 || n > NBLIGNES) return EINVAL;
  if (lignes.empty()) return 0;

  int erreur = 0;
  const fs::path fichier = cible(chemin, erreur);
  if (erreur != 0) return erreur;
  struct stat st {};
  const bool existe = ::stat(fichier.c_str(), &st) == 0;
  if (!existe && errno != ENOENT) return errno;
  if (existe && S_ISDIR(st.st_mode)) return EISDIR;
  if (existe && !S_ISREG(st.st_mode)) return EINVAL;
  // A file the player made read-only stays as it is.
  if (existe && ::access(fichier.c_str(), R_OK | W_OK) != 0) return errno;

  // A file with other names is written in place, so they all see the write.
  if (existe && st.st_nlink > 1) return ecritdedans(fichier, lignes);
  erreur = remplace(fichier, existe, lignes);
  if (erreur == 0 || !existe) return erreur;
  return ecritdedans(fichier, lignes);
}

bool chiffres(const std::string& s, size_t max) {
  return !s.empty() && s.size() <= max &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string nomfixe(std::string_view texte) {
  std::string nom(texte.substr(0, LONGUEURNOM));
  nom.resize(LONGUEURNOM, ' ');
  return nom;
}

std::string octets(const Ligne& ligne) {
  std::string o = ligne.nom;
  o.resize(LONGUEURNOM, ' ');
  const auto v = static_cast<uint16_t>(ligne.valeur);
  o.push_back(static_cast<char>(v & 0xFF));
  o.push_back(static_cast<char>(v >> 8));
  return o;
}

Lignes lire(const fs::path& fichier) {
  Lignes lignes{};
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(fichier, ec))) {
    // Opening the file creates it when it is missing.
    const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
    return lignes;
  }
  Descripteur d(ouvrefichier(fichier, O_RDONLY));
  if (d.fd < 0) return lignes;
  char tampon[NBLIGNES * LONGUEURLIGNE];
  size_t lus = 0;
  if (!litout(d.fd, tampon, sizeof tampon, lus)) return Lignes{};
  for (int n = 1; n <= NBLIGNES; ++n) {
    const size_t debut = static_cast<size_t>(n - 1) * LONGUEURLIGNE;
    if (debut + LONGUEURLIGNE > lus) break;
    const char* l = tampon + debut;
    lignes[n].nom.assign(l, LONGUEURNOM);
    const auto bas = static_cast<uint8_t>(l[LONGUEURNOM]);
    const auto haut = static_cast<uint8_t>(l[LONGUEURNOM + 1]);
    lignes[n].valeur = static_cast<int16_t>(static_cast<uint16_t>(bas | (haut << 8)));
  }
  return lignes;
}

bool ecrire(const fs::path& fichier, const Ecritures& lignes, int* raison) {
  const int erreur = ecrit(fichier, lignes);
  if (raison) *raison = erreur;
  return erreur == 0;
}

namespace {

// A regular file opened for a lock (read and write when it may be, or read
// only: a lock needs no write access); -1, errno set, for anything else.
int ouvrepourverrou(const fs::path& nom) {
  const int acces = O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW;
  int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | acces, 0666);
  if (fd < 0) fd = ::open(nom.c_str(), O_RDONLY | acces);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = e;
    return -1;
  }
  return fd;
}

// Whether the descriptor is still the file the name stands for.
bool toujourslefichier(int fd, const fs::path& nom) {
  struct stat ouvert {
  }, present{};
  return ::fstat(fd, &ouvert) == 0 && ::stat(nom.c_str(), &present) == 0 &&
         ouvert.st_dev == present.st_dev && ouvert.st_ino == present.st_ino;
}

}  // namespace

Verrou::Verrou(const fs::path& chemin, Mode mode, std::chrono::milliseconds attente) {
  const fs::path fichier = cible(chemin, erreur_);
  if (erreur_ != 0) return;
  const fs::path nom = dossierde(fichier) / ("." + fichier.filename().string() + ".lock");
  const int operation = (mode == Exclusif ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto limite = std::chrono::steady_clock::now() + attente;
  // A file replaced under this one's lock is locked again, a bounded number of times.
  for (int remplacements = 0; remplacements < 1000;) {
    surfichier_ = false;
    fd_ = ouvrepourverrou(nom);
    if (fd_ < 0) {
      surfichier_ = true;
      fd_ = ouvrepourverrou(fichier);
    }
    if (fd_ < 0) {
      erreur_ = errno;
      return;
    }
    if (::flock(fd_, operation) == 0) {
      // The settings file is replaced by each write: the lock must be on the
      // file that now bears the name.
      if (!surfichier_ || toujourslefichier(fd_, fichier)) return;
      ::close(fd_);
      fd_ = -1;
      ++remplacements;
      continue;
    }
    const int e = errno;
    ::close(fd_);
    fd_ = -1;
    if (e != EWOULDBLOCK && e != EINTR) {
      erreur_ = e;
      return;
    }
    // The other program holds it for one read and one write of a small
    // file; one that keeps it longer (stopped in a debugger, or a script
    // holding it) is not waited for beyond the limit.
    if (std::chrono::steady_clock::now() >= limite) {
      erreur_ = EWOULDBLOCK;
      return;
    }
    const timespec pas{0, 1'000'000};
    ::nanosleep(&pas, nullptr);
  }
  erreur_ = EWOULDBLOCK;
}

Verrou::~Verrou() {
  if (fd_ >= 0) ::close(fd_);
}

void nettoie(const fs::path& chemin) {
  int erreur = 0;
  const fs::path fichier = cible(chemin, erreur);
  if (erreur != 0) return;
  const std::string prefixe = prefixetemporaire(fichier);
  std::error_code ec;
  for (fs::directory_iterator it(dossierde(fichier), ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    if (nom.compare(0, prefixe.size(), prefixe) != 0) continue;
    const std::string reste = nom.substr(prefixe.size());
    const size_t point = reste.find('.');
    if (point == std::string::npos) continue;
    const std::string pid = reste.substr(0, point);
    if (!chiffres(pid, 9) || !chiffres(reste.substr(point + 1), 10)) continue;
    const long numero = std::stol(pid);
    if (numero <= 0 || numero == ::getpid()) continue;
    // Only the file of a program that no longer runs.
    if (::kill(static_cast<pid_t>(numero), 0) == 0 || errno != ESRCH) continue;
    std::error_code e;
    if (fs::is_regular_file(it->symlink_status(e))) ::unlink(it->path().c_str());
  }
}

}  // namespace tarvine::icf
