#pragma once
// Pictures kept decoded between two starts: the pixels a picture file gave at
// the size it is drawn, in a file of their own under $XDG_CACHE_HOME/tarvine
// (~/.cache/tarvine), so that a later start reads them back in one go instead
// of loading the decoders and decoding again. An entry names the picture file
// it comes from (its real path, size, modification time and inode) and the
// size asked for; anything that does not match exactly, or any damage to the
// entry, is a miss and the picture is decoded as before. Entries are written
// on a thread, never in the way of a frame; the oldest go when the folder
// grows past a bound.

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace tarvine {

// What identifies one state of a picture file.
struct SourceImage {
  QByteArray chemin;  // the real path, links resolved
  qint64 taille = -1, mtime = 0, inode = 0, peripherique = 0;
  bool valide() const { return taille >= 0; }
  // Invalid when the file is not a regular file.
  static SourceImage de(const QString& fichier);
};

// The folder of the entries.
QString dossierimagesgardees();

// The pixels kept for the source at the size asked for (an invalid size: the
// picture's own); a null image when there are none that match. A format
// given: the pixels kept when that format was asked for, under an entry of
// their own.
QImage imagegardee(const SourceImage& source, QSize voulue,
                   QImage::Format format = QImage::Format_Invalid);
// Keeps them (on a thread when the application runs). Nothing is kept of a
// file changed in the last seconds: a change within the same tick of the
// file system's clock could not be told from it.
void gardeimage(const SourceImage& source, QSize voulue, const QImage& image,
                QImage::Format format = QImage::Format_Invalid);

// The pixels of a kept entry left in its file and read a band of rows at a
// time, as they are drawn: a large picture then takes no memory of the
// program's own between two paints, only the system's cache of the file. The
// entry stays open, so that it reads the same whatever happens to the folder
// meanwhile (the entry replaced or pruned).
class PixelsGardes {
 public:
  ~PixelsGardes();
  PixelsGardes(const PixelsGardes&) = delete;
  PixelsGardes& operator=(const PixelsGardes&) = delete;

  QSize taille() const { return taille_; }
  QImage::Format format() const { return format_; }
  // Rows [premier, premier + n) of the picture into the first n rows of
  // tampon (of the picture's width and format, at least n rows high, as
  // tamponpour() makes it). False when they are outside the picture, or the
  // entry can no longer give them (cut short under it).
  bool lis(int premier, int n, QImage& tampon) const;
  // A buffer for bands of up to `rangs` rows.
  QImage tamponpour(int rangs) const;
  // The whole picture, read into memory; null when it cannot be.
  QImage image() const;

 private:
  friend std::shared_ptr<const PixelsGardes> pixelsgardes(const SourceImage&, QSize,
                                                          QImage::Format);
  PixelsGardes() = default;
  int fd_ = -1;
  qint64 debut_ = 0;  // where the pixels begin in the entry
  QSize taille_;
  int ligne_ = 0;  // bytes a row
  QImage::Format format_ = QImage::Format_Invalid;
};

// The kept pixels as imagegardee() would give them, left in their entry;
// nullptr when there are none that match.
std::shared_ptr<const PixelsGardes> pixelsgardes(const SourceImage& source, QSize voulue,
                                                 QImage::Format format = QImage::Format_Invalid);

// The size the picture's header gives, as kept; invalid when none is kept.
QSize taillegardee(const SourceImage& source);
void gardetaille(const SourceImage& source, QSize taille);

// Removes the oldest entries of the folder until they take no more than
// `limite` bytes (done after each entry written).
void elagueimagesgardees(const QString& dossier, qint64 limite);

// Waits for the entries being written (tests; the application waits for them
// when it ends).
void attendimagesgardees();

}  // namespace tarvine
