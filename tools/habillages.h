#pragma once
// The five table skins fondjeu1.jpg .. fondjeu5.jpg: felt, wood, grass, beach, bridge.

#include <QString>

namespace tarvine::assets {

// Twice the main window's 600 x 446 px client area, for 2x screens.
constexpr int LARGEURFOND = 1200;
constexpr int HAUTEURFOND = 892;

bool fairehabillages(const QString& dossier);

}  // namespace tarvine::assets
