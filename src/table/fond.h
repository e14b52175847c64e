#pragma once
// A table skin as the table draws it: its pixels in memory, or left in the
// picture kept between starts and read from there as each part is painted
// (ui/images_gardees.h).

#include <QPixmap>
#include <memory>

#include "ui/images_gardees.h"

namespace tarvine {

struct Fond {
  Fond(QPixmap image = {}) : image(std::move(image)) {}  // NOLINT: a picture is a skin
  explicit Fond(std::shared_ptr<const PixelsGardes> gardes) : gardes(std::move(gardes)) {}

  bool isNull() const { return image.isNull() && !gardes; }

  QPixmap image;
  // Read from there instead, drawn at its own size (one pixel of the picture
  // for a pixel of the screen).
  std::shared_ptr<const PixelsGardes> gardes;
};

}  // namespace tarvine
