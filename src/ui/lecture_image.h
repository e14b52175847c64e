#pragma once
// Reading a picture the player may have supplied: a file that claims an
// enormous size is refused before anything is decoded, so a broken or hostile
// picture costs no more memory than a big photograph.

#include <QImage>
#include <QSize>
#include <QString>

namespace tarvine {

// The most pixels a picture may claim (a 48-megapixel photograph fits).
inline constexpr qint64 PIXELSMAX = 50'000'000;

// The picture of the file, scaled to voulue when it is valid; a null image
// when the file is missing, not a regular file, unreadable or claims more
// than PIXELSMAX pixels. The pixels an earlier start decoded from the same
// file at the same size are read back instead (ui/images_gardees.h).
// compact: an opaque picture comes in three bytes a pixel
// (QImage::Format_RGB888) instead of four, the same colours; for a large
// picture drawn at its own size, which a paint then copies as it would the
// other.
QImage lireimage(const QString& fichier, QSize voulue = {}, bool compact = false);

// The size a picture file's header gives (kept between starts, like the
// pictures themselves: ui/images_gardees.h); invalid when it cannot be read.
QSize tailleimage(const QString& fichier);

// Whether the name is a regular file (through links): only those are opened,
// since opening a pipe or a device put in a picture's place would wait for
// ever. Anything else is a missing picture.
bool fichierordinaire(const QString& fichier);

}  // namespace tarvine
