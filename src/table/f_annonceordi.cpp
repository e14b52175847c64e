/*
 * Builds a modal window with five overlapping card places, hidden until a card is given for them.
 * The two lists are read in step and the shorter one ends the loop; the place held in each card,
 * not its index, picks the widget.
 */
#include "table/f_annonceordi.h"

#include <QKeyEvent>

#include "table/cache_images.h"
#include "table/image_carte.h"
#include "ui/centrage.h"
#include "ui/texte.h"

namespace tarvine {

F_annonceordi::F_annonceordi(const Echelle& e, CacheImages& cache, const std::string& titre,
                             int largeur, const std::vector<CarteAnnoncee>& cartes,
                             const std::vector<std::string>& fichiers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("F_annonceordi");
  setWindowTitle(q(titre));
  setModal(true);
  // A width of zero or less falls back to 3675 twips.
  setFixedSize(e.px(largeur > 0 ? largeur : 3675), e.px(HAUTEUR));
  for (int i = 0; i < 5; ++i) {
    carteann[i] = new ImageCarte(i, this);
    carteann[i]->setObjectName(QString("carteann%1").arg(i));
    carteann[i]->setGeometry(e.carte(GAUCHES[i], 0));
    carteann[i]->hide();
  }
  for (std::size_t n = 0; n < cartes.size() && n < fichiers.size(); ++n) {
    const int place = cartes[n].place;
    if (place < 0 || place > 4) continue;
    // With no picture from the cache the copy stays null, and the place is still shown, without an
    // image.
    if (const QPixmap* image = cache.image(fichiers[n])) images_[place] = *image;
    carteann[place]->metimage(images_[place].isNull() ? nullptr : &images_[place]);
    carteann[place]->show();
  }
  for (ImageCarte* c : carteann) c->raise();  // each above the ones before
  centresur(*this, parent);
}

// Takes Enter from the main keys and the keypad; other keys go on to QDialog, which handles
// Escape.
void F_annonceordi::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace tarvine
