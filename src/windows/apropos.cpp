/*
 * Builds a modal about dialog and runs it. The constructor picks one of two constant text tables
 * by the game's language and stacks labels and a button in a layout that fixes the window's size;
 * ouvre then settles that size, centres the dialog and waits. The texts are read at construction
 * only, so a dialog already made keeps its language.
 */
#include "windows/apropos.h"
#include "ui/centrage.h"
#include "ui/echelle.h"
#include "ui/texte.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#ifndef TARVINE_VERSION
// Used only when the build defines no version of its own.
#define TARVINE_VERSION "1.84"
#endif

namespace tarvine {

namespace {

// The version text needs its %1, which the constructor fills in, and the licence text may hold
// HTML breaks.
struct TextesApropos {
  const char* version;
  const char* jeu;
  const char* licence;
};

constexpr TextesApropos FRANCAIS{
    "Version %1", "Le jeu de la tarvine à deux, contre l'ordinateur.",
    "Ce programme est un logiciel libre : vous pouvez le redistribuer et le modifier "
    "selon les termes de la Licence Publique Générale GNU, version 3 ou, à votre choix, "
    "toute version ultérieure (GPL-3.0-or-later). Il est distribué sans aucune garantie.<br><br>"
    "Les faces des cartes sont dessinées d'après les jeux de cartes de KDE, "
    "distribués sous licence GPL."};

constexpr TextesApropos ANGLAIS{
    "Version %1", "The two-handed game of tarvine, against the computer.",
    "This program is free software: you can redistribute it and modify it under the terms "
    "of the GNU General Public License, version 3 or, at your option, any later version "
    "(GPL-3.0-or-later). It comes with no warranty.<br><br>"
    "The card faces are rendered from the KDE card decks, distributed under the GPL."};

// The menu entry without its access-key mark.
QString sansmarque(const std::string& texte) {
  QString t = q(texte);
  // Drops an ampersand not followed by another: "&About" gives "About", and "A && B" gives "A &
  // B", since the second of the pair goes.
  t.remove(QRegularExpression("&(?!&)"));
  return t;
}

}  // namespace

const char* versiontarvine() { return TARVINE_VERSION; }

F_apropos::F_apropos(const Jeu& jeu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("F_apropos");
  setModal(true);
  // Any language number but 1 gives French.
  const TextesApropos& t = jeu.langue == 1 ? ANGLAIS : FRANCAIS;
  setWindowTitle(sansmarque(jeu.fenetreprincipale.apropos));

  nom = new QLabel("La Tarvine", this);
  nom->setObjectName("nom");
  QFont f = font();
  f.setPointSizeF(f.pointSizeF() * 2);
  f.setBold(true);
  f.setItalic(true);
  nom->setFont(f);
  nom->setAlignment(Qt::AlignCenter);

  version = new QLabel(QString(t.version).arg(versiontarvine()), this);
  version->setObjectName("version");
  version->setAlignment(Qt::AlignCenter);

  auto* jeutexte = new QLabel(QString::fromUtf8(t.jeu), this);
  jeutexte->setObjectName("jeu");
  jeutexte->setAlignment(Qt::AlignCenter);
  jeutexte->setWordWrap(true);

  licence = new QLabel(QString::fromUtf8(t.licence), this);
  licence->setObjectName("licence");
  // Set outright so that the <br> marks break lines instead of showing as text.
  licence->setTextFormat(Qt::RichText);
  licence->setWordWrap(true);
  licence->setAlignment(Qt::AlignJustify | Qt::AlignTop);

  OK = new QPushButton("OK", this);
  OK->setObjectName("OK");
  OK->setDefault(true);
  connect(OK, &QPushButton::clicked, this, &QDialog::accept);

  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(18, 14, 18, 12);
  l->setSpacing(8);
  l->addWidget(nom);
  l->addWidget(version);
  l->addWidget(jeutexte);
  l->addSpacing(6);
  l->addWidget(licence);
  l->addWidget(OK, 0, Qt::AlignHCenter);
  // A wrapped label's height depends on its width, so the width is fixed for the layout to work
  // out one size.
  licence->setFixedWidth(Echelle::courante().pixels(360));
  l->setSizeConstraint(QLayout::SetFixedSize);
}

void F_apropos::ouvre() {
  // The size must be final before centring, which would otherwise work from an earlier one.
  adjustSize();
  centresur(*this, parentWidget());
  exec();
}

}  // namespace tarvine
