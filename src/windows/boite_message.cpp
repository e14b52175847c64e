/*
 * Turns a style number into a QMessageBox and the player's answer back into a button number. The
 * low three bits of the style choose the buttons and the next three the icon, so the two add up
 * without mixing. boitemessage makes the box, has prepareboite fill it, places it, waits, then
 * translates the button clicked.
 */
#include "windows/boite_message.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "engine/interfaces.h"
#include "ui/centrage.h"
#include "ui/echelle.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

struct Boutons {
  QMessageBox::StandardButtons boutons;
  QMessageBox::StandardButton defaut, echappe;
};

Boutons boutonsdustyle(int style) {
  // For style 36, 36 & 7 is 4, Yes and No, while icone finds 36 & 0x70 equal to 32, the question
  // icon.
  switch (style & 7) {
    case 1:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case 3:
      return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
              QMessageBox::Cancel};
    case 4:
      // NoButton here means that prepareboite names no escape button and leaves that choice to Qt.
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoButton};
    case 5:
      return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    default:
      return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
  }
}

QMessageBox::Icon icone(int style) {
  switch (style & 0x70) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int numero(int bouton) {
  switch (bouton) {
    case QMessageBox::Ok:
      return tarvine::bouton::OK;
    case QMessageBox::Cancel:
      return tarvine::bouton::ANNULER;
    case QMessageBox::Yes:
      return tarvine::bouton::OUI;
    case QMessageBox::No:
      return tarvine::bouton::NON;
    case QMessageBox::Retry:
      return 4;
    default:
      return tarvine::bouton::ANNULER;
  }
}

}  // namespace

QPoint placeboite(const QWidget* fenetre) {
  const QPoint decalage = Echelle::courante().point(180, 170);
  if (!fenetre) return decalage;
  // Measured from the frame, title bar included; with no window the offset alone is the place.
  return fenetre->frameGeometry().topLeft() + decalage;
}

void prepareboite(QMessageBox& boite, const std::string& texte, int style, const std::string& titre,
                  int16_t langue) {
  QString t = q(texte);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  boite.setText(t);
  // Plain text keeps a "<" in the message from being read as markup.
  boite.setTextFormat(Qt::PlainText);
  boite.setWindowTitle(q(titre));
  boite.setIcon(icone(style));
  const Boutons b = boutonsdustyle(style);
  // The buttons come first: the default and escape buttons can only be chosen among those already
  // in the box.
  boite.setStandardButtons(b.boutons);
  boite.setDefaultButton(b.defaut);
  if (b.echappe != QMessageBox::NoButton) boite.setEscapeButton(b.echappe);
  if (langue == 0) {
    const std::pair<QMessageBox::StandardButton, const char*> francais[] = {
        {QMessageBox::Cancel, "Annuler"},
        {QMessageBox::Yes, "&Oui"},
        {QMessageBox::No, "&Non"},
        {QMessageBox::Retry, "Réessayer"}};
    // The box returns null for a button it does not hold, so one list serves each style; OK keeps
    // its text.
    for (const auto& [sb, texteb] : francais)
      if (QAbstractButton* bouton = boite.button(sb)) bouton->setText(QString::fromUtf8(texteb));
  }
  // Plain buttons: the desktop theme's pictures on them look foreign here.
  for (QAbstractButton* bouton : boite.buttons()) bouton->setIcon(QIcon());
}

int boitemessage(QWidget* fenetre, const std::string& texte, int style, const std::string& titre,
                 int16_t langue) {
  QMessageBox boite(fenetre);
  prepareboite(boite, texte, style, titre, langue);
  boite.setWindowModality(Qt::ApplicationModal);
  // Placed by hand: moving before it shows keeps Qt from centring it. A
  // Wayland compositor places it itself, over the table it is a child of.
  if (placelibre()) boite.move(placeboite(fenetre));
  boite.exec();
  QAbstractButton* clique = boite.clickedButton();
  // No button clicked means the box was closed otherwise: the escape button answers if one was
  // set, else Cancel. With style 1 that is Cancel, with style 0 it is OK.
  if (!clique)
    return numero(boite.escapeButton() ? boite.standardButton(boite.escapeButton())
                                       : QMessageBox::Cancel);
  return numero(boite.standardButton(clique));
}

}  // namespace tarvine
