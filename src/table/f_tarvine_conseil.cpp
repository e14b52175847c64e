// The hint: the cards of the Expert's whole action outlined (the exchange,
// the announcements, then the card to play) and a caption beside the hand
// that says it. It changes nothing of the game; it follows the player
// through its steps and goes when the card is played.
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <chrono>

#include "announcements/sept.h"
#include "expert/vue.h"
#include "table/contour_conseil.h"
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
// The caption's place left of the hand (twips): its right edge, its top,
// its width (clear of the stock); the highest it may rise (under the trump
// label), and its gap over "Annoncer...".
constexpr double LEGENDE_DROITE = 3660, LEGENDE_HAUT = 3900, LEGENDE_LARGEUR = 1290;
constexpr double LEGENDE_PLUSHAUT = 600, LEGENDE_ECART = 60;
}  // namespace

void F_Tarvine::construitconseil() {
  // The hint's seed: a new one for each run of the program.
  if (jeu_.graineexpert == 0)
    jeu_.graineexpert =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());

  contourconseil = new ContourConseil(tapis_);
  contourconseil->setObjectName("contourconseil");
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
  if (!legendeconseil) return;
  legendeconseil->setFont(echelle_.police(9.75, true));
  legendeconseil->setMinimumHeight(0);
  legendeconseil->setMaximumHeight(QWIDGETSIZE_MAX);
  placeconseil();
}

void F_Tarvine::cacheconseil() {
  conseil_.reset();
  if (contourconseil) contourconseil->hide();
  if (legendeconseil) legendeconseil->hide();
}

QRegion F_Tarvine::partievisible(const QWidget* w) const {
  if (!w || w->isHidden()) return {};
  QRegion r(w->geometry());
  // The tapis's children are in their stacking order: those after w lie over it.
  const QObjectList& enfants = tapis_->children();
  const auto i = std::find(enfants.begin(), enfants.end(), w);
  for (auto j = i == enfants.end() ? i : i + 1; j != enfants.end(); ++j)
    if (const auto* im = qobject_cast<const ImageCarte*>(*j); im && !im->isHidden())
      r -= QRegion(im->geometry());
  return r;
}

void F_Tarvine::placeconseil() {
  if (!contourconseil) return;
  if (!conseil_ || !suitconseil(jeu_, *conseil_)) {
    cacheconseil();
    return;
  }
  const Conseil& c = *conseil_;
  auto slotde = [this](const Carte& x) {
    for (int i = 0; i < 5; ++i)
      if (!x.vide() && jeu_.mainjoueur[i] == x) return i;
    return -1;
  };
  std::vector<ContourConseil::Trace> traces;
  auto trace = [&](int lieu, bool plein) {
    if (lieu < 0 || lieu >= L_Computer0 || (lieu < L_Jeu0 && lieu != L_CAtout)) return;
    const QRegion r = partievisible(images[lieu]);
    if (!r.isEmpty()) traces.push_back({r, plein});
  };
  // The steps before the card, dashed: the seven and the turned-up card it
  // takes, the cards to announce; the card to play, solid (the turned-up
  // card itself when it is the one to play after the exchange).
  // With no card to play (a tarvine, the seven pause), the steps are the
  // whole action: solid.
  const bool seul = c.carte.vide();
  const Carte septatout{1, jeu_.atout()};
  if (c.echange) {
    if (const int k = slotde(septatout); k >= 0) trace(lieujeu(k), seul);
    trace(L_CAtout, seul || c.carte == jeu_.talon);
  }
  std::vector<int> annoncees;
  for (const auto& a : c.annonces)
    for (const Carte& x : a)
      if (const int k = slotde(x);
          k >= 0 && !(x == c.carte) &&
          std::find(annoncees.begin(), annoncees.end(), k) == annoncees.end())
        annoncees.push_back(k);
  for (int k : annoncees) trace(lieujeu(k), seul);
  if (const int k = slotde(c.carte); k >= 0) trace(lieujeu(k), true);

  // Called after every call into the core (Timer3's ticks too): only what
  // changed is touched, so the table is not painted again for nothing.
  if (contourconseil->geometry() != tapis_->rect()) contourconseil->setGeometry(tapis_->rect());
  contourconseil->mettraces(std::move(traces));
  contourconseil->show();

  const QString texte = q(texteconseil(jeu_, c));
  if (legendeconseil->text() != texte) {
    legendeconseil->setText(texte);
    legendeconseil->setMinimumHeight(0);  // measured free of the last text's height
    legendeconseil->setMaximumHeight(QWIDGETSIZE_MAX);
  }
  if (legendeconseil->accessibleName() != texte) legendeconseil->setAccessibleName(texte);
  // A fixed width, the lines it takes, right against the hand's first card;
  // a long one rises in the free column over "Annoncer..." rather than
  // cover it.
  legendeconseil->setFixedWidth(echelle_.px(LEGENDE_LARGEUR));
  const int hauteur = legendeconseil->heightForWidth(legendeconseil->width());
  legendeconseil->setFixedHeight(hauteur);
  const int bas = Command3->y() - echelle_.px(LEGENDE_ECART);
  const int haut =
      std::max(echelle_.px(LEGENDE_PLUSHAUT), std::min(echelle_.px(LEGENDE_HAUT), bas - hauteur));
  const QPoint coin(echelle_.px(LEGENDE_DROITE) - legendeconseil->width(), haut);
  if (legendeconseil->pos() != coin) legendeconseil->move(coin);
  legendeconseil->show();
  // Over everything of the table, the caption over the outlines.
  const QObjectList& enfants = tapis_->children();
  if (enfants.size() < 2 || enfants.last() != legendeconseil ||
      enfants[enfants.size() - 2] != contourconseil) {
    contourconseil->raise();
    legendeconseil->raise();
  }
}

void F_Tarvine::montreconseil() {
  cacheconseil();
  if (occupe_ || pauseencours()) return;
  if (pauseseptencours(jeu_)) {
    // The "Au Sept !" pause: the exchange, if the seven is in the hand.
    if (const Conseil c = conseilsept(jeu_); c.echange) {
      conseil_ = c;
      placeconseil();
    }
    return;
  }
  if (!conseilpossible(jeu_)) return;
  const bool echange = echangepossible(jeu_);
  const expert::Vue vue = vueconseil(jeu_);
  const uint64_t position = expert::grainepour(expert::vuede(jeu_, 0), 0);
  const uint64_t graine = jeu_.graineexpert;
  expert::Decision d;
  {
    const Occupe occupe(occupe_);
    reflexion([&d, vue, graine] { d = expert::decide(vue, graine); });
  }
  // The game may have moved on meanwhile (a menu): then the hint is stale.
  // The hand sorted again is the same position: the cards are found by
  // what they are.
  if (!conseilpossible(jeu_) || echangepossible(jeu_) != echange ||
      expert::grainepour(expert::vuede(jeu_, 0), 0) != position)
    return;
  conseil_ = conseilde(jeu_, vue, d, echange);
  placeconseil();
}

}  // namespace tarvine
