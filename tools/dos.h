#pragma once
// The four card backs 0.jpg .. 3.jpg: "Standard", "Américain vert", "Américain bleu",
// "Moyen-age".

#include <QString>

class QSvgRenderer;

namespace tarvine::assets {

bool fairedos(QSvgRenderer& jeu, const QString& dossier);

}  // namespace tarvine::assets
