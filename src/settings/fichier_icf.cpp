#include "settings/fichier_icf.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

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
};

bool litout(int fd, char* tampon, size_t taille, size_t& lus) {
  lus = 0;
  while (lus < taille) {
    const ssize_t n = ::read(fd, tampon + lus, taille - lus);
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
    const ssize_t n = ::pwrite(fd, tampon + faits, taille - faits, position + faits);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    faits += static_cast<size_t>(n);
  }
  return true;
}

// Opens an existing regular file for reading without ever blocking on a
// special file; -1 for anything else.
int ouvrefichier(const fs::path& fichier) {
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Creates a new file beside the given one, with the usual permissions of a
// new file; its name goes into nom.
int fichiertemporaire(const fs::path& dossier, const fs::path& fichier, std::string& nom) {
  static unsigned compteur = 0;
  for (int essai = 0; essai < 100; ++essai) {
    nom = (dossier / ("." + fichier.filename().string() + "." + std::to_string(::getpid()) + "." +
                      std::to_string(++compteur)))
              .string();
    const int fd = ::open(nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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
  Descripteur d(ouvrefichier(fichier));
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

bool ecrire(const fs::path& chemin, const std::vector<std::pair<int, Ligne>>& lignes) {
  for (const auto& [n, ligne] : lignes)
    if (n < 1 || n > NBLIGNES) return false;

  // Write through a link to the file it names, so the link stays a link.
  std::error_code ec;
  fs::path fichier = chemin;
  const fs::file_status lien = fs::symlink_status(chemin, ec);
  if (fs::is_symlink(lien)) {
    fichier = fs::weakly_canonical(chemin, ec);
    if (ec) return false;
  }

  const fs::file_status etat = fs::status(fichier, ec);
  const bool existe = fs::exists(etat);
  if (existe && !fs::is_regular_file(etat)) return false;
  // A file the player made read-only stays as it is.
  if (existe && ::access(fichier.c_str(), R_OK | W_OK) != 0) return false;

  Descripteur source(existe ? ouvrefichier(fichier) : -1);
  if (existe && source.fd < 0) return false;
  struct stat st {};
  if (existe && ::fstat(source.fd, &st) != 0) return false;

  fs::path dossier = fichier.parent_path();
  if (dossier.empty()) dossier = ".";
  std::string modele;
  Descripteur copie(fichiertemporaire(dossier, fichier, modele));
  if (copie.fd < 0) return false;
  auto abandonne = [&modele] {
    ::unlink(modele.c_str());
    return false;
  };

  off_t taille = 0;
  if (existe) {
    char tampon[65536];
    for (;;) {
      size_t lus = 0;
      if (!litout(source.fd, tampon, sizeof tampon, lus)) return abandonne();
      if (lus == 0) break;
      if (!ecrittout(copie.fd, tampon, lus, taille)) return abandonne();
      taille += static_cast<off_t>(lus);
    }
  }
  // Records between the end of the file and a record written past it are
  // written empty, as they would have read.
  int dernier = 0;
  for (const auto& l : lignes) dernier = std::max(dernier, l.first);
  const std::string vide = octets(Ligne{});
  for (int n = 1; n < dernier; ++n) {
    const off_t debut = static_cast<off_t>(n - 1) * LONGUEURLIGNE;
    if (debut < taille) continue;
    if (!ecrittout(copie.fd, vide.data(), vide.size(), debut)) return abandonne();
  }
  for (const auto& [n, ligne] : lignes) {
    const std::string o = octets(ligne);
    if (!ecrittout(copie.fd, o.data(), o.size(), static_cast<off_t>(n - 1) * LONGUEURLIGNE))
      return abandonne();
  }
  // The file keeps its permissions.
  if (existe && ::fchmod(copie.fd, st.st_mode & 07777) != 0) return abandonne();
  if (::close(copie.fd) != 0) {
    copie.fd = -1;
    return abandonne();
  }
  copie.fd = -1;
  if (::rename(modele.c_str(), fichier.c_str()) != 0) return abandonne();
  return true;
}

}  // namespace tarvine::icf
