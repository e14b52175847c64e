// The main window's menus, captions, tooltips and the language key.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "engine/aide.h"
#include "engine/musique.h"
#include "engine/partie.h"
#include "locale/langue.h"
#include "settings/scores.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/occupe.h"
#include "table/tapis.h"
#include "ui/texte.h"
#include "windows/apropos.h"
#include "windows/f_niveaux.h"
#include "windows/f_score.h"
#include "windows/f_sonpli.h"
#include "windows/fenetre_historique.h"
#include "windows/fenetre_revue.h"
#include "windows/frmaide.h"

namespace tarvine {

void F_Tarvine::construitmenus() {
  QMenuBar* barre = menuBar();
  M_Jeu = barre->addMenu(QString());
  M_Jeu->setObjectName("M_Jeu");
  M_Debut = M_Jeu->addAction(QString());
  M_Debut->setObjectName("M_Debut");
  M_Debut->setShortcut(Qt::Key_F2);
  M_Historique = M_Jeu->addAction(QString());
  M_Historique->setObjectName("M_Historique");
  M_Rejouer = M_Jeu->addAction(QString());
  M_Rejouer->setObjectName("M_Rejouer");
  M_Rejouerechange = M_Jeu->addAction(QString());
  M_Rejouerechange->setObjectName("M_Rejouerechange");
  // Greyed until a deal of this run has been played to its end.
  connect(M_Jeu, &QMenu::aboutToShow, this, [this] {
    const bool derniere = dernieredonne && dernieredonne();
    M_Rejouer->setEnabled(derniere);
    M_Rejouerechange->setEnabled(derniere);
  });
  M_Quitter = M_Jeu->addAction(QString());
  M_Quitter->setObjectName("M_Quitter");

  M_Options = barre->addMenu(QString());
  M_Options->setObjectName("M_Options");
  M_Niveaux = M_Options->addAction(QString());
  M_Niveaux->setObjectName("M_Niveaux");
  M_Niveaux->setShortcut(Qt::Key_F11);
  M_Musique = M_Options->addAction(QString());
  M_Musique->setObjectName("M_Musique");
  M_Musique->setCheckable(true);
  M_reinitscores = M_Options->addAction(QString());
  M_reinitscores->setObjectName("M_reinitscores");
  M_Zoom = M_Options->addMenu(QString());
  M_Zoom->setObjectName("M_Zoom");
  const auto entree = [this](const char* nom, QList<QKeySequence> touches) {
    QAction* a = M_Zoom->addAction(QString());
    a->setObjectName(nom);
    a->setShortcuts(touches);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);  // the keys work with the menu closed
    return a;
  };
  M_Zoomplus = entree("M_Zoomplus", {QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                     QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  M_Zoommoins = entree("M_Zoommoins", {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
  M_Zoomun = entree("M_Zoomun", {QKeySequence(Qt::CTRL | Qt::Key_0)});
  M_Zoom->addSeparator();
  M_Pleinecran = entree("M_Pleinecran", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
  M_Pleinecran->setCheckable(true);
  // Zoom In is greyed when the window would not fit its screen one step larger.
  connect(M_Zoom, &QMenu::aboutToShow, this, [this] { metmenuzoom(); });
  connect(M_Zoomplus, &QAction::triggered, this, [this] { choisitzoom(zoom() + ZOOM_PAS); });
  connect(M_Zoommoins, &QAction::triggered, this, [this] { choisitzoom(zoom() - ZOOM_PAS); });
  connect(M_Zoomun, &QAction::triggered, this, [this] { choisitzoom(ZOOM_MIN); });
  connect(M_Pleinecran, &QAction::triggered, this, [this] {
    if (isFullScreen())
      showNormal();
    else
      showFullScreen();
    M_Pleinecran->setChecked(isFullScreen());
  });

  aide = barre->addMenu(QString());
  aide->setObjectName("aide");
  regle = aide->addAction(QString());
  regle->setObjectName("regle");
  regle->setShortcut(Qt::Key_F1);  // the desktop's help key
  commentjouer = aide->addAction(QString());
  commentjouer->setObjectName("commentjouer");
  apropos = aide->addAction(QString());
  apropos->setObjectName("apropos");
  apropos->setShortcut(Qt::Key_F12);
  // F5: no other key of the game uses it, and it types no letter of the
  // table's hidden word.
  conseil = aide->addAction(QString());
  conseil->setObjectName("conseil");
  conseil->setShortcut(Qt::Key_F5);
  connect(conseil, &QAction::triggered, this, [this] { montreconseil(); });

  connect(M_Debut, &QAction::triggered, this,
          [this] { appellelibre([this] { tarvine::nouveaujeu(jeu_); }); });
  connect(M_Historique, &QAction::triggered, this,
          [this] { appelle([this] { montrerhistorique(); }); });
  connect(M_Rejouer, &QAction::triggered, this, [this] { rejouederniere(false); });
  connect(M_Rejouerechange, &QAction::triggered, this, [this] { rejouederniere(true); });
  connect(M_Quitter, &QAction::triggered, this,
          [this] { appelle([this] { tarvine::confirmequitter(jeu_); }); });
  connect(M_Niveaux, &QAction::triggered, this,
          [this] { appellelibre([this] { montreroptions(); }); });
  connect(M_Musique, &QAction::triggered, this, [this] {
    // The check mark follows the game's state, not the click.
    M_Musique->setChecked(jeu_.table.musiquecochee);
    appelle([this] { cliquemusique(jeu_); });
  });
  connect(M_reinitscores, &QAction::triggered, this,
          [this] { appellelibre([this] { reinitscores(jeu_); }); });
  // The help window stays beside the game; the about window is modal.
  const auto montreaide = [this](int16_t mode) {
    if (!frmaide_) frmaide_ = std::make_unique<frmaide>(jeu_, echelle_, this);
    frmaide_->montre(mode);
  };
  connect(regle, &QAction::triggered, this, [montreaide] { montreaide(AIDE_REGLES); });
  connect(commentjouer, &QAction::triggered, this, [montreaide] { montreaide(AIDE_COMMENTJOUER); });
  connect(apropos, &QAction::triggered, this, [this] {
    // The game stands still under it: no trick is collected, no turn played.
    F_apropos fenetre(jeu_, this);
    const bool marche = Timer2.isActive();
    Timer2.stop();
    {
      const Occupe occupe(occupe_);
      fenetre.ouvre();
    }
    if (marche) Timer2.start();
  });
}

void F_Tarvine::mettextes() {
  const TextesTarvine& t = jeu_.fenetreprincipale;
  M_Jeu->setTitle(q(t.M_Jeu));
  M_Debut->setText(q(t.M_Debut));
  M_Historique->setText(q(jeu_.fenetrehistorique.M_Historique));
  M_Rejouer->setText(q(t.M_Rejouer));
  M_Rejouerechange->setText(q(t.M_Rejouerechange));
  M_Quitter->setText(q(t.M_Quitter));
  M_Options->setTitle(q(t.M_Options));
  M_Niveaux->setText(q(t.M_Niveaux));
  M_Musique->setText(q(t.M_Musique));
  M_reinitscores->setText(q(t.M_reinitscores));
  M_Zoom->setTitle(q(t.M_Zoom));
  M_Zoomplus->setText(q(t.M_Zoomplus));
  M_Zoommoins->setText(q(t.M_Zoommoins));
  M_Zoomun->setText(q(t.M_Zoomun));
  M_Pleinecran->setText(q(t.M_Pleinecran));
  aide->setTitle(q(t.aide));
  regle->setText(q(t.regle));
  commentjouer->setText(q(t.commentjouer));
  apropos->setText(q(t.apropos));
  conseil->setText(q(t.conseil));

  Label3->setText(q(t.Label3));
  Label2->setText(q(t.Label2));
  Command3->setText(q(t.Command3));
  Command4->setText(q(t.Command4));
  Command1->setText(q(t.Command1));
  Command2->setText(q(t.Command2));
  annulesept->setText(q(t.annulesept));

  const auto& b = t.bulles;
  libelles[E_at]->setToolTip(q(b.at));
  images[L_CAtout]->setToolTip(q(b.CAtout));
  libelles[E_Pioche]->setToolTip(q(b.Pioche));
  images[L_cartejoueur]->setToolTip(q(b.cartejoueur));
  Command3->setToolTip(q(b.Command3));
  Command4->setToolTip(q(b.Command4));
  Command1->setToolTip(q(b.Command1));
  Command2->setToolTip(q(b.Command2));
  libelles[E_Scorevous]->setToolTip(q(b.Scorevous));
  libelles[E_Scorelui]->setToolTip(q(b.Scorelui));

  if (F_Debut2_) {
    F_Debut2_->mettextes(jeu_.fenetredebut);
    F_Debut2_->metnom(jeu_.lecteur.debut);
  }
  if (F_sonpli_) F_sonpli_->mettextes();
  if (frmaide_) frmaide_->mettextes();
  if (F_Niveaux_) F_Niveaux_->mettextes();
  if (F_Score_) F_Score_->mettextes();
  if (F_Historique_) F_Historique_->mettextes();
  if (F_Revue_) F_Revue_->mettextes();
}

void F_Tarvine::changelangue() {
  basculelangue(jeu_);
  mettextes();
  synchronise();
}

bool F_Tarvine::eventFilter(QObject* objet, QEvent* e) {
  // Key preview: the language key works whatever has the focus.
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers m = k->modifiers();
    if (!k->isAutoRepeat() && touchelangue(k->key(), m & Qt::ControlModifier, m & Qt::AltModifier,
                                           m & Qt::ShiftModifier)) {
      changelangue();
      return true;
    }
    // The table's own keys, once, where the key starts: at the control with
    // the focus, or the window when none has it.
    if (objet->isWidgetType() && static_cast<QWidget*>(objet)->window() == this) {
      QWidget* premier = focusWidget();
      if (!premier) premier = this;
      if (objet == premier) {
        modeclavier(true);
        if (clavier(*k)) return true;
      }
    }
  }
  if (e->type() == QEvent::MouseButtonPress && objet->isWidgetType() &&
      static_cast<QWidget*>(objet)->window() == this)
    modeclavier(false);
  if (objet == this && e->type() == QEvent::Show && !ecranguette_ && windowHandle()) {
    // Moved to another screen, the window takes the zoom asked for, or the
    // largest that fits there, and its pictures that screen's pixel ratio.
    ecranguette_ = true;
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { suitecran(); });
  }
  if (objet == tapis_ && e->type() == QEvent::Paint && !pixelsattendus_ && windowHandle() &&
      windowHandle()->devicePixelRatio() != cache_.dpr()) {
    // The screen's pixel ratio has changed under the window (the desktop's
    // scale, or a screen no longer there): the pictures follow, after this
    // paint.
    pixelsattendus_ = true;
    QTimer::singleShot(0, this, [this] {
      pixelsattendus_ = false;
      suitpixels();
    });
  }
  if (!peint_ && objet == tapis_ && e->type() == QEvent::Paint) {
    peint_ = true;
    // After this paint has gone to the screen.
    QTimer::singleShot(0, this, [this] {
      if (attenteimage_) attenteimage_->quit();
      if (premiereimage) premiereimage();
    });
  }
  return QMainWindow::eventFilter(objet, e);
}

}  // namespace tarvine
