// Bringing the main window in line with the table model.
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "locale/noms_lecteur.h"
#include "table/f_debut2.h"
#include "table/f_tarvine.h"
#include "table/image_carte.h"
#include "table/tapis.h"
#include "ui/lecteur.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

QColor rvb(uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A new name is told to the screen reader (Qt raises NameChanged).
void nomme(QWidget* w, const std::string& nom) {
  const QString n = q(nom);
  if (w->accessibleName() != n) w->setAccessibleName(n);
}

void couleurtexte(QLabel* l, uint32_t texte) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, rvb(texte));
  l->setPalette(p);
}

void couleurs(QLabel* l, uint32_t texte, uint32_t fond) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, rvb(texte));
  p.setColor(QPalette::Window, rvb(fond));
  l->setPalette(p);
}

}  // namespace

void F_Tarvine::appliquecouleurs() {
  const Couleurs& c = jeu_.table.habillage.couleurs;
  if (couleursappliquees_ && c == couleurs_) return;
  couleurs_ = c;
  couleursappliquees_ = true;
  tapis_->metcadre(rvb(c.Shape2), rvb(c.Line1));
  couleurtexte(libelles[E_at], c.at);
  couleurtexte(Label3, c.Label3);
  couleurtexte(libelles[E_Pioche], c.Pioche);
  couleurtexte(Label2, c.Label2);
  couleurtexte(libelles[E_Scorevous], c.Scorevous);
  couleurtexte(libelles[E_Scorelui], c.Scorelui);
  images[L_cartejoueur]->metfond(rvb(c.cartejoueur));
  images[L_carteordi]->metfond(rvb(c.carteordi));
  couleurs(libelles[E_annonc1], c.annonc1texte, c.annonc1fond);
  couleurs(libelles[E_annonc2], c.annonc2texte, c.annonc2fond);
  if (F_Debut2_) F_Debut2_->metcadre(rvb(c.cadredebut));
}

void F_Tarvine::synchronise() {
  const ModeleTable& t = jeu_.table;
  // Hiding the card that has the focus would send it to the buttons.
  const bool focusmain = focusdanslamain();

  // The captions follow the language.
  if (!textesmis_ || !(textes_ == jeu_.fenetreprincipale)) {
    textes_ = jeu_.fenetreprincipale;
    textesmis_ = true;
    mettextes();
  }

  // The window: caption and width.
  if (!t.titre.empty() && windowTitle() != q(t.titre)) setWindowTitle(q(t.titre));
  metlargeur(t.largeur);
  if (M_Musique->isChecked() != t.musiquecochee) M_Musique->setChecked(t.musiquecochee);

  // The skin picture (chargefond has usually just loaded it).
  if (t.habillage.fond != fond_) {
    if (t.habillage.fond.empty())
      tapis_->metfond({});
    else
      tapis_->metfond(cache_.fondtapis(t.habillage.fond, largeursfond()));
    fond_ = t.habillage.fond;
  }
  appliquecouleurs();

  // The pictures: file, visibility, top, stacking.
  bool restack = false;
  for (int lieu = 0; lieu < L_Computer0; ++lieu) {
    const Image& im = t.images[lieu];
    ImageCarte* w = images[lieu];
    if (im.fichier != fichiers_[lieu]) {
      w->metimage(cache_.image(im.fichier));
      fichiers_[lieu] = im.fichier;
    }
    const int haut = echelle_.px(im.haut);
    if (w->y() != haut) w->move(w->x(), haut);
    if (im.visible && w->isHidden()) w->show();
    if (ordres_[lieu] != im.ordre) restack = true;
  }
  // The computer's place, brought to the front before its card comes (a box
  // may be open meanwhile), does not hide the player's card while it is empty.
  const bool ordisous = t.images[L_carteordi].fichier.empty() &&
                        !t.images[L_cartejoueur].fichier.empty() &&
                        t.images[L_carteordi].ordre > t.images[L_cartejoueur].ordre;
  if (ordisous != ordisous_) restack = true;
  // What a screen reader says of each card; then the focus moves to its
  // next card before its own card is hidden.
  for (int lieu = 0; lieu < L_Computer0; ++lieu) nomme(images[lieu], nomlieulu(jeu_, lieu));
  gardefocus(focusmain);
  for (int lieu = 0; lieu < L_Computer0; ++lieu)
    if (!t.images[lieu].visible && !images[lieu]->isHidden()) images[lieu]->hide();
  if (restack) {
    std::array<int, L_Computer0> ordre{};
    for (int i = 0; i < L_Computer0; ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return t.images[a].ordre < t.images[b].ordre; });
    for (int lieu : ordre) {
      images[lieu]->raise();
      ordres_[lieu] = t.images[lieu].ordre;
    }
    if (ordisous) images[L_carteordi]->stackUnder(images[L_cartejoueur]);
    ordisous_ = ordisous;
    for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->raise();
    fantome_->raise();
  }

  // The labels, named before they show: the "Au Sept !" pause comes up as
  // an alert that says what to do.
  for (int e : {E_Pioche, E_Scorevous, E_Scorelui, E_auseptmessage, E_ausepttiming})
    nomme(libelles[e], nometiquettelue(jeu_, e));
  for (int e = 0; e < NB_ETIQUETTES; ++e) {
    const Libelle& l = t.libelles[e];
    QLabel* w = libelles[e];
    const QString texte = q(l.texte);
    if (w->text() != texte) w->setText(texte);
    if (w->isHidden() == l.visible) {
      w->setHidden(!l.visible);
      if (e == E_auseptmessage && l.visible) annoncealerte(w);
    }
  }
  if (annulesept->isHidden() == t.annulesept) annulesept->setHidden(!t.annulesept);

  // Timer3 runs while the seven countdown does.
  if (t.timer3actif && !Timer3.isActive()) Timer3.start();
  if (!t.timer3actif && Timer3.isActive()) Timer3.stop();

  // The hint follows its cards, or goes once the game has left it behind.
  placeconseil();
}

}  // namespace tarvine
