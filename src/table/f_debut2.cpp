/*
 * Asks, in a modal dialog, how many games and sets the next match has. The constructor builds the
 * widgets once and place() lays them out from the scale, so a zoom change repeats just the layout.
 * demande() clears sortie_, centres the dialog and blocks in exec(); the start button or a
 * confirmed quit sets sortie_ and ends it, while reject() and closeEvent() turn other closings
 * away. Texts, callbacks and the skin's colour are left to the owner to set.
 */
#include "table/f_debut2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "table/cache_images.h"
#include "ui/centrage.h"
#include "ui/style_zoom.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

// Dark or light text, whichever reads better on the colour.
QColor texte(QColor fond) {
  // The default frame green (0, 0xC0, 0) has a lightness of 96/255, about 0.38, and so gets the
  // light text.
  return fond.lightnessF() < 0.45 ? QColor(0xFFFFC0) : QColor(Qt::black);
}
}  // namespace

F_Debut2::F_Debut2(const Echelle& e, CacheImages& cache, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), echelle_(e), cache_(cache) {
  setObjectName("F_Debut2");
  setModal(true);

  // Radio buttons exclude each other within one parent: with a single frame for both rows,
  // choosing the sets would uncheck the games.
  Frame1_ = new QGroupBox(this);
  Frame2_ = new QGroupBox(this);
  for (int i = 0; i < 3; ++i) {
    O_nbparties[i] = new QRadioButton(Frame1_);
    O_nbparties[i]->setObjectName(QString("O_nbparties%1").arg(i));
    O_nbmanches[i] = new QRadioButton(Frame2_);
    O_nbmanches[i]->setObjectName(QString("O_nbmanches%1").arg(i));
  }
  O_nbparties[0]->setChecked(true);
  O_nbmanches[0]->setChecked(true);

  Command1 = new QPushButton(this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  Command2 = new QPushButton(this);
  Command2->setObjectName("Command2");
  Command3 = new QPushButton(this);
  Command3->setObjectName("Command3");
  stylecoches(*this);  // the boxes at the zoom
  place();

  connect(Command1, &QPushButton::clicked, this, [this] {
    sortie_ = true;
    accept();
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    if (options) options();
    // Back from the options, Enter starts the match, as it did before.
    Command1->setFocus();
    Command1->setDefault(true);
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    if (quitter && quitter()) {
      sortie_ = true;
      // Not reject(), which is overridden to do nothing: done() makes exec() return Rejected, and
      // demande() then gives no choice.
      done(QDialog::Rejected);
      return;
    }
    // The question was cancelled: Enter starts the match again, as it did
    // before, rather than asking to quit once more.
    Command1->setFocus();
    Command1->setDefault(true);
  });
  metcadre(cadre_);
}

void F_Debut2::place() {
  const Echelle& e = echelle_;
  setFont(e.police(8.25));
  setFixedSize(e.px(5280), e.px(4575));
  Frame1_->setGeometry(e.rect(240, 2040, 2295, 1455));
  Frame2_->setGeometry(e.rect(2640, 2040, 2415, 1455));
  const double hauts[3] = {240, 600, 960};
  for (int i = 0; i < 3; ++i) {
    O_nbparties[i]->setGeometry(e.rect(480, hauts[i], 1695, 300));
    O_nbmanches[i]->setGeometry(e.rect(120, hauts[i], 2235, 300));
  }
  Command1->setGeometry(e.rect(240, 3600, 1695, 383));
  Command2->setGeometry(e.rect(2040, 3600, 1695, 383));
  Command3->setGeometry(e.rect(3840, 3960, 1215, 375));
}

void F_Debut2::metechelle(const Echelle& echelle) {
  if (echelle.zoom() == echelle_.zoom() && echelle.ppp() == echelle_.ppp()) return;
  echelle_ = echelle;
  place();
  // The new size grows from the top left corner, so the dialog must be centred again; a hidden one
  // is centred by demande().
  if (isVisible()) centre();
  update();
}

void F_Debut2::centre() {
  if (!parentWidget() || !placelibre()) return;
  const QRect p = parentWidget()->frameGeometry();
  move(p.center() - QPoint(width() / 2, height() / 2));
}

void F_Debut2::mettextes(const TextesDebut& t) {
  Frame1_->setTitle(q(t.Frame1));
  Frame2_->setTitle(q(t.Frame2));
  for (int i = 0; i < 3; ++i) {
    O_nbparties[i]->setText(q(t.O_nbparties[i]));
    O_nbmanches[i]->setText(q(t.O_nbmanches[i]));
  }
  Command1->setText(q(t.Command1));
  Command2->setText(q(t.Command2));
  Command3->setText(q(t.Command3));
}

void F_Debut2::metnom(const std::string& nom) { setAccessibleName(q(nom)); }

void F_Debut2::metcadre(QColor couleur) {
  cadre_ = couleur;
  const QColor t = texte(couleur);
  for (QWidget* w : {static_cast<QWidget*>(Frame1_), static_cast<QWidget*>(Frame2_)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, t);
    w->setPalette(p);
    for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->setPalette(p);
  }
  update();
}

// The choices are the buttons' indexes, 0 to 2, not numbers of games or sets. The dialog is
// reused, so the buttons keep the last choice when it opens again.
std::optional<ChoixDebut> F_Debut2::demande() {
  sortie_ = false;
  centre();
  if (exec() != QDialog::Accepted) return std::nullopt;
  ChoixDebut choix;
  for (int i = 0; i < 3; ++i) {
    if (O_nbparties[i]->isChecked()) choix.parties = i;
    if (O_nbmanches[i]->isChecked()) choix.manches = i;
  }
  return choix;
}

// Escape ends here, and so exec() goes on.
void F_Debut2::reject() {}

void F_Debut2::closeEvent(QCloseEvent* e) {
  if (!sortie_) e->ignore();
}

void F_Debut2::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The frame shape: the whole dialog in the skin's colour, with a border.
  p.fillRect(rect(), cadre_);
  // The pen straddles the rectangle's edge, so the rectangle is drawn in to keep the border inside
  // the window.
  p.setPen(QPen(cadre_.darker(170), echelle_.pixels(3)));
  const int a = echelle_.pixels(1), b = echelle_.pixels(2);
  p.drawRect(rect().adjusted(a, a, -b, -b));

  // The decoration: the four aces fanned under the game's name.
  const QSize carte(echelle_.px(LARGEUR_CARTE) * 50 / 100, echelle_.px(HAUTEUR_CARTE) * 50 / 100);
  const char* as[4] = {"8C.jpg", "8P.jpg", "8H.jpg", "8T.jpg"};
  const QPoint centre(width() / 2, echelle_.px(1900));
  // The aces are read again just when their size or the pixel ratio changes, not at each paint;
  // the initial ratio of 0 forces the first reading.
  if (carte != tailleas_ || cache_.dpr() != dpras_) {
    for (int i = 0; i < 4; ++i) as_[i] = cache_.carteataille(as[i], carte);
    tailleas_ = carte;
    dpras_ = cache_.dpr();
  }
  for (int i = 0; i < 4; ++i) {
    const QPixmap* image = &as_[i];
    if (image->isNull()) continue;
    p.save();
    p.translate(centre);
    // The angles are -27, -9, 9 and 27 degrees, symmetrical about the vertical. Each card stands
    // just above the shared pivot, and restore() undoes its turn before the next.
    p.rotate(-27 + 18 * i);
    p.drawPixmap(QRect(QPoint(-carte.width() / 2, -carte.height() - echelle_.pixels(8)), carte),
                 *image);
    p.restore();
  }
  QFont f("Arial");
  f.setPointSizeF(echelle_.reel(20));
  f.setBold(true);
  f.setItalic(true);
  p.setFont(f);
  const QRect bandeau(0, echelle_.px(30), width(), echelle_.px(450));
  p.setPen(QColor(0, 0, 0, 110));
  p.drawText(bandeau.translated(echelle_.point(2, 2)), Qt::AlignCenter, "La Tarvine");
  // The title stays yellow on any skin, over its shadow; a light frame gets the stronger yellow.
  p.setPen(texte(cadre_) == Qt::black ? QColor(0xFFFF80) : QColor(0xFFFFC0));
  p.drawText(bandeau, Qt::AlignCenter, "La Tarvine");
}

}  // namespace tarvine
