#include "table/f_tarvine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "announcements/annonces_joueur.h"
#include "announcements/sept.h"
#include "engine/affichage.h"
#include "engine/dimensions.h"
#include "engine/durees.h"
#include "engine/musique.h"
#include "engine/partie.h"
#include "engine/pli.h"
#include "engine/voirplis.h"
#include "locale/noms_lecteur.h"
#include "modules/module.h"
#include "review/deroulement.h"
#include "settings/premier_lancement.h"
#include "settings/scores.h"
#include "table/etiquette_contour.h"
#include "table/f_annonceordi.h"
#include "table/f_debut2.h"
#include "table/fermeture_bloquee.h"
#include "table/image_carte.h"
#include "table/marge.h"
#include "table/occupe.h"
#include "table/pause.h"
#include "table/reflexion.h"
#include "table/tapis.h"
#include "ui/centrage.h"
#include "ui/lecteur.h"
#include "ui/place_fenetre.h"
#include "ui/polices.h"
#include "ui/texte.h"
#include "windows/boite_message.h"
#include "windows/f_mesplis.h"
#include "windows/f_niveaux.h"
#include "windows/f_remember.h"
#include "windows/f_score.h"
#include "windows/f_sonpli.h"
#include "windows/fenetre_historique.h"
#include "windows/fenetre_revue.h"
#include "windows/frmaide.h"

namespace tarvine {

namespace {

// How long the history window waits for the deals still being written (the
// one just ended, when it opens from its score sheet); a writer held up by
// another program does not hold the table longer.
constexpr auto ATTENTE_HISTORIQUE = std::chrono::seconds(2);
// The longest the new-match dialog waits for the table's first frame.
constexpr auto ATTENTE_PREMIERE_IMAGE = std::chrono::milliseconds(300);

// Lefts of the table's pictures, in twips (tops come from the table model).
double gauche(int lieu) {
  static constexpr double mains[5] = {3720, 4440, 5160, 6000, 6720};
  switch (lieu) {
    case L_CAtout:
    case L_Tas:
      return 720;
    case L_carteordi:
      return 4560;
    case L_cartejoueur:
      return 5760;
    case L_aquilepli0:
      return 5040;
    case L_aquilepli1:
      return 5640;
    default:
      return lieu >= L_Jeu0 && lieu < L_Jeu0 + 5 ? mains[lieu - L_Jeu0] : 9120;
  }
}

// The trick viewers show the pictures of the table's cache.
ImagesPlis imagesplis(CacheImages& cache) {
  return [&cache](const std::string& f) {
    const QPixmap* p = cache.image(f);
    return p ? *p : QPixmap();
  };
}

const char* nomlieu(int lieu) {
  static const char* noms[] = {"CAtout",     "Tas",        "carteordi", "cartejoueur",
                               "aquilepli0", "aquilepli1", "Jeu0",      "Jeu1",
                               "Jeu2",       "Jeu3",       "Jeu4"};
  return lieu < L_Computer0 ? noms[lieu] : "Computer";
}

QLabel* etiquette(QWidget* parent, const char* nom, bool transparente) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  l->setWordWrap(true);
  l->setAutoFillBackground(!transparente);
  return l;
}

}  // namespace

F_Tarvine::F_Tarvine(Son& son, Hasard& hasard, int16_t langue, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                              Qt::WindowCloseButtonHint),
      echelle_(Echelle::ecran()),
      cache_(echelle_.carte(0, 0).size(), QGuiApplication::primaryScreen()
                                              ? QGuiApplication::primaryScreen()->devicePixelRatio()
                                              : 1.0),
      jeu_(*this, son, hasard) {
  setObjectName("F_Tarvine");
  const std::string dossier = QFile::encodeName(QApplication::applicationDirPath()).toStdString();
  modulehistorique = cheminmodule(dossier, FICHIER_MODULE_FENETRE_HISTORIQUE);
  modulerevue = cheminmodule(dossier, FICHIER_MODULE_FENETRE_REVUE);
  fin = [] {
    std::fflush(nullptr);
    std::_Exit(0);
  };
  jeu_.langue = langue;
  Echelle::metcourante(echelle_);
  // The default font of every window of the game, message boxes included.
  QApplication::setFont(echelle_.police(8.25));
  // The menus stay in the window, above the table, where the layout puts
  // them; a desktop's global menu bar would take them out (and asking the
  // desktop for one over D-Bus costs the start-up a dozen milliseconds).
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  construittable();
  construitmenus();
  construitconseil();
  metlargeur(jeu_.table.largeur);
  fermeturebloquee_ = std::make_unique<FermetureBloquee>(this, [this] { fermeturedemandee(); });

  Timer1.setInterval(INTERVALLE_TIMER1);
  Timer2.setInterval(INTERVALLE_TIMER2);
  Timer3.setInterval(INTERVALLE_TIMER3);
  Timer2.setTimerType(Qt::PreciseTimer);
  Timer3.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    // The music: a piece that has ended starts again while the music is on,
    // a message box or a dialog open or not (it touches nothing else).
    timer1(jeu_);
  });
  connect(&Timer2, &QTimer::timeout, this, [this] {
    if (occupe_ || jeu_.gagnantpli == 0) return;
    appelle([this] { timer2(jeu_); });
  });
  connect(&Timer3, &QTimer::timeout, this, [this] {
    if (!jeu_.table.timer3actif) return;
    // The seven's countdown goes on under the table's modal windows (score
    // sheet, options, viewers, message boxes); what ends the pause waits
    // until the table is free again.
    if (occupe_ || QApplication::activeModalWidget()) {
      timer3(jeu_, false);
      synchronise();
      return;
    }
    appelle([this] { timer3(jeu_); });
  });
  Timer1.start();
  Timer2.start();

  qApp->installEventFilter(this);  // key preview: the language switch
  new GuetteSouvenir(this);        // and the hidden word of F_remember
}

F_Tarvine::~F_Tarvine() {
  if (qApp) qApp->removeEventFilter(this);
}

void F_Tarvine::construittable() {
  tapis_ = new Tapis(echelle_);
  marge_ = new Marge(tapis_, this);
  marge_->metsource([this](double agrandi) {
    return fond_.empty() ? QPixmap() : cache_.fond(fond_, largeursfond(), agrandi);
  });
  setCentralWidget(marge_);

  // Labels first: they lie under the pictures and the buttons.
  libelles[E_at] = etiquette(tapis_, "at", true);
  Label3 = etiquette(tapis_, "Label3", true);
  libelles[E_annonc1] = etiquette(tapis_, "annonc1", false);
  libelles[E_annonc2] = etiquette(tapis_, "annonc2", false);
  for (int a : {E_annonc1, E_annonc2}) {
    libelles[a]->setAlignment(Qt::AlignCenter);
    libelles[a]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  Label2 = etiquette(tapis_, "Label2", true);
  Label2->setWordWrap(false);
  libelles[E_Scorevous] = etiquette(tapis_, "Scorevous", true);
  libelles[E_Scorelui] = etiquette(tapis_, "Scorelui", true);

  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    auto* im = new ImageCarte(lieu, tapis_);
    im->setObjectName(nomlieu(lieu));
    images[lieu] = im;
    if (lieu >= L_Jeu0) {
      connect(im, &ImageCarte::appui, this, &F_Tarvine::appui);
      connect(im, &ImageCarte::deplacement, this, &F_Tarvine::deplacement);
      connect(im, &ImageCarte::relache, this, &F_Tarvine::relache);
      connect(im, &ImageCarte::doubleclic, this, &F_Tarvine::doubleclic);
    }
  }
  // The stock label lies on the stock pile; the seven pause on the turned-up card.
  // Over a card back: outlined so that it reads on any back.
  auto* pioche = new EtiquetteContour(images[L_Tas]);
  pioche->setObjectName("Pioche");
  libelles[E_Pioche] = pioche;
  libelles[E_auseptmessage] = etiquette(images[L_CAtout], "auseptmessage", false);
  libelles[E_ausepttiming] = etiquette(images[L_CAtout], "ausepttiming", false);
  lecteuralerte(libelles[E_auseptmessage]);
  for (int a : {E_auseptmessage, E_ausepttiming}) {
    QPalette p = libelles[a]->palette();
    p.setColor(QPalette::WindowText, QColor(0xFFFFC0));
    p.setColor(QPalette::Window, QColor(0x000080));
    libelles[a]->setPalette(p);
  }
  annulesept = new QPushButton(images[L_CAtout]);
  annulesept->setObjectName("annulesept");
  annulesept->hide();
  connect(annulesept, &QPushButton::clicked, this,
          [this] { appelle([this] { tarvine::annulesept(jeu_); }); });

  auto bouton = [&](const char* nom) {
    auto* b = new QPushButton(tapis_);
    b->setObjectName(nom);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  Command3 = bouton("Command3");
  Command4 = bouton("Command4");
  Command1 = bouton("Command1");
  Command2 = bouton("Command2");
  // Pressed from the keyboard (N, or Enter and Space on it), it explains
  // the selection with the keys.
  connect(Command3, &QPushButton::clicked, this,
          [this] { appellelibre([this] { annoncejoueur(jeu_, modeclavier_); }); });
  connect(Command4, &QPushButton::clicked, this,
          [this] { appelle([this] { boutonscores(jeu_); }); });
  connect(Command1, &QPushButton::clicked, this,
          [this] { appelle([this] { voirmesplis(jeu_); }); });
  connect(Command2, &QPushButton::clicked, this, [this] { appelle([this] { voirsonpli(jeu_); }); });

  ordretabulation();

  fantome_ = new ImageCarte(-1, tapis_);
  fantome_->setObjectName("glisse");
  fantome_->setAttribute(Qt::WA_TransparentForMouseEvents);
  fantome_->hide();

  for (int lieu = 0; lieu < L_Computer0; ++lieu) ordres_[lieu] = -1;
  placetable();
}

void F_Tarvine::placetable() {
  const Echelle& e = echelle_;
  const auto place = [](QWidget* w, const QRect& r, const QFont& f) {
    w->setGeometry(r);
    w->setFont(f);
  };
  place(libelles[E_at], e.rect(120, 120, 2775, 375), e.police(14.25, true));
  place(Label3, e.rect(720, 3000, 1575, 255), e.police(9.75));
  place(libelles[E_annonc1], e.rect(3480, 2880, 5415, 615), e.police(9.75, true));
  place(libelles[E_annonc2], e.rect(3480, 2880, 5415, 735), e.police(9.75, true));
  place(Label2, e.rect(360, 5880, 1815, 255), e.police(12));
  place(libelles[E_Scorevous], e.rect(480, 6150, 735, 375), e.police(13.5, true));
  place(libelles[E_Scorelui], e.rect(1440, 6150, 735, 375), e.police(13.5, true));
  for (int lieu = 0; lieu < L_Computer0; ++lieu)
    images[lieu]->setGeometry(e.carte(gauche(lieu), jeu_.table.images[lieu].haut));
  place(libelles[E_Pioche], e.rect(440, 1040, 735, 375), e.police(13.5, true));
  place(libelles[E_auseptmessage], e.rect(0, 1440, 1650, 375), e.police(14.25));
  place(libelles[E_ausepttiming], e.rect(0, 1800, 1650, 700), e.police(14.25));
  annulesept->setGeometry(e.rect(240, 2160, 1095, 255));
  Command3->setGeometry(e.rect(2520, 5280, 1095, 495));
  Command4->setGeometry(e.rect(2520, 6240, 1095, 375));
  Command1->setGeometry(e.rect(3960, 6240, 1575, 375));
  Command2->setGeometry(e.rect(5640, 6240, 2415, 375));
  fantome_->resize(e.carte(0, 0).size());
}

void F_Tarvine::metlargeur(double twips) {
  // The table keeps its design height under the menu bar; the width is the
  // game's, at most the design width.
  const bool autre = twips != largeur_;
  largeur_ = twips;
  if (autre && !libre_ && !isMaximized() && !isFullScreen()) {
    // At another width the zoom asked for may fit the screen, or no longer.
    const double z = std::min(zoomvoulu_, zoommax());
    if (z != zoom()) {
      changezoom(z);  // which places the window at this width
      return;
    }
  }
  const int largeur = std::clamp(echelle_.px(twips), 1, echelle_.px(LARGEUR_TABLE));
  const int hauteur = echelle_.px(HAUTEUR_TABLE);
  marge_->mettaille({largeur, hauteur});
  // Never smaller than the table at zoom 1.
  const Echelle un(echelle_.ppp());
  setMinimumSize(std::clamp(un.px(twips), 1, un.px(LARGEUR_TABLE)),
                 menuBar()->sizeHint().height() + un.px(HAUTEUR_TABLE));
  if (libre_ || isMaximized() || isFullScreen()) {
    // The window keeps the player's size; a wider table may call for a
    // smaller zoom.
    const double z = zoomquitient(size());
    if (z < zoom()) changezoom(z);
    metmenuzoom();
    return;
  }
  const int totale = menuBar()->sizeHint().height() + hauteur;
  if (width() != largeur || height() != totale) {
    // The desktop may answer late: a size asked for is never the player's.
    std::rotate(demandees_.rbegin(), demandees_.rbegin() + 1, demandees_.rend());
    demandees_[0] = QSize(largeur, totale);
    ++ajuste_;
    resize(largeur, totale);
    --ajuste_;
  }
  metmenuzoom();
}

double F_Tarvine::zoomquitient(QSize fenetre, double twips) const {
  const int barre = menuBar()->height() > 0 ? menuBar()->height() : menuBar()->sizeHint().height();
  if (twips <= 0) twips = largeur_ > 0 ? largeur_ : LARGEUR_TABLE;
  const double largeur = std::min(twips, LARGEUR_TABLE);
  double z = ZOOM_MAX;
  for (; z > ZOOM_MIN; z -= ZOOM_PAS) {
    const Echelle e(echelle_.ppp(), z);
    // The menu bar grows with its font.
    const int b = static_cast<int>(std::lround(barre * z / zoom()));
    if (e.px(largeur) <= fenetre.width() && b + e.px(HAUTEUR_TABLE) <= fenetre.height()) break;
  }
  return z;
}

double F_Tarvine::zoommax() const {
  if (isMaximized() || isFullScreen()) return zoomquitient(size());
  const QScreen* ecran = screen();
  if (!ecran) return ZOOM_MAX;
  // The desktop's frame round the window, once it has one.
  const QSize cadre = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  return zoomquitient(ecran->availableGeometry().size() - cadre);
}

void F_Tarvine::choisitzoom(double z) {
  z = std::min(Echelle::zoombon(z), zoommax());
  zoomvoulu_ = z;
  zoomchoisi_ = true;
  if (!isMaximized() && !isFullScreen()) libre_ = false;
  metzoom(z);
  metlargeur(largeur_ > 0 ? largeur_ : jeu_.table.largeur);
}

void F_Tarvine::ajustezoom() {
  if (!libre_ && !isMaximized() && !isFullScreen()) {
    const double z = std::min(zoomvoulu_, zoommax());
    if (z != zoom()) metzoom(z);
  }
  metmenuzoom();
}

void F_Tarvine::metmenuzoom() {
  if (M_Zoomplus) M_Zoomplus->setEnabled(zoom() + ZOOM_PAS <= zoommax());
}

void F_Tarvine::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (ajuste_ || !isVisible()) return;
  const QSize table(std::clamp(echelle_.px(largeur_), 1, echelle_.px(LARGEUR_TABLE)),
                    echelle_.px(HAUTEUR_TABLE));
  // The window as the table asked for it: nothing to choose.
  for (int barre : {menuBar()->height(), menuBar()->sizeHint().height()})
    if (e->size() == QSize(table.width(), barre + table.height())) return;
  // (within the few pixels a menu bar between two fonts may take).
  const auto proche = [e](QSize d) {
    return d.isValid() && std::abs(d.width() - e->size().width()) <= 8 &&
           std::abs(d.height() - e->size().height()) <= 8;
  };
  if (!isMaximized() && !isFullScreen() &&
      std::any_of(demandees_.begin(), demandees_.end(), proche))
    return;
  libre_ = true;
  demandees_ = {};
  const double z = zoomquitient(e->size());
  if (!isMaximized() && !isFullScreen()) {
    // The size the player gave the window: the zoom they want.
    zoomvoulu_ = z;
    zoomchoisi_ = true;
  }
  if (z != zoom()) metzoom(z);
  metmenuzoom();
}

void F_Tarvine::metzoom(double zoom) {
  if (!changezoom(zoom)) return;
  synchronise();
}

bool F_Tarvine::changezoom(double zoom) {
  zoom = Echelle::zoombon(zoom);
  if (zoom == echelle_.zoom()) return false;
  echelle_ = Echelle(echelle_.ppp(), zoom);
  Echelle::metcourante(echelle_);
  QApplication::setFont(echelle_.police(8.25));
  // The menu bar's height is needed at once: the new font must reach it first.
  QCoreApplication::sendPostedEvents();
  tapis_->metechelle(echelle_);
  cache_.metzoom(echelle_.carte(0, 0).size(), zoom);
  placetable();
  // Every picture and the skin are read again at the new size.
  relisimages();
  // A hint on screen is drawn again at the new zoom.
  zoomeconseil();
  // The dialogs are made at the zoom of their making; those that are not
  // open are made again at the new one.
  const auto refais = [](auto*& fenetre) {
    if (fenetre && !fenetre->isVisible()) {
      delete fenetre;
      fenetre = nullptr;
    }
  };
  // The new-match dialog, up while the window is sized under it, follows.
  if (F_Debut2_ && F_Debut2_->isVisible())
    F_Debut2_->metechelle(echelle_);
  else
    refais(F_Debut2_);
  refais(F_Niveaux_);
  refais(F_Score_);
  if (F_Historique_ && !F_Historique_->dialogue()->isVisible()) {
    delete F_Historique_->dialogue();
    F_Historique_ = nullptr;
  }
  refais(F_sonpli_);
  if (frmaide_ && !frmaide_->isVisible()) frmaide_.reset();
  metlargeur(largeur_ > 0 ? largeur_ : jeu_.table.largeur);
  return true;
}

void F_Tarvine::relisimages() {
  // The places let go of the pictures first: the cache may have dropped them.
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    fichiers_[lieu].clear();
    images[lieu]->metimage(nullptr);
  }
  fantome_->metimage(nullptr);
  fond_.clear();
}

qreal F_Tarvine::rapportpixels() const {
  // Before it shows, the window's is the application's (the largest of all
  // screens): the screen it is placed on tells better.
  if (const QWindow* w = windowHandle()) return w->devicePixelRatio();
  const QScreen* ecran = screen();
  return ecran ? ecran->devicePixelRatio() : 1.0;
}

void F_Tarvine::suitpixels() {
  const qreal dpr = rapportpixels();
  if (!(dpr > 0) || dpr == cache_.dpr()) return;
  cache_.metdpr(dpr);
  relisimages();
  synchronise();
}

void F_Tarvine::suitecran() {
  suitpixels();
  // A zoom nobody chose (the first start's) is the first start's on this
  // screen too: the window opens where the desktop decides, which a program
  // on Wayland only learns once it is there.
  if (zoompremier_ && !zoomchoisi_ && !libre_ && !isMaximized() && !isFullScreen()) {
    if (const QScreen* ecran = screen()) zoomvoulu_ = zoompremier(ecran->availableGeometry());
  }
  ajustezoom();
}

double F_Tarvine::zoompremier(const QRect& dispo) const {
  // The largest zoom at which the window takes at most 70 % of the screen's
  // height, at the width of the game.
  return zoomquitient(QSize(dispo.width(), dispo.height() * 7 / 10), LARGEUR_JEU);
}

std::array<int, 2> F_Tarvine::largeursfond() const {
  // At zoom 1: the cache tells the game's own skins by them, then brings
  // every skin to the zoom.
  const Echelle un(echelle_.ppp());
  return {un.px(LARGEUR_TABLE), un.px(LARGEUR_JEU)};
}

void F_Tarvine::retrouveplace() {
  const PlaceFenetre p = lisplace(QString(FICHIER_FENETRE), ZOOM_MIN, ZOOM_MAX);
  // A place on none of the screens of today is forgotten; on Wayland the
  // compositor places the window, and the place is left for an X11 session.
  if (p.coin && placelibre() && QGuiApplication::screenAt(*p.coin + QPoint(40, 10))) move(*p.coin);
  const QScreen* ecran = screen();
  const QRect dispo = ecran ? ecran->availableGeometry() : QRect(0, 0, 800, 600);
  // At the width of the game, the window's as soon as it shows. The first
  // time, the first start's zoom for this screen; never one at which the
  // window would not fit.
  const double maximum = zoomquitient(dispo.size(), LARGEUR_JEU);
  zoomlu_ = p.zoomlu;
  zoompremier_ = !p.zoomlu;
  zoomvoulu_ = p.zoomlu.value_or(zoompremier(dispo));
  libre_ = false;
  // The pictures at the pixel ratio of that screen.
  suitpixels();
  metzoom(std::min(zoomvoulu_, maximum));
}

void F_Tarvine::retiensplace() const {
  // A zoom the screen did not allow this time is kept for a larger one.
  const double z = zoomchoisi_ ? zoomvoulu_ : zoomlu_.value_or(zoom());
  // Wayland tells no program where its window is: the place the file holds
  // stays as it is.
  const bool place = isVisible() && placelibre();
  ecrisplace(QString(FICHIER_FENETRE), {z, place ? std::optional(pos()) : std::nullopt, {}});
}

void F_Tarvine::demarre() {
  retrouveplace();
  appelle([this] {
    premierlancement(jeu_);
    demarrage(jeu_, jeu_.langue);
  });
}

void F_Tarvine::appelle(const std::function<void()>& action) {
  {
    const Occupe occupe(occupe_);
    action();
    // Asked for from a window over the table (the player agreed to leave a
    // match under way): dealt now the windows are closed.
    if (occupe_ == 1 && jeu_.rejeudemande) rejouedonne(jeu_, *jeu_.rejeudemande);
  }
  synchronise();
}

void F_Tarvine::appellelibre(const std::function<void()>& action) {
  // Only while the computer thinks (reflechir) can a menu or a button be
  // used in the middle of a call into the game; what would change the deal
  // under it waits for the player's next try.
  if (occupe_) {
    bip();
    return;
  }
  appelle(action);
}

void F_Tarvine::executegeste(Geste geste, int slot) {
  if (geste == Geste::Rien) return;
  appelle([&] { appliquegeste(jeu_, geste, slot); });
}

// ---- Ihm ----

int F_Tarvine::boitemessage(const std::string& texte, int style, const std::string& titre) {
  synchronise();
  const Occupe occupe(occupe_);
  return tarvine::boitemessage(isVisible() ? this : nullptr, texte, style, titre, jeu_.langue);
}

bool F_Tarvine::chargeimage(int lieu, const std::string& fichier) {
  if (lieu >= L_Computer0) return CacheImages::lisible(fichier);  // never shown
  return cache_.carte(fichier) != nullptr;
}

bool F_Tarvine::chargefond(const std::string& fichier) {
  Fond f = cache_.fondtapis(fichier, largeursfond());
  if (f.isNull()) return false;
  tapis_->metfond(f);
  fond_ = fichier;
  return true;
}

void F_Tarvine::attendre(double secondes) {
  synchronise();
  const Occupe occupe(occupe_);
  pausebloquante(secondes);
}

void F_Tarvine::reflechir(const std::function<void()>& travail) {
  // The gestures on the cards stay refused (a call into the game is under
  // way, and counted here too); painting, timers and menus go on.
  synchronise();
  const Occupe occupe(occupe_);
  reflexion(travail);
}

void F_Tarvine::rafraichir() {
  synchronise();
  if (isVisible()) tapis_->repaint();
}

void F_Tarvine::bip() { QApplication::beep(); }

void F_Tarvine::quitter() {
  retiensplace();
  if (fin) fin();
}

std::optional<ChoixDebut> F_Tarvine::dialoguedebut() {
  synchronise();
  // The table first: at start-up its window is mapped before the dialog
  // over it is built.
  if (!isVisible()) show();
  if (!F_Debut2_) {
    // And painted before it: building the dialog and its first paint would
    // otherwise come between the table's map and its first frame. The
    // player's input waits meanwhile; a window that is never exposed is
    // waited for only a moment.
    if (!peint_ && isVisible()) {
      QEventLoop attente;
      attenteimage_ = &attente;
      QTimer::singleShot(ATTENTE_PREMIERE_IMAGE, &attente, &QEventLoop::quit);
      attente.exec(QEventLoop::ExcludeUserInputEvents);
      attenteimage_ = nullptr;
    }
    F_Debut2_ = new F_Debut2(echelle_, cache_, this);
    F_Debut2_->options = [this] { montreroptions(); };
    F_Debut2_->quitter = [this] { return tarvine::confirmequitter(jeu_); };
    F_Debut2_->mettextes(jeu_.fenetredebut);
    F_Debut2_->metnom(jeu_.lecteur.debut);
    F_Debut2_->metcadre(QColor(jeu_.table.habillage.couleurs.cadredebut));
  }
  const Occupe occupe(occupe_);
  return F_Debut2_->demande();
}

void F_Tarvine::montreroptions() {
  if (!F_Niveaux_) {
    F_Niveaux_ = new F_Niveaux(jeu_, echelle_, this);
    F_Niveaux_->mettextes();
  }
  synchronise();
  {
    const Occupe occupe(occupe_);
    F_Niveaux_->ouvre();
  }
  synchronise();
}

void F_Tarvine::montrerscores() {
  if (!F_Score_) {
    F_Score_ = new F_Score(jeu_, echelle_, this);
    F_Score_->mettextes();
    F_Score_->ouvrehistorique = [this] { montrerhistorique(); };
    F_Score_->ouvrerevue = [this] {
      if (const Deroulement* d = dernieredonne ? dernieredonne() : nullptr) montrerrevue(*d);
    };
  }
  // A deal played again on its own belongs to no set and no match: the
  // sheet shows its score alone, without rows of games and sets.
  F_Score& s = *F_Score_;
  for (QLabel* w : {s.Label4, s.Label5, s.Label7, s.SC_nbpartiesvous, s.SC_nbpartieslui,
                    s.SC_nbparties, s.SC_nbmanchesvous, s.SC_nbmancheslui, s.SC_nbmanches})
    w->setVisible(!jeu_.donneseule);
  // The deal just ended, or the last one that did.
  F_Score_->revoir->setEnabled(dernieredonne && dernieredonne());
  synchronise();
  const Occupe occupe(occupe_);
  F_Score_->ouvre();
}

void F_Tarvine::montrerhistorique() {
  // The file in the game directory, read again at every opening; modal over
  // the table, or over the score sheet it was asked from.
  // Its module, with Qt Charts behind it, is loaded the first time.
  if (!F_Historique_) {
    std::string erreur;
    const ModuleFenetreHistorique* m = chargefenetrehistorique(modulehistorique, erreur);
    if (!m) {
      std::fprintf(stderr, "tarvine: no history window: %s\n", erreur.c_str());
      boitemessage(q(jeu_.fenetrehistorique.modulemanquant)
                       .arg(QString::fromStdString(modulehistorique))
                       .toStdString(),
                   style::OK | style::EXCLAMATION, jeu_.messagesannonces[ANNONCE_TITREERREUR]);
      return;
    }
    F_Historique_ = m->nouvelle(jeu_, echelle_, QStringLiteral("historique.sqlite"), this);
    F_Historique_->ouvrerevue = [this](const Deroulement& d) { montrerrevue(d); };
  }
  if (jeu_.journal) jeu_.journal->attendsvide(ATTENTE_HISTORIQUE);
  synchronise();
  const Occupe occupe(occupe_);
  F_Historique_->ouvre();
}

void F_Tarvine::montrerrevue(const Deroulement& d) {
  // Its module, with the review's worker behind it, is loaded the first time.
  std::string erreur;
  const ModuleFenetreRevue* m = chargefenetrerevue(modulerevue, erreur);
  if (!m) {
    std::fprintf(stderr, "tarvine: no review window: %s\n", erreur.c_str());
    boitemessage(
        q(jeu_.revue.modulemanquant).arg(QString::fromStdString(modulerevue)).toStdString(),
        style::OK | style::EXCLAMATION, jeu_.messagesannonces[ANNONCE_TITREERREUR]);
    return;
  }
  // Over the window it was asked from: the score sheet or the history.
  QWidget* dessous = QApplication::activeModalWidget();
  if (!dessous) dessous = this;
  std::unique_ptr<FenetreRevue> fenetre(m->nouvelle(
      jeu_, echelle_, [this](const std::string& fichier) { return cache_.image(fichier); }, d,
      dessous));
  // Its two replay buttons ask for rejoue, once the window is gone; the
  // windows under it close then, and the deal starts.
  std::optional<std::pair<Deroulement, bool>> demande;
  fenetre->rejouer = [&demande](const Deroulement& x, bool echange) {
    demande.emplace(x, echange);
  };
  F_Revue_ = fenetre.get();
  {
    const Occupe occupe(occupe_);
    fenetre->ouvre();
  }
  F_Revue_ = nullptr;
  fenetre.reset();
  if (demande) rejoue(demande->first, demande->second);
}

void F_Tarvine::montrerannonceordi(const std::string& titre, int largeur,
                                   const std::vector<CarteAnnoncee>& cartes) {
  synchronise();
  std::vector<std::string> fichiers;
  for (const auto& c : cartes) fichiers.push_back(fichiercarte(jeu_, c.carte));
  F_annonceordi fenetre(echelle_, cache_, titre, largeur, cartes, fichiers, this);
  for (const auto& c : cartes)
    if (c.place >= 0 && c.place < 5)
      fenetre.carteann[c.place]->setAccessibleName(q(nomcartelu(jeu_, c.carte)));
  const Occupe occupe(occupe_);
  fenetre.exec();
}

void F_Tarvine::montrermesplis(const std::vector<std::string>& fichiers) {
  synchronise();
  F_mesplis fenetre(jeu_, echelle_, imagesplis(cache_), this);  // discarded when closed
  const Occupe occupe(occupe_);
  fenetre.ouvre(fichiers);
}

void F_Tarvine::montrersonpli(const std::vector<std::string>& fichiers) {
  if (!F_sonpli_) F_sonpli_ = new F_sonpli(jeu_, echelle_, imagesplis(cache_), this);
  synchronise();
  const Occupe occupe(occupe_);
  F_sonpli_->ouvre(fichiers);
}

void F_Tarvine::fermeturedemandee() {
  // Closed while a modal window is open: the program ends as by Jeu >
  // Quitter, the player asked first when a deal is under way.
  if (jeu_.donneencours == -1)
    tarvine::confirmequitter(jeu_);
  else
    quitter();
}

void F_Tarvine::closeEvent(QCloseEvent* e) {
  // Closing the table ends the program at once.
  quitter();
  e->accept();
}

}  // namespace tarvine
