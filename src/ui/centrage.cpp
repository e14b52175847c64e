#include "ui/centrage.h"

#include <QWidget>

namespace tarvine {

void centresur(QWidget& fenetre, const QWidget* autre) {
  if (!autre) return;
  const QSize taille = fenetre.frameGeometry().size();
  fenetre.move(autre->frameGeometry().center() - QPoint(taille.width() / 2, taille.height() / 2));
}

}  // namespace tarvine
