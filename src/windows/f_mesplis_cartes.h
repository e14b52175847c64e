#pragma once
// The card pictures of the two trick viewers. The game's JPEGs are made at
// twice the size of a card place; a picture is decoded straight to the size
// of its place times the screen's device pixel ratio, so it stays sharp.

#include <QPixmap>
#include <QSize>
#include <functional>
#include <string>

namespace tarvine {

// The picture of a card file at the size of a place; a null picture when the
// file cannot be read. The main window answers from its own cache.
using ImagesPlis = std::function<QPixmap(const std::string& fichier)>;

// Decodes a card file for a place of this size in pixels.
QPixmap imageplis(const std::string& fichier, QSize place, qreal dpr);

// A loader that decodes each file as it is asked for.
ImagesPlis chargeurplis(QSize place, qreal dpr);

}  // namespace tarvine
