#pragma once
// The help window: the rules of the game or the guide to playing, in the
// current language, beside the game (not modal). Each time it becomes the
// active window it loads its document again from the top; a missing or
// unreadable document gives the error box and hides the window.

#include <QDialog>
#include <QTimer>
#include <cstdint>
#include <string>

#include "engine/jeu.h"
#include "ui/echelle.h"

class QLabel;
class QPushButton;
class QTextBrowser;

namespace tarvine {

// The HTML of a help document; false when the file is missing or is not RTF.
bool lisdocumentaide(const std::string& fichier, std::string& html);

class frmaide : public QDialog {
  Q_OBJECT
 public:
  // The moving title glides between these lefts, in twips, by this step
  // every tick.
  static constexpr double GAUCHE_MIN = 1680;
  static constexpr double GAUCHE_MAX = 6120;
  static constexpr double PAS_TITRE = 30;
  // The window's size when it opens, the close button's left and the text's top,
  // and the smallest size the player may give it, in twips.
  static constexpr double LARGEUR = 8655;
  static constexpr double HAUTEUR = 5520;
  static constexpr double GAUCHE_FERMER = 7320;
  static constexpr double HAUT_TEXTE = 480;
  static constexpr double LARGEUR_MIN = 5400;
  static constexpr double HAUTEUR_MIN = 2400;

  // main: the table, its parent: the help window opens centred on it and
  // stays over it, as any desktop keeps a child over its parent.
  frmaide(Jeu& jeu, const Echelle& echelle, QWidget* main = nullptr);

  // The menu entries: modeaide 0 the rules, -1 the guide; shows the window.
  void montre(int16_t mode);
  // After a language switch: the button, and, when the window is up, the
  // caption, title and document of the new language.
  void mettextes();
  // One tick of the moving title.
  void pas();
  double gauchetitre() const { return gauche_; }

  int16_t modeaide = 0;
  int16_t sens = 0;  // 0 the title moves right, -1 left

  QLabel* Picture;
  QLabel* regle;
  QPushButton* CancelButton;
  QTextBrowser* zonetexte;
  QTimer Timer1;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // Caption, title and document of the current mode and language; on
  // failure the error box, and the window is hidden.
  bool charge();
  void centre();
  // The close button at the right edge and the text under the buttons.
  void place();
  // Where the moving title turns back, in twips.
  double gauchemax() const;

  Jeu& jeu_;
  Echelle echelle_;
  QWidget* main_;
  double gauche_ = GAUCHE_MIN;
  bool dejacharge_ = false;  // loaded by montre, before its activation
  bool enerreur_ = false;
};

}  // namespace tarvine
