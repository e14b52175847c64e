#pragma once
// The main window: the card table. It owns the game's state, is the game's
// user interface, and after every call into the game brings its widgets in
// line with the table model.

#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/gestes.h"
#include "engine/jeu.h"
#include "expert/conseil.h"
#include "table/cache_images.h"
#include "ui/echelle.h"

class QAction;
class QEventLoop;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace tarvine {

class F_Debut2;
class F_sonpli;
class frmaide;
class F_Niveaux;
class F_Score;
class FenetreHistorique;
class FenetreRevue;
struct Deroulement;
class ContourConseil;
class ImageCarte;
class Marge;
class Tapis;
struct Deroulement;

class F_Tarvine : public QMainWindow, public Ihm {
  Q_OBJECT
 public:
  F_Tarvine(Son& son, Hasard& hasard, int16_t langue, QWidget* parent = nullptr);
  ~F_Tarvine() override;

  // The start of the program: texts, width, caption, start-up sound, then a
  // new match (which shows the window and asks the new-match questions).
  void demarre();

  Jeu& jeu() { return jeu_; }
  const Echelle& echelle() const { return echelle_; }
  CacheImages& cache() { return cache_; }
  Tapis* tapis() const { return tapis_; }
  Marge* marge() const { return marge_; }

  // The zoom of every window of the game: the table is placed and drawn
  // again at once, mid-trick or not; the dialogs are made again when they
  // next open.
  void metzoom(double zoom);
  double zoom() const { return echelle_.zoom(); }
  // The zoom the player asks for (the menu, the keys): the window follows
  // the table, at most the largest zoom at which it fits its screen (or,
  // maximised or full screen, the window).
  void choisitzoom(double zoom);
  // The largest zoom at which the table fits in a window of that size (at the
  // table's width, or at the one given in twips).
  double zoomquitient(QSize fenetre, double largeur = 0) const;
  // The largest zoom at which the window, frame included, fits the available
  // area of its screen; maximised or full screen, the window's own size.
  double zoommax() const;

  // What ends the program; tests replace it.
  std::function<void()> fin;
  // The history window's module (windows/fenetre_historique.h), loaded at
  // the window's first opening; by default beside the program.
  std::string modulehistorique;
  // The same for the review of a deal (windows/fenetre_revue.h).
  std::string modulerevue;
  // Called once, just after the table has been painted for the first time:
  // the work that can wait until the player sees the table starts there.
  std::function<void()> premiereimage;

  // Ihm
  int boitemessage(const std::string& texte, int style, const std::string& titre) override;
  bool chargeimage(int lieu, const std::string& fichier) override;
  bool chargefond(const std::string& fichier) override;
  void attendre(double secondes) override;
  void reflechir(const std::function<void()>& travail) override;
  void rafraichir() override;
  void bip() override;
  void quitter() override;
  std::optional<ChoixDebut> dialoguedebut() override;
  void montreroptions() override;
  void montrerscores() override;
  void montrerannonceordi(const std::string& titre, int largeur,
                          const std::vector<CarteAnnoncee>& cartes) override;
  void montrermesplis(const std::vector<std::string>& fichiers) override;
  void montrersonpli(const std::vector<std::string>& fichiers) override;

  // Brings every widget in line with the table model.
  void synchronise();
  // The widths in pixels the table's skin is drawn at: the table's own, and
  // the wide window's.
  std::array<int, 2> largeursfond() const;

  // The widgets, named as the game names them.
  std::array<ImageCarte*, NB_LIEUX> images{};  // the computer's hand has none
  std::array<QLabel*, NB_ETIQUETTES> libelles{};
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QPushButton* Command4 = nullptr;
  QPushButton* annulesept = nullptr;
  QTimer Timer1, Timer2, Timer3;
  F_Debut2* F_Debut2_ = nullptr;
  F_Niveaux* F_Niveaux_ = nullptr;
  F_Score* F_Score_ = nullptr;
  FenetreHistorique* F_Historique_ = nullptr;

  // The player's history of deals, from the Jeu menu and the score sheet.
  void montrerhistorique();
  // The review of a deal, over the score sheet or the history it was asked from.
  void montrerrevue(const Deroulement& d);
  FenetreRevue* F_Revue_ = nullptr;  // while it is open

  // Deals a recorded deal again on its own, outside any match, against the
  // level it was played at; echange: the player gets the computer's hand and
  // the first lead is swapped too (the stock and the turned-up card stay). A
  // record that cannot be played again is refused with its reason in a box.
  // A match under way is given up only if the player agrees, as for a new
  // match. Called from a window over the table (the score sheet, the history,
  // a deal's review), the windows over the table close and the deal starts
  // once the call into the game under them lets it.
  void rejoue(const Deroulement& d, bool echange);
  // The last deal played to its end in this run, kept whole (null before the
  // first): the Jeu menu's "Rejouer la dernière donne" replays it. The
  // program takes it from the history's observer.
  std::function<const Deroulement*()> dernieredonne;

  QAction *M_Debut = nullptr, *M_Historique = nullptr, *M_Rejouer = nullptr,
          *M_Rejouerechange = nullptr, *M_Quitter = nullptr, *M_Niveaux = nullptr,
          *M_Musique = nullptr, *M_reinitscores = nullptr, *regle = nullptr,
          *commentjouer = nullptr, *apropos = nullptr, *conseil = nullptr;
  QMenu *M_Jeu = nullptr, *M_Options = nullptr, *aide = nullptr, *M_Zoom = nullptr;
  QAction *M_Zoomplus = nullptr, *M_Zoommoins = nullptr, *M_Zoomun = nullptr,
          *M_Pleinecran = nullptr;

  int16_t dernierbouton() const { return dernierbouton_; }
  // The hand slot the keyboard is on: its picture takes the focus (and shows
  // the ring) while the keys are in the hand.
  int slotclavier() const { return slotclavier_; }

  // The hint: the Expert, from the player's view, outlines the cards of its
  // whole action (the exchange, the announcements, the card to play) and
  // says it beside the hand; it follows the player through those steps and
  // goes when the card is played or the game moves on.
  void montreconseil();
  ContourConseil* contourconseil = nullptr;
  QLabel* legendeconseil = nullptr;
  const std::optional<Conseil>& conseilmontre() const { return conseil_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void construittable();
  void construitmenus();
  void placetable();
  void mettextes();
  void appliquecouleurs();
  void metlargeur(double twips);
  void retrouveplace();
  void retiensplace() const;
  // The zoom the player wants, or less when the window would not fit its
  // screen at it; and Zoom In greyed when no larger zoom fits.
  void ajustezoom();
  void metmenuzoom();
  // metzoom without the table's redrawing: false when the zoom is the same.
  bool changezoom(double zoom);
  // The first start's zoom on a screen of this available area.
  double zoompremier(const QRect& dispo) const;
  // Every picture of the table and the skin to be read again.
  void relisimages();
  // The device pixel ratio of the screen the window is on (before it shows,
  // of the screen it will open on, as far as the game can tell).
  qreal rapportpixels() const;
  // The pictures read again when that ratio is no longer theirs.
  void suitpixels();
  // The window is on another screen: the pictures at its pixel ratio, the
  // zoom the largest that fits there (the first start's for that screen if
  // the player has chosen none yet).
  void suitecran();
  // A call into the game; a deal to play again asked for from a window the
  // call opened is dealt at its end.
  void appelle(const std::function<void()>& action);
  // The same for a menu entry or a button that changes the game: refused
  // (a beep) while a call is under way.
  void appellelibre(const std::function<void()>& action);
  void executegeste(Geste geste, int slot);
  // The Jeu menu's replay of the last deal (f_tarvine_rejeu.cpp), and the
  // windows over the table closed for a replay asked for from one of them.
  void rejouederniere(bool echange);
  void fermefenetres();

  // Gestures on the hand pictures.
  void appui(int lieu, Qt::MouseButton bouton, QPoint global);
  void deplacement(int lieu, QPoint global);
  void relache(int lieu, Qt::MouseButton bouton, QPoint global, bool clic);
  void doubleclic(int lieu, Qt::MouseButton bouton, QPoint global);
  Cible cible(QPoint global) const;

  // The keys of the table (f_tarvine_clavier.cpp): true when the key was used.
  bool clavier(const QKeyEvent& k);
  bool clavierdanslamain(const QKeyEvent& k);
  void choisitslot(int slot);
  bool focusdanslamain() const;
  void gardefocus(bool danslamain);
  void ordretabulation();
  void modeclavier(bool clavier);

  void changelangue();
  void construitconseil();
  void cacheconseil();
  void zoomeconseil();
  void placeconseil();
  QRegion partievisible(const QWidget* w) const;

  Echelle echelle_;
  CacheImages cache_;
  Jeu jeu_;
  Tapis* tapis_ = nullptr;
  Marge* marge_ = nullptr;
  double largeur_ = 0;                // the table's width in twips
  bool libre_ = false;                // the player has sized the window; the table follows it
  double zoomvoulu_ = ZOOM_MIN;       // the zoom asked for, shown when the screen allows it
  bool zoomchoisi_ = false;           // the player has changed it since the start
  std::optional<double> zoomlu_;      // the zoom of the window's file, kept unless changed
  bool zoompremier_ = false;          // zoomvoulu_ is the first start's, for the window's screen
  bool pixelsattendus_ = false;       // a look at the pixel ratio is queued
  int ajuste_ = 0;                    // resizing the window to the table under way
  std::array<QSize, 4> demandees_{};  // the last sizes asked of the window
  ImageCarte* fantome_ = nullptr;     // the card under the cursor while dragging
  int16_t dernierbouton_ = 0;
  int slotclavier_ = 0;
  bool modeclavier_ = false;            // the last input on the table was a key, not the mouse
  int occupe_ = 0;                      // depth of calls into the game under way
  bool peint_ = false;                  // the table has been painted once
  QEventLoop* attenteimage_ = nullptr;  // waiting for that first paint
  bool ecranguette_ = false;            // the window's screen changes are followed
  std::optional<Conseil> conseil_;      // the hint on the table, if any

  struct Glisse {
    int slot = -1;
    QPoint depart, prise;
    bool commence = false;
  } glisse_;

  // What was last drawn, so that a refresh only touches what changed.
  std::array<std::string, NB_LIEUX> fichiers_{};
  std::array<int, NB_LIEUX> ordres_{};
  bool ordisous_ = false;  // the computer's empty place lies under the player's card
  TextesTarvine textes_{};
  bool textesmis_ = false;
  Couleurs couleurs_{};
  bool couleursappliquees_ = false;
  std::string fond_;

  // The help window and the computer's last trick, made on first use.
  std::unique_ptr<frmaide> frmaide_;
  // The close button while a modal window is open over the table.
  std::unique_ptr<class FermetureBloquee> fermeturebloquee_;
  void fermeturedemandee();
  F_sonpli* F_sonpli_ = nullptr;
};

}  // namespace tarvine
