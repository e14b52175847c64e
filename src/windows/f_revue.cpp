/*
 * Rebuilds a recorded deal and shows it trick by trick, with a judgement of the cards the player
 * chose. The constructor replays the record into etapes_ and builds the controls, then lance
 * starts a worker thread that judges the decisions one after another. The worker touches no
 * widget: it posts its results to the window's thread, first to connues with the number of
 * decisions, then to jugee for each verdict. There the verdicts fill juges_, which has one place
 * for each step and the same indices as the rows of the list. montre sets the current step, and
 * metetape brings the texts, the painted table, the buttons and the selected row into line with
 * it. Closing raises arret_, and the destructor waits for the worker.
 */
#include "windows/f_revue.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/affichage.h"
#include "locale/noms_lecteur.h"
#include "ui/centrage.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

// The window's size at zoom 1, in twips; at larger zooms it is kept within the screen.
constexpr double LARGEUR = 13500, HAUTEUR = 9600;
// The table's texts start from this size too, so that they match the window's font when the table
// has its preferred size.
constexpr double POINTS_TEXTE = 8.25;

// The small table, in twips of its own: it is drawn at the largest scale
// its place allows. A card is 60 % of the table's.
constexpr double PLATEAU_L = 7300, PLATEAU_H = 5650;
constexpr double CARTE_L = 975, CARTE_H = 1460;
// Leaves 90 twips between cards. Six cards end at 150 + 5 × 1065 + 975 = 6450, inside the table's
// 7300; a seventh would end at 7515, past its edge.
constexpr double PAS_MAIN = 1065;  // from one card of a hand to the next
constexpr double GAUCHE = 150;     // the hands' left edge
constexpr double HAUT_ORDI = 300, HAUT_JOUEUR = 3900;
// The two places overlap (2750 to 3125 across, 2260 to 3360 down), so the order of drawing decides
// which card lies on top. They also stay clear of the hands, which end at 1760 above and begin at
// 3900 below.
constexpr double PLI_ORDI_X = 2150, PLI_ORDI_Y = 1900;  // the trick's two cards
constexpr double PLI_JOUEUR_X = 2750, PLI_JOUEUR_Y = 2260;
constexpr double TALON_X = 5600, TALON_Y = 2000;  // the turned-up card, the stock over it
// Shifted 550 to the right and 100 down from the turned-up card, so a strip of that card stays
// visible beside the stock.
constexpr double TAS_X = 6150, TAS_Y = 2100;
constexpr double BANDE = 70;  // the width of a card's outline

const QColor TAPIS{0x1e, 0x6b, 0x34};
const QColor LIBELLE{0xff, 0xff, 0x80};
const QColor PREFEREE{0x00, 0xb4, 0xff};  // the hint's outline: the card the Expert prefers
const QColor ERREUR{0xe5, 0x39, 0x35};
const QColor TEXTE_ERREUR{0xb7, 0x1c, 0x1c};

// The announcement types as the record writes them, in the order of their names.
const char* const TYPES[] = {"mariage", "tierce", "quarteron", "quinte", "tarvine"};

// Takes a chance from 0 to 1 and gives a whole number without a percent sign: 0.625 gives "63", as
// halves round away from zero.
QString pourcent(double chance) { return QString::number(std::lround(chance * 100)); }

// Makes a button whose width is given in twips, as a minimum, so a longer caption can still widen
// it. Auto-default is off because in a dialog Enter would otherwise press one of these buttons
// while the focus is elsewhere.
QPushButton* nouveaubouton(QWidget* parent, const char* nom, const Echelle& e, double largeur) {
  auto* b = new QPushButton(parent);
  b->setObjectName(nom);
  b->setAutoDefault(false);
  b->setMinimumSize(e.px(largeur), e.px(375));
  return b;
}

// A screen reader reads the small table as a picture: its name, and the
// trick in words as its description.
QAccessibleInterface* lectureplateau(const QString&, QObject* objet) {
  // Qt asks the factory about objects of other classes too; a null answer lets it go on to its
  // other factories.
  auto* p = dynamic_cast<PlateauRevue*>(objet);
  return p ? new QAccessibleWidget(p, QAccessible::Graphic) : nullptr;
}

}  // namespace

// Keeps a reference to the window and reads nothing from it yet, since the window is still under
// construction at this point.
PlateauRevue::PlateauRevue(const F_Revue& revue, QWidget* parent) : QWidget(parent), revue_(revue) {
  // A static initialised once, so that opening several reviews does not install the factory
  // several times.
  static const bool lecture = [] {
    QAccessible::installFactory(lectureplateau);
    return true;
  }();
  (void)lecture;
  setObjectName("plateau");
  // A stop of its own, so that a screen reader reaches the trick in words.
  setFocusPolicy(Qt::StrongFocus);
}

QSize PlateauRevue::sizeHint() const {
  const Echelle& e = revue_.echelle();
  return {e.px(PLATEAU_L), e.px(PLATEAU_H)};
}

// Half the preferred size: the layout may shrink the table on a small screen, and the painting
// rescales to whatever it gets.
QSize PlateauRevue::minimumSizeHint() const {
  const Echelle& e = revue_.echelle();
  return {e.px(PLATEAU_L / 2), e.px(PLATEAU_H / 2)};
}

// Draws the current step afresh from the window's data and keeps no state of its own, so after a
// change of step or verdict an update() is enough.
void PlateauRevue::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.fillRect(rect(), TAPIS);
  const auto& etapes = revue_.etapes();
  if (hasFocus()) {
    QPen pointille(LIBELLE, 1, Qt::DotLine);
    p.setPen(pointille);
    p.drawRect(rect().adjusted(1, 1, -2, -2));
  }
  // With no steps courante_ is 0 and would index an empty vector; the cloth and the focus frame
  // are drawn all the same.
  if (etapes.empty()) return;
  const int i = revue_.courante();
  const EtapeRevue& x = etapes[static_cast<size_t>(i)];
  const Jeu& jeu = revue_.jeu();
  const TextesRevue& t = jeu.revue;
  const Echelle& e = revue_.echelle();

  // Twips of the small table to pixels, centred in the place.
  const double s = std::min(width() / PLATEAU_L, height() / PLATEAU_H);
  // The space left over is shared between both sides. In a place of 730 by 800 pixels, s =
  // min(0.1, 0.1416) = 0.1, so ox = 0 and oy = (800 - 565) / 2 = 117.5.
  const double ox = (width() - PLATEAU_L * s) / 2, oy = (height() - PLATEAU_H * s) / 2;
  const auto r = [&](double x0, double y0, double l, double h) {
    return QRectF(ox + x0 * s, oy + y0 * s, l * s, h * s);
  };
  // The texts at the table's scale: the window's font where the table has its size.
  const double rapport = s / (e.px(PLATEAU_L) / PLATEAU_L);
  p.setFont(e.police(POINTS_TEXTE * rapport, true));

  // Draws one card from its picture. A null c stands for a card's back: without a picture it
  // becomes a plain blue card with no name.
  const auto carte = [&](const QRectF& ou, const std::string& fichier, const Carte* c) {
    if (const QPixmap* image = revue_.image(fichier); image && !image->isNull()) {
      p.drawPixmap(ou, *image, QRectF(image->rect()));
      return;
    }
    // No picture: a plain card that names itself.
    const double rayon = ou.width() / 12;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(c ? QColor(Qt::white) : QColor(0x30, 0x40, 0x90));
    p.drawRoundedRect(ou, rayon, rayon);
    if (c) {
      p.setPen(Qt::black);
      p.drawText(ou, Qt::AlignCenter | Qt::TextWordWrap, q(nomcartelu(jeu, *c)));
    }
    p.setBrush(Qt::NoBrush);
  };
  const auto face = [&](const QRectF& ou, const Carte& c) { carte(ou, fichiercarte(jeu, c), &c); };
  // The pen straddles the line it draws, so the rectangle is drawn in by half the pen's width and
  // the outline stays on the card. At s = 0.1 the pen is 7 pixels wide and the inset 3.5.
  const auto contour = [&](const QRectF& ou, const QColor& couleur) {
    const double l = BANDE * s;
    QPen trait(couleur, l);
    trait.setJoinStyle(Qt::MiterJoin);
    p.setPen(trait);
    p.setBrush(Qt::NoBrush);
    p.drawRect(ou.adjusted(l / 2, l / 2, -l / 2, -l / 2));
  };
  const auto libelle = [&](const QRectF& ou, const QString& texte, Qt::Alignment a) {
    p.setPen(LIBELLE);
    p.drawText(ou, a | Qt::AlignVCenter, texte);
  };

  const std::optional<DecisionRevue>& d = revue_.decision(i);
  // False while the verdict is still to come, and when the preferred card is empty or is the one
  // played. The points lost play no part, so a different card is outlined even when the choice
  // cost nothing.
  const bool autre = d && d->preferee != d->jouee && !d->preferee.vide();
  // The hands, each as its side chose its card: that card a shadow, since it
  // lies on the trick; the card the Expert preferred outlined.
  for (int camp = 0; camp < 2; ++camp) {
    const double y = camp == 0 ? HAUT_JOUEUR : HAUT_ORDI;
    int n = 0;
    // Empty places are skipped and n counts the cards drawn, so the hand closes up without gaps.
    for (const Carte& c : x.mains[static_cast<size_t>(camp)]) {
      if (c.vide()) continue;
      const QRectF ou = r(GAUCHE + n * PAS_MAIN, y, CARTE_L, CARTE_H);
      ++n;
      const bool jouee = c == x.cartes[static_cast<size_t>(camp)];
      p.setOpacity(jouee ? 0.3 : 1);
      face(ou, c);
      p.setOpacity(1);
      // Verdicts concern the player's choices (camp 0), so the computer's hand gets no outline.
      if (camp == 0 && autre && c == d->preferee) contour(ou, PREFEREE);
    }
  }
  const QString vous = q(jeu.fenetrehistorique.vous), ordi = q(jeu.fenetrehistorique.ordi);
  libelle(r(GAUCHE, 20, 5200, 260), q(t.pointscamp).arg(ordi).arg(x.points[1]), Qt::AlignLeft);
  libelle(r(GAUCHE, HAUT_JOUEUR + CARTE_H + 20, 5200, 260),
          q(t.pointscamp).arg(vous).arg(x.points[0]), Qt::AlignLeft);

  // The trick: the card led below the other.
  const QRectF ouordi = r(PLI_ORDI_X, PLI_ORDI_Y, CARTE_L, CARTE_H);
  const QRectF oujoueur = r(PLI_JOUEUR_X, PLI_JOUEUR_Y, CARTE_L, CARTE_H);
  // premier must be 0 or 1: it and 1 - premier serve as indices here and in descriptionplateau.
  for (const int camp : {x.premier, 1 - x.premier}) {
    const Carte& c = x.cartes[static_cast<size_t>(camp)];
    if (c.vide()) continue;
    const QRectF& ou = camp == 0 ? oujoueur : ouordi;
    face(ou, c);
    if (camp == 0 && d && d->erreur()) contour(ou, ERREUR);
  }

  // The turned-up card under the stock, the trump above them, the count below.
  const int s4 = indexcouleur(x.talon.couleur);
  // No name when indexcouleur finds no suit (a negative index). The suits start at the second
  // entry of nomscouleurs, hence the + 1.
  const QString atout =
      s4 < 0 ? QString() : q(jeu.motatout) + ' ' + q(jeu.nomscouleurs[static_cast<size_t>(s4) + 1]);
  libelle(r(TALON_X - 200, TALON_Y - 330, 1900, 260), atout, Qt::AlignHCenter);
  if (!x.talonpris && !x.talon.vide()) face(r(TALON_X, TALON_Y, CARTE_L, CARTE_H), x.talon);
  if (x.pioche > 0) {
    carte(r(TAS_X, TAS_Y, CARTE_L, CARTE_H), fichierdos(jeu), nullptr);
    libelle(r(TALON_X - 200, TAS_Y + CARTE_H + 40, 1900, 260), q(t.pioche).arg(x.pioche),
            Qt::AlignHCenter);
  }
}

// The order matters here: the steps come first, because the list takes one row from each, and
// lance comes last, because on a refused replay it calls connues at once, which writes to the
// controls.
F_Revue::F_Revue(Jeu& jeu, const Echelle& echelle, ImagesCartes images, Deroulement d,
                 QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      jeu_(jeu),
      echelle_(echelle),
      images_(std::move(images)),
      deroulement_(std::move(d)) {
  const Echelle& e = echelle_;
  setObjectName("F_Revue");
  setModal(true);
  setFont(e.police(POINTS_TEXTE));
  // The deal at once, from a replay of its record (a matter of a millisecond).
  rejeu_ = etapesde(deroulement_, etapes_);
  // One empty verdict for each step. The vector keeps this size afterwards, so references returned
  // by decision() stay valid.
  juges_.assign(etapes_.size(), std::nullopt);
  // Played again, the deal is read back from its text, as the history keeps
  // it: a record that does not read back (longer than the reader takes) is
  // reviewed here but cannot be replayed.
  if (rejeu_) {
    Deroulement lu;
    rejouable_ = lisderoulement(textederoulement(deroulement_), lu);
  } else {
    // Carries the refusal of the replay over, so that the greyed replay buttons give that same
    // reason.
    rejouable_ = rejeu_;
  }

  resume = new QLabel(this);
  resume->setObjectName("resume");
  resume->setFont(e.police(POINTS_TEXTE + 0.75, true));
  resume->setWordWrap(true);
  avancement = new QProgressBar(this);
  avancement->setObjectName("avancement");
  avancement->setRange(0, 0);  // busy until the decisions are known
  avancement->setFormat(QStringLiteral("%v / %m"));
  avancement->setFixedWidth(e.px(2400));
  QSizePolicy garde = avancement->sizePolicy();
  garde.setRetainSizeWhenHidden(true);  // the summary does not move when it goes
  avancement->setSizePolicy(garde);

  plateau = new PlateauRevue(*this, this);
  const int ligne = QFontMetrics(font()).lineSpacing();
  commentaire = new QLabel(this);
  commentaire->setObjectName("commentaire");
  commentaire->setWordWrap(true);
  commentaire->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // textecommentaire builds up to three lines (the trick, the announcements, the end of the deal).
  // Their room is reserved so that the table above does not change size from one step to the next.
  commentaire->setMinimumHeight(3 * ligne);
  verdict = new QLabel(this);
  verdict->setObjectName("verdict");
  verdict->setWordWrap(true);
  verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  verdict->setMinimumHeight(4 * ligne);
  verdict->setTextInteractionFlags(Qt::NoTextInteraction);

  decisions = new QListWidget(this);
  decisions->setObjectName("decisions");
  decisions->setWordWrap(true);
  decisions->setUniformItemSizes(false);
  decisions->setResizeMode(QListView::Adjust);
  decisions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  decisions->setMinimumWidth(e.px(3600));
  // Blank rows for now, since metligne writes into rows that exist; row k is step k.
  for (size_t k = 0; k < etapes_.size(); ++k) decisions->addItem(QString());
  // metetape selects the row itself, which raises this signal again; the comparison with courante_
  // ends that loop. A row of -1 means that nothing is selected.
  connect(decisions, &QListWidget::currentRowChanged, this, [this](int k) {
    if (k >= 0 && k != courante_) montre(k);
  });

  Debut = nouveaubouton(this, "Debut", e, 1000);
  Precedent = nouveaubouton(this, "Precedent", e, 1000);
  Suivant = nouveaubouton(this, "Suivant", e, 1000);
  Fin = nouveaubouton(this, "Fin", e, 1000);
  Rejouer = nouveaubouton(this, "Rejouer", e, 1500);
  Echanger = nouveaubouton(this, "Echanger", e, 1500);
  Fermer = nouveaubouton(this, "Fermer", e, 1200);
  connect(Debut, &QPushButton::clicked, this, [this] { montre(0); });
  connect(Precedent, &QPushButton::clicked, this, [this] { montre(courante_ - 1); });
  connect(Suivant, &QPushButton::clicked, this, [this] { montre(courante_ + 1); });
  connect(Fin, &QPushButton::clicked, this,
          [this] { montre(static_cast<int>(etapes_.size()) - 1); });
  // Only notes the choice: ouvre acts on it once the window has closed. Here rejouer_ holds a
  // value that is false, which differs from holding none, as after a plain close.
  connect(Rejouer, &QPushButton::clicked, this, [this] {
    rejouer_ = false;
    accept();
  });
  connect(Echanger, &QPushButton::clicked, this, [this] {
    rejouer_ = true;
    accept();
  });
  connect(Fermer, &QPushButton::clicked, this, &F_Revue::reject);

  auto* haut = new QHBoxLayout;
  haut->addWidget(resume, 1);
  haut->addWidget(avancement);
  auto* navigation = new QHBoxLayout;
  for (QPushButton* b : {Debut, Precedent, Suivant, Fin}) navigation->addWidget(b);
  navigation->addStretch(1);
  auto* gauche = new QVBoxLayout;
  gauche->setSpacing(e.pixels(4));
  gauche->addWidget(plateau, 1);
  gauche->addWidget(commentaire);
  gauche->addWidget(verdict);
  gauche->addLayout(navigation);
  auto* milieu = new QHBoxLayout;
  milieu->setSpacing(e.pixels(8));
  milieu->addLayout(gauche, 3);
  milieu->addWidget(decisions, 2);
  auto* bas = new QHBoxLayout;
  bas->addWidget(Rejouer);
  bas->addWidget(Echanger);
  bas->addStretch(1);
  bas->addWidget(Fermer);
  auto* tout = new QVBoxLayout(this);
  const int marge = e.pixels(8);
  tout->setContentsMargins(marge, marge, marge, marge);
  tout->setSpacing(e.pixels(6));
  tout->addLayout(haut);
  tout->addLayout(milieu, 1);
  tout->addLayout(bas);

  // Tab goes from the table to the list, the moves, the replays, Close.
  QWidget* ordre[] = {plateau, decisions, Debut,    Precedent, Suivant,
                      Fin,     Rejouer,   Echanger, Fermer};
  for (size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);

  // ←, →, Home and End move along the deal wherever the focus is in the window.
  qApp->installEventFilter(this);

  // The texts and the first step are in place before the worker starts, so its results arrive in a
  // complete window.
  resize(tailleouverture());
  mettextes();
  montre(0);
  lance();
}

// The worker uses this object, so it must end before the members go; destroying a thread that is
// still joinable would also terminate the program. The flag is raised first to shorten the wait,
// but a decision already being judged is finished.
F_Revue::~F_Revue() {
  arret_ = true;
  if (travail_.joinable()) travail_.join();
}

void F_Revue::lance() {
  // A deal that cannot be replayed has nothing to judge: the review is closed at once with no
  // decisions, and no thread is started.
  if (!rejeu_) {
    connues(rejeu_, 0);
    return;
  }
  // The worker reads its own copy and hands each result back to the
  // window's thread; the window waits for it before it goes.
  travaille_ = true;
  travail_ = std::thread([this, d = deroulement_] {
    // Said last, whichever way the work ends.
    struct Fin {
      std::atomic<bool>& drapeau;
      ~Fin() { drapeau = false; }
    } fin{travaille_};
    // Passing arret to decisionsde lets the preparation be given up early as well, not just the
    // judging between two decisions.
    std::vector<DecisionAJuger> aj;
    const std::function<bool()> arret = [this] { return arret_.load(); };
    const Verdict v = decisionsde(d, aj, arret);
    if (arret()) return;
    // The count is posted before the first verdict, and queued calls from one thread to one object
    // run in the order posted, so connues runs ahead of jugee.
    const int n = static_cast<int>(aj.size());
    QMetaObject::invokeMethod(
        this, [this, v, n] { connues(v, n); }, Qt::QueuedConnection);
    // Tested after the posting, so that a refusal still reaches the window and its reason can be
    // shown.
    if (!v) return;
    for (const DecisionAJuger& a : aj) {
      if (arret()) return;
      const DecisionRevue x = jugedecision(a);
      QMetaObject::invokeMethod(
          this, [this, x] { jugee(x); }, Qt::QueuedConnection);
    }
  });
}

// Runs once, in the window's thread, when the number of decisions is known or the review is
// refused. From here on adecider_ is zero or more, which metresume takes as the sign that the
// preparation is over.
void F_Revue::connues(Verdict v, int n) {
  revue_ = v;
  adecider_ = v ? n : 0;
  finie_ = !v || n == 0;
  // The maximum is at least 1 because a range of 0 to 0 would put the bar back into its busy
  // state.
  avancement->setRange(0, std::max(adecider_, 1));
  avancement->setValue(0);
  avancement->setVisible(!finie_);
  metresume();
  for (int k = 0; k < static_cast<int>(etapes_.size()); ++k) metligne(k);
  metetape();
}

// Adds one verdict to the totals and refreshes what depends on it. Points lost are summed for each
// decision, while erreurs_ counts just those that erreur() singles out, so points can be lost with
// no error counted.
void F_Revue::jugee(const DecisionRevue& d) {
  ++jugees_;
  perdus_ += d.perdus;
  if (d.erreur()) ++erreurs_;
  // Tricks are numbered from 1 and steps from 0: the verdict on trick 3 goes to place 2.
  const int k = d.pli - 1;
  if (k >= 0 && k < static_cast<int>(juges_.size())) juges_[static_cast<size_t>(k)] = d;
  finie_ = jugees_ >= adecider_;
  avancement->setValue(jugees_);
  avancement->setVisible(!finie_);
  metresume();
  if (k >= 0 && k < static_cast<int>(juges_.size())) metligne(k);
  if (k == courante_) metetape();
}

// Out of range gives a lasting empty optional, so callers can hold the reference and test it
// without checking the index.
const std::optional<DecisionRevue>& F_Revue::decision(int etape) const {
  static const std::optional<DecisionRevue> aucune;
  return etape >= 0 && etape < static_cast<int>(juges_.size()) ? juges_[static_cast<size_t>(etape)]
                                                               : aucune;
}

// Clamps, so callers may step past either end: with 8 steps, 8 becomes 7 and -1 becomes 0. The
// empty deal is set apart because std::clamp needs its lower bound not to exceed the upper, and
// here the bounds would be 0 and -1.
void F_Revue::montre(int etape) {
  const int n = static_cast<int>(etapes_.size());
  courante_ = n == 0 ? 0 : std::clamp(etape, 0, n - 1);
  metetape();
}

// The card's name with the article for its rank. The two are joined as they are, so any space
// between them has to come from the article's text.
QString F_Revue::nomcarte(const Carte& c) const {
  const auto& articles = jeu_.fenetreprincipale.articlesconseil;
  const auto r = static_cast<size_t>(std::clamp<int>(c.rang, 0, 8));
  return q(articles[r] + nomcartelu(jeu_, c));
}

// Puts one event of the trick into words. The position found in TYPES also picks the name in
// annoncesconseil, so both must keep the same order; a type not in the list gives an empty text.
QString F_Revue::textefait(const Evenement& e) const {
  const TextesRevue& t = jeu_.revue;
  const auto camp = static_cast<size_t>(e.camp == 1 ? 1 : 0);
  if (e.sorte == Evenement::Echange) return q(t.echanges[camp]);
  size_t type = 0;
  while (type < std::size(TYPES) && e.type != TYPES[type]) ++type;
  if (type == std::size(TYPES)) return {};
  // The suit is read from the first card of the announcement; with no cards the name is completed
  // with an empty suit.
  const int s = e.cartes.empty() ? -1 : indexcouleur(e.cartes.front().couleur);
  const QString couleur = s < 0 ? QString() : q(jeu_.nomscouleurs[static_cast<size_t>(s) + 1]);
  const QString nom = q(jeu_.fenetreprincipale.annoncesconseil[type]).arg(couleur);
  // Index 4 is the last of TYPES, "tarvine", whose sentence takes no points.
  if (type == 4) return q(t.tarvines[camp]).arg(nom);
  return q(t.annoncesfaites[camp]).arg(nom).arg(e.points);
}

QString F_Revue::textecommentaire(int etape) const {
  if (etapes_.empty()) return {};
  const TextesRevue& t = jeu_.revue;
  const EtapeRevue& x = etapes_[static_cast<size_t>(etape)];
  QStringList lignes;
  lignes << q(t.etape).arg(x.pli).arg(static_cast<int>(etapes_.size())) + QStringLiteral(" — ") +
                q(t.entames[static_cast<size_t>(x.premier)]) +
                q(x.gagnant == 0 || x.gagnant == 1 ? t.gagnes[static_cast<size_t>(x.gagnant)]
                                                   : t.inacheve);
  QStringList faits;
  for (const Evenement& e : x.faits) faits << textefait(e);
  if (!faits.isEmpty()) lignes << faits.join(' ');
  // The final score appears on the last step alone, and just when the replay succeeded and the
  // record is marked as finished.
  if (etape + 1 == static_cast<int>(etapes_.size()) && rejeu_ && deroulement_.fini)
    lignes << q(t.findonne).arg(deroulement_.pointsjoueur).arg(deroulement_.pointsordi);
  return lignes.join('\n');
}

QString F_Revue::texteverdict(int etape) const {
  if (etapes_.empty()) return {};
  const TextesRevue& t = jeu_.revue;
  const EtapeRevue& x = etapes_[static_cast<size_t>(etape)];
  const Carte& jouee = x.cartes[0];
  if (jouee.vide()) return q(t.sanscarte);
  QStringList phrases{q(t.jouee).arg(nomcarte(jouee))};
  const std::optional<DecisionRevue>& d = decision(etape);
  // Without a verdict, finie_ tells the two cases apart: one may still come, or this decision was
  // not judged.
  if (!d) {
    phrases << q(finie_ ? t.nonjuge : t.attente);
    return phrases.join(' ');
  }
  if (d->perdus == 0) {
    phrases << q(t.bienjoue) << q(t.chance).arg(pourcent(d->chancejouee));
  } else {
    const QString points = d->perdus == 1 ? q(t.pointperdu) : q(t.pointsperdus).arg(d->perdus);
    // Both values go in with a single arg call, so a percent sign inside the card's name could not
    // be taken for a placeholder.
    phrases << q(t.prefere).arg(nomcarte(d->preferee), points);
    // The same chance to the percent is said once.
    const QString jouee = pourcent(d->chancejouee), preferee = pourcent(d->chancepreferee);
    phrases << (jouee == preferee ? q(t.chance).arg(jouee) : q(t.chances).arg(jouee, preferee));
    if (d->erreur()) phrases << q(t.erreur).arg(q(raisonerreur(t, jeu_.nomscouleurs, *d)));
  }
  // Added to either kind of verdict, but not while the decision is unjudged, since that case has
  // already returned.
  if (x.talonpris) phrases << q(t.exact);
  return phrases.join(' ');
}

// Says in words what paintEvent draws: the computer's hand, the player's, the trick from the card
// led, the stock and the turned-up card. The last two appear under the same conditions as in the
// painting, so a change to one calls for the same change to the other.
QString F_Revue::descriptionplateau(int etape) const {
  if (etapes_.empty()) return {};
  const TextesRevue& t = jeu_.revue;
  const EtapeRevue& x = etapes_[static_cast<size_t>(etape)];
  QStringList parties;
  for (const int camp : {1, 0}) {
    QStringList cartes;
    for (const Carte& c : x.mains[static_cast<size_t>(camp)])
      if (!c.vide()) cartes << nomcarte(c);
    parties << q(t.cartesde[static_cast<size_t>(camp)])
                   .arg(cartes.isEmpty() ? q(t.aucune) : cartes.join(QStringLiteral(", ")));
  }
  QStringList pli;
  for (const int camp : {x.premier, 1 - x.premier})
    if (!x.cartes[static_cast<size_t>(camp)].vide())
      pli << q(t.jouepar[static_cast<size_t>(camp)])
                 .arg(nomcarte(x.cartes[static_cast<size_t>(camp)]));
  if (!pli.isEmpty()) parties << pli.join(QStringLiteral(", "));
  if (x.pioche > 0) parties << q(t.pioche).arg(x.pioche);
  if (!x.talonpris && !x.talon.vide()) parties << q(t.retournee).arg(nomcarte(x.talon));
  return parties.join(QStringLiteral(". ")) + '.';
}

void F_Revue::metresume() {
  const TextesRevue& t = jeu_.revue;
  QString texte;
  // The order of the tests counts: revue_ means something only once connues has run, which
  // adecider_ >= 0 shows. Before that, a negative adecider_ gives the "preparing" text.
  if (!rejeu_)
    texte = q(texterefus(t, rejeu_));
  else if (adecider_ >= 0 && !revue_)
    texte = q(texterefus(t, revue_));
  else if (adecider_ < 0)
    texte = q(t.prepare);
  else if (!finie_)
    texte = q(t.encours).arg(jugees_).arg(adecider_).arg(erreurs_).arg(perdus_);
  else
    texte = q(t.resume).arg(jugees_).arg(erreurs_).arg(perdus_);
  resume->setText(texte);
  decisions->setAccessibleDescription(texte);
}

// Rewrites one row from its step and verdict; it runs again when the verdict arrives and when the
// language changes.
void F_Revue::metligne(int etape) {
  QListWidgetItem* l = decisions->item(etape);
  if (!l) return;
  const TextesRevue& t = jeu_.revue;
  const EtapeRevue& x = etapes_[static_cast<size_t>(etape)];
  const std::optional<DecisionRevue>& d = decision(etape);
  QString texte;
  // The player laid no card in this trick, so the row gives just its number.
  if (x.cartes[0].vide()) {
    texte = q(t.etape).arg(x.pli).arg(static_cast<int>(etapes_.size()));
  } else {
    QString court = finie_ ? QStringLiteral("—") : q(t.ligneattente);
    if (d && d->perdus == 0) {
      court = q(t.lignebien);
    } else if (d) {
      court = d->perdus == 1 ? q(t.pointperdu) : q(t.pointsperdus).arg(d->perdus);
      if (d->erreur()) court = q(t.ligneerreur).arg(court);
    }
    texte = q(t.ligne).arg(x.pli).arg(nomcarte(x.cartes[0]), court);
  }
  l->setText(texte);
  // A screen reader reads the whole verdict with the line.
  l->setData(Qt::AccessibleTextRole, texte + QStringLiteral(". ") + texteverdict(etape));
  QFont f = decisions->font();
  // Set both ways on each call, so the row's look depends on its present verdict and not on an
  // earlier call. The empty brush below gives the row back the list's usual colour.
  f.setBold(d && d->erreur());
  l->setFont(f);
  l->setForeground(d && d->erreur() ? QBrush(TEXTE_ERREUR) : QBrush());
}

void F_Revue::metetape() {
  const int n = static_cast<int>(etapes_.size());
  commentaire->setText(textecommentaire(courante_));
  verdict->setText(texteverdict(courante_));
  plateau->setAccessibleDescription(descriptionplateau(courante_));
  plateau->update();
  Debut->setEnabled(courante_ > 0);
  Precedent->setEnabled(courante_ > 0);
  // Written as a sum so that an empty deal (n = 0) disables the button: 0 + 1 < 0 is false.
  Suivant->setEnabled(courante_ + 1 < n);
  Fin->setEnabled(courante_ + 1 < n);
  // Selects the row when the step was changed from elsewhere. courante_ is already up to date, so
  // the signal this raises does not call montre again.
  if (decisions->currentRow() != courante_ && courante_ < n) decisions->setCurrentRow(courante_);
}

// The composed texts (summary, rows, verdict, description) are built again from the data, since
// they hold words of the former language.
void F_Revue::mettextes() {
  const TextesRevue& t = jeu_.revue;
  setWindowTitle(q(t.titre));
  Debut->setText(q(t.Debut));
  Precedent->setText(q(t.Precedent));
  Suivant->setText(q(t.Suivant));
  Fin->setText(q(t.Fin));
  Rejouer->setText(q(t.Rejouer));
  Echanger->setText(q(t.Echanger));
  Fermer->setText(q(t.Fermer));
  Debut->setToolTip(q(t.bulleDebut));
  Precedent->setToolTip(q(t.bullePrecedent));
  Suivant->setToolTip(q(t.bulleSuivant));
  Fin->setToolTip(q(t.bulleFin));
  plateau->setAccessibleName(q(t.nomtable));
  decisions->setAccessibleName(q(t.nomdecisions));
  avancement->setAccessibleName(q(t.avancement));
  metrejouer();
  metresume();
  for (int k = 0; k < static_cast<int>(etapes_.size()); ++k) metligne(k);
  metetape();
}

QSize F_Revue::tailleouverture() const {
  QSize taille(echelle_.px(LARGEUR), echelle_.px(HAUTEUR));
  const QWidget* p = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen* ecran = p ? p->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return taille;
  // The frame the window manager adds, known once the window has been shown.
  const QSize cadre = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  const QSize dispo = ecran->availableGeometry().size();
  // Before the first showing the frame is unknown, so 8 by 32 pixels are set aside for it. A
  // wanted size of 1500 by 900 on a free area of 1366 by 728 becomes 1358 by 696. The minimum size
  // may raise that again, but the last bound keeps it within the screen.
  return taille.boundedTo(dispo - cadre.expandedTo(QSize(8, 32)))
      .expandedTo(minimumSizeHint())
      .boundedTo(dispo);
}

void F_Revue::metrejouer() {
  // The replays are offered when the opener takes them and the deal can be
  // played again; greyed, they say why.
  const bool possible = rejouer && rejouable_;
  // Empty when the deal itself can be replayed: buttons greyed because the opener gave no function
  // show no reason.
  const QString pourquoi = rejouable_ ? QString() : q(texterefus(jeu_.revue, rejouable_));
  for (QPushButton* b : {Rejouer, Echanger}) {
    b->setEnabled(possible);
    b->setToolTip(pourquoi);
    b->setAccessibleDescription(pourquoi);
  }
}

// The constructor has already set these buttons, but the opener can assign rejouer only after
// that, so they are set again on showing.
void F_Revue::showEvent(QShowEvent* e) {
  metrejouer();
  QDialog::showEvent(e);
}

void F_Revue::ouvre() {
  if (!isMaximized()) resize(tailleouverture());
  // Over the window it was asked from, kept whole on that window's screen.
  if (QWidget* p = parentWidget(); p && p->isVisible()) centresurecran(*this, p->window());
  decisions->setFocus();
  exec();
  // Called after exec has returned, so the replay starts with the review closed. Both tests are
  // needed: the player may have closed without choosing, and calling an empty std::function
  // throws.
  if (rejouer_ && rejouer) rejouer(deroulement_, *rejouer_);
}

// accept and reject both end here, so each way of closing through them stops the worker. It is not
// waited for until the destructor, so the window closes without delay; a verdict already queued
// may still update the hidden controls.
void F_Revue::done(int r) {
  // Closed: the verdicts still to come are no longer wanted.
  arret_ = true;
  QDialog::done(r);
}

// Installed on the application, this sees the events of other windows too, hence the test on
// window(). Filtering there takes the keys before the list can use them to move its own selection.
bool F_Revue::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress && objet->isWidgetType() &&
      static_cast<QWidget*>(objet)->window() == this && isVisible()) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // Combinations with these modifiers are left alone. The keypad modifier is not among them, so
    // arrows that carry it still work.
    if (k->modifiers() &
        (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier))
      return QDialog::eventFilter(objet, e);
    switch (k->key()) {
      case Qt::Key_Left:
        montre(courante_ - 1);
        return true;
      case Qt::Key_Right:
        montre(courante_ + 1);
        return true;
      case Qt::Key_Home:
        montre(0);
        return true;
      case Qt::Key_End:
        montre(static_cast<int>(etapes_.size()) - 1);
        return true;
      default:
        break;
    }
  }
  return QDialog::eventFilter(objet, e);
}

}  // namespace tarvine
