#pragma once
// The program icon: a fan of cards with a trump sign. tarvine.png (256 px) in the game
// directory, and the hicolor sizes under `icones`/hicolor/<n>x<n>/apps/tarvine.png.

#include <QString>

class QSvgRenderer;

namespace tarvine::assets {

bool faireicone(QSvgRenderer& jeu, const QString& dossier, const QString& icones);

}  // namespace tarvine::assets
