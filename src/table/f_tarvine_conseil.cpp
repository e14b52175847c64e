// The hint: the card the Expert would play, outlined, and a caption beside
// the hand that says why. It changes nothing of the game.
#include <QLabel>
#include <chrono>

#include "expert/conseil.h"
#include "expert/vue.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/occupe.h"
#include "table/pause.h"
#include "table/reflexion.h"
#include "table/tapis.h"
#include "ui/polices.h"
#include "ui/texte.h"

namespace tarvine {

namespace {
// The outline's width and colour, and the caption's place left of the hand (twips).
constexpr int EPAISSEUR_CONTOUR = 3;
constexpr double LEGENDE_DROITE = 3660, LEGENDE_HAUT = 3900, LEGENDE_LARGEUR = 1380;
}  // namespace

void F_Tarvine::construitconseil() {
  // The hint's seed: a new one for each run of the program.
  if (jeu_.graineexpert == 0)
    jeu_.graineexpert =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

  contourconseil = new QWidget(tapis_);
  contourconseil->setObjectName("contourconseil");
  contourconseil->setAttribute(Qt::WA_TransparentForMouseEvents);
  contourconseil->setStyleSheet(
      QString("#contourconseil { border: %1px solid #FFD700; }").arg(EPAISSEUR_CONTOUR));
  contourconseil->setAttribute(Qt::WA_StyledBackground);
  contourconseil->hide();

  legendeconseil = new QLabel(tapis_);
  legendeconseil->setObjectName("legendeconseil");
  legendeconseil->setMargin(2);
  legendeconseil->setFont(echelle_.police(9.75, true));
  legendeconseil->setWordWrap(true);
  legendeconseil->setAlignment(Qt::AlignRight | Qt::AlignTop);
  legendeconseil->setAttribute(Qt::WA_TransparentForMouseEvents);
  legendeconseil->setStyleSheet("#legendeconseil { color: #FFFFC0; background: #000080; }");
  legendeconseil->hide();
}

void F_Tarvine::zoomeconseil() {
  cacheconseil();
  if (!legendeconseil) return;
  legendeconseil->setMaximumWidth(echelle_.px(LEGENDE_LARGEUR));
  legendeconseil->setFont(echelle_.police(9.75, true));
}

void F_Tarvine::cacheconseil() {
  if (contourconseil) contourconseil->hide();
  if (legendeconseil) legendeconseil->hide();
}

void F_Tarvine::montreconseil() {
  cacheconseil();
  if (occupe_ || pauseencours() || !conseilpossible(jeu_)) return;
  const expert::Vue vue = expert::vuede(jeu_, 0);
  const uint64_t position = expert::grainepour(vue, 0);
  const uint64_t graine = jeu_.graineexpert;
  expert::Decision d;
  {
    const Occupe occupe(occupe_);
    reflexion([&d, vue, graine] { d = expert::decide(vue, graine); });
  }
  // The game may have moved on meanwhile (a menu): then the hint is stale.
  if (d.slot < 0 || d.slot > 4 || !conseilpossible(jeu_) ||
      expert::grainepour(expert::vuede(jeu_, 0), 0) != position)
    return;
  const ImageCarte* carte = images[L_Jeu0 + d.slot];
  if (carte->isHidden()) return;
  contourconseil->setGeometry(carte->geometry().adjusted(-EPAISSEUR_CONTOUR, -EPAISSEUR_CONTOUR,
                                                         EPAISSEUR_CONTOUR, EPAISSEUR_CONTOUR));
  contourconseil->show();
  contourconseil->raise();
  legendeconseil->setText(q(texteconseil(jeu_, d.raison)));
  // A fixed width, the lines it takes, right against the hand's first card.
  legendeconseil->setFixedWidth(echelle_.px(LEGENDE_LARGEUR));
  legendeconseil->setFixedHeight(legendeconseil->heightForWidth(legendeconseil->width()));
  legendeconseil->move(echelle_.px(LEGENDE_DROITE) - legendeconseil->width(),
                       echelle_.px(LEGENDE_HAUT));
  legendeconseil->show();
  legendeconseil->raise();
}

}  // namespace tarvine
