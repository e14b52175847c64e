#include "ui/images_gardees.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QColorSpace>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <vector>

#include "ui/lecture_image.h"

namespace tarvine {

namespace {

// Changed whenever the layout below or what is kept changes: older entries
// are then never read.
constexpr quint32 VERSION = 1;
constexpr char MAGIE[8] = {'T', 'A', 'R', 'V', 'I', 'M', 'G', '\n'};
enum Genre : quint32 { PIXELS = 1, TAILLE = 2 };
// A file changed this recently is not kept (see gardeimage).
constexpr qint64 RECENT_NS = 2'000'000'000;
// The most the folder holds: enough for every picture of a few skins at a
// few zooms; the oldest entries go first beyond it.
constexpr qint64 TAILLE_DOSSIER = 96ll << 20;

struct Entete {
  char magie[8];
  quint32 version, genre;
  qint64 taille, mtime, inode, peripherique;
  qint32 voulue_l, voulue_h;
  // PIXELS: the picture, its bytes per line and its QImage::Format;
  // TAILLE: the header's size, the other two 0.
  qint32 largeur, hauteur, ligne, format;
  quint32 longueurchemin;  // the source's path follows, then the pixels
};
static_assert(sizeof(Entete) == 80 && offsetof(Entete, largeur) == 56, "the entries' layout");

bool formatgarde(qint32 f) {
  switch (f) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_Grayscale8:
    case QImage::Format_RGB888:
      return true;
    default:
      return false;
  }
}

// format: the format the reader asked the pixels in (a picture kept in fewer
// bytes), else invalid: each has an entry of its own.
QString nomentree(const SourceImage& s, Genre genre, QSize voulue,
                  QImage::Format format = QImage::Format_Invalid) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  h.addData(QByteArray::number(VERSION) + ' ' + QByteArray::number(genre) + ' ' +
            QByteArray::number(voulue.width()) + 'x' + QByteArray::number(voulue.height()) + ' ');
  if (format != QImage::Format_Invalid) h.addData("f" + QByteArray::number(format) + ' ');
  h.addData(s.chemin);
  return dossierimagesgardees() + '/' + QString::fromLatin1(h.result().toHex()) + ".img";
}

Entete entete(const SourceImage& s, Genre genre, QSize voulue) {
  Entete e{};
  std::memcpy(e.magie, MAGIE, sizeof MAGIE);
  e.version = VERSION;
  e.genre = genre;
  e.taille = s.taille;
  e.mtime = s.mtime;
  e.inode = s.inode;
  e.peripherique = s.peripherique;
  e.voulue_l = voulue.width();
  e.voulue_h = voulue.height();
  e.longueurchemin = static_cast<quint32>(s.chemin.size());
  return e;
}

bool litout(int fd, char* ou, qint64 n) {
  while (n > 0) {
    const ssize_t lu = ::read(fd, ou, static_cast<size_t>(std::min<qint64>(n, 1 << 30)));
    if (lu <= 0) return false;
    ou += lu;
    n -= lu;
  }
  return true;
}

// An open entry, closed when done with.
struct Descripteur {
  int fd;
  ~Descripteur() {
    if (fd >= 0) ::close(fd);
  }
};

// Opens the entry and checks everything but the pixels: the same source, the
// same size asked for, a picture of sane dimensions and a file of exactly the
// length they need. Leaves the descriptor at the pixels.
bool ouvre(Descripteur& d, Entete& e, const SourceImage& s, Genre genre, QSize voulue,
           QImage::Format format = QImage::Format_Invalid) {
  d.fd = ::open(QFile::encodeName(nomentree(s, genre, voulue, format)).constData(),
                O_RDONLY | O_CLOEXEC);
  if (d.fd < 0) return false;
  struct stat st;
  if (::fstat(d.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (!litout(d.fd, reinterpret_cast<char*>(&e), sizeof e)) return false;
  const Entete attendu = entete(s, genre, voulue);
  if (std::memcmp(e.magie, MAGIE, sizeof MAGIE) != 0 || e.version != VERSION || e.genre != genre ||
      e.taille != attendu.taille || e.mtime != attendu.mtime || e.inode != attendu.inode ||
      e.peripherique != attendu.peripherique || e.voulue_l != attendu.voulue_l ||
      e.voulue_h != attendu.voulue_h || e.longueurchemin != attendu.longueurchemin)
    return false;
  if (e.largeur <= 0 || e.hauteur <= 0 || static_cast<qint64>(e.largeur) * e.hauteur > PIXELSMAX)
    return false;
  const qint64 pixels = genre == PIXELS ? static_cast<qint64>(e.ligne) * e.hauteur : 0;
  if (genre == PIXELS && (e.ligne <= 0 || !formatgarde(e.format))) return false;
  if (genre == TAILLE && (e.ligne != 0 || e.format != 0)) return false;
  if (st.st_size != static_cast<qint64>(sizeof e) + e.longueurchemin + pixels) return false;
  QByteArray chemin(e.longueurchemin, Qt::Uninitialized);
  return litout(d.fd, chemin.data(), chemin.size()) && chemin == s.chemin;
}

void ecrit(const QString& nom, const Entete& e, const QByteArray& chemin, const QImage& image) {
  if (!QDir().mkpath(QFileInfo(nom).path())) return;
  QSaveFile f(nom);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(reinterpret_cast<const char*>(&e), sizeof e);
  f.write(chemin);
  if (!image.isNull())
    f.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  if (f.commit()) elagueimagesgardees(QFileInfo(nom).path(), TAILLE_DOSSIER);
}

void garde(const SourceImage& s, Genre genre, QSize voulue, const QImage& image, QSize taille,
           QImage::Format format = QImage::Format_Invalid) {
  if (!s.valide()) return;
  const qint64 maintenant = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
  if (s.mtime > maintenant - RECENT_NS) return;
  Entete e = entete(s, genre, voulue);
  e.largeur = taille.width();
  e.hauteur = taille.height();
  if (genre == PIXELS) {
    e.ligne = static_cast<qint32>(image.bytesPerLine());
    e.format = image.format();
  }
  const QString nom = nomentree(s, genre, voulue, format);
  if (QCoreApplication::instance())
    QThreadPool::globalInstance()->start(
        [nom, e, chemin = s.chemin, image] { ecrit(nom, e, chemin, image); });
  else
    ecrit(nom, e, s.chemin, image);
}

}  // namespace

SourceImage SourceImage::de(const QString& fichier) {
  SourceImage s;
  const QString reel = QFileInfo(fichier).canonicalFilePath();
  if (reel.isEmpty()) return s;
  struct stat st;
  if (::stat(QFile::encodeName(reel).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return s;
  s.chemin = reel.toUtf8();
  s.taille = st.st_size;
  s.mtime = static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  s.inode = static_cast<qint64>(st.st_ino);
  s.peripherique = static_cast<qint64>(st.st_dev);
  return s;
}

QString dossierimagesgardees() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tarvine";
}

QImage imagegardee(const SourceImage& s, QSize voulue, QImage::Format format) {
  const auto gardes = pixelsgardes(s, voulue, format);
  return gardes ? gardes->image() : QImage();
}

void gardeimage(const SourceImage& s, QSize voulue, const QImage& image, QImage::Format format) {
  // Only what a reading gives back exactly: plain formats, no colour space
  // to convert from.
  if (image.isNull() || !formatgarde(image.format()) || image.colorSpace().isValid() ||
      image.devicePixelRatio() != 1)
    return;
  garde(s, PIXELS, voulue, image, image.size(), format);
}

PixelsGardes::~PixelsGardes() {
  if (fd_ >= 0) ::close(fd_);
}

bool PixelsGardes::lis(int premier, int n, QImage& tampon) const {
  if (premier < 0 || n < 0 || premier + n > taille_.height() || tampon.height() < n ||
      tampon.width() != taille_.width() || tampon.format() != format_ ||
      tampon.bytesPerLine() != ligne_)
    return false;
  char* ou = reinterpret_cast<char*>(tampon.bits());
  qint64 reste = static_cast<qint64>(n) * ligne_;
  off_t depuis = static_cast<off_t>(debut_ + static_cast<qint64>(premier) * ligne_);
  while (reste > 0) {
    const ssize_t lu = ::pread(fd_, ou, static_cast<size_t>(reste), depuis);
    if (lu <= 0) return false;
    ou += lu;
    depuis += lu;
    reste -= lu;
  }
  return true;
}

QImage PixelsGardes::tamponpour(int rangs) const {
  QImage tampon(taille_.width(), std::clamp(rangs, 1, taille_.height()), format_);
  return tampon.bytesPerLine() == ligne_ ? tampon : QImage();
}

QImage PixelsGardes::image() const {
  QImage tout = tamponpour(taille_.height());
  return !tout.isNull() && lis(0, taille_.height(), tout) ? tout : QImage();
}

std::shared_ptr<const PixelsGardes> pixelsgardes(const SourceImage& s, QSize voulue,
                                                 QImage::Format format) {
  if (!s.valide()) return nullptr;
  Descripteur d{-1};
  Entete e;
  if (!ouvre(d, e, s, PIXELS, voulue, format)) return nullptr;
  std::shared_ptr<PixelsGardes> p(new PixelsGardes);
  p->taille_ = QSize(e.largeur, e.hauteur);
  p->ligne_ = e.ligne;
  p->format_ = static_cast<QImage::Format>(e.format);
  p->debut_ = static_cast<qint64>(sizeof e) + e.longueurchemin;
  // A row of another length than the picture's in memory would be drawn
  // askew: such an entry is a miss.
  if (p->tamponpour(1).isNull()) return nullptr;
  p->fd_ = d.fd;
  d.fd = -1;
  return p;
}

QSize taillegardee(const SourceImage& s) {
  if (!s.valide()) return {};
  Descripteur d{-1};
  Entete e;
  if (!ouvre(d, e, s, TAILLE, {})) return {};
  return {e.largeur, e.hauteur};
}

void gardetaille(const SourceImage& s, QSize taille) {
  if (taille.isValid() && !taille.isEmpty()) garde(s, TAILLE, {}, {}, taille);
}

void elagueimagesgardees(const QString& dossier, qint64 limite) {
  // Entries may be written, replaced or removed while the folder is read:
  // each one's time and size are taken once, and the sort works on those.
  // (Sorting the listing by time reads each file's time again as it
  // compares, and a file gone in between makes the order inconsistent.)
  static std::mutex elagage;
  const std::lock_guard<std::mutex> verrou(elagage);
  struct Entree {
    qint64 temps, taille;
    QString chemin;
  };
  std::vector<Entree> entrees;
  qint64 total = 0;
  for (const QFileInfo& i : QDir(dossier).entryInfoList({"*.img"}, QDir::Files, QDir::Unsorted)) {
    const QDateTime t = i.lastModified();
    if (!t.isValid()) continue;  // gone already
    entrees.push_back({t.toMSecsSinceEpoch(), i.size(), i.filePath()});
    total += entrees.back().taille;
  }
  // The newest first: removed from the end.
  std::sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
    return a.temps != b.temps ? a.temps > b.temps : a.chemin < b.chemin;
  });
  while (total > limite && !entrees.empty()) {
    if (QFile::remove(entrees.back().chemin)) total -= entrees.back().taille;
    entrees.pop_back();
  }
}

void attendimagesgardees() {
  if (QCoreApplication::instance()) QThreadPool::globalInstance()->waitForDone();
}

}  // namespace tarvine
