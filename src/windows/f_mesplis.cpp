/*
 * Shows a list of card pictures in a modal window. The constructor makes all 32 labels once,
 * hidden; prepare fills and shows as many as there are files, then resizes and recentres the
 * window, and ouvre adds the modal wait.
 */
#include "windows/f_mesplis.h"

#include <QLabel>

#include "engine/voirplis.h"
#include "locale/noms_lecteur.h"
#include "ui/centrage.h"
#include "ui/texte.h"

namespace tarvine {

F_mesplis::F_mesplis(const Jeu& jeu, const Echelle& e, ImagesPlis images, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      textes_(jeu),
      echelle_(e),
      images_(std::move(images)) {
  setObjectName("F_mesplis");
  setModal(true);
  setWindowTitle(q(jeu.fenetremesplis.titre));
  // Each place lies above the ones before it: the upper card of a column
  // shows its corner above the lower one, and each column its left edge.
  for (int i = 0; i < 32; ++i) {
    auto* l = new QLabel(this);
    l->setObjectName(QString("Plis%1").arg(i));
    // Even places form the upper row, odd ones the lower: place 5 falls in column 2, lower row.
    l->setGeometry(e.carte(ECART_COLONNES * (i / 2), ECART_RANGEES * (i % 2)));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->hide();
    Plis[i] = l;
  }
  setFixedSize(e.px(largeurmesplis(32)), e.px(HAUTEUR_MESPLIS));
}

void F_mesplis::prepare(const std::vector<std::string>& f) {
  // Files past the 32nd are dropped; an empty list hides every place.
  const int n = static_cast<int>(std::min<std::size_t>(f.size(), Plis.size()));
  for (int i = 0; i < 32; ++i) {
    fichiers[i] = i < n ? f[i] : std::string();
    Plis[i]->setPixmap(i < n ? images_(fichiers[i]) : QPixmap());
    Plis[i]->setAccessibleName(q(nomimagelu(textes_, fichiers[i])));
    Plis[i]->setVisible(i < n);
  }
  // The width follows the number of cards, so it is set before centring, which would otherwise use
  // the previous size.
  setFixedSize(echelle_.px(largeurmesplis(n)), echelle_.px(HAUTEUR_MESPLIS));
  centresur(*this, parentWidget());
}

void F_mesplis::ouvre(const std::vector<std::string>& f) {
  prepare(f);
  exec();
}

}  // namespace tarvine
