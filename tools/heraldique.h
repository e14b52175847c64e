#pragma once
// Heraldic shapes shared by the medieval back and the icon.

#include <QPainterPath>

namespace tarvine::assets {

// A fleur-de-lis filling the square [-1, 1] x [-1, 1], tip up.
QPainterPath fleurdelys();

// A heater shield filling the rectangle [-1, 1] x [-1, 1.2], flat side up.
QPainterPath ecu();

}  // namespace tarvine::assets
