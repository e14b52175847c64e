#pragma once
// The positioned message box: the standard modal box, a child of the main
// window, its top-left corner 180 px right of and 170 px below the main
// window's frame (on Wayland, where the compositor puts a child of it).

#include <QPoint>
#include <cstdint>
#include <string>

class QWidget;
class QMessageBox;

namespace tarvine {

// Where the box of a main window goes, in screen pixels.
QPoint placeboite(const QWidget* fenetre);

// Fills a box with the text, the buttons and icon of the style number, and
// the title; the button texts follow the language (0 French, 1 English).
void prepareboite(QMessageBox& boite, const std::string& texte, int style, const std::string& titre,
                  int16_t langue);

// Shows the box over the main window and waits: 1 OK, 2 Cancel, 6 Yes, 7 No.
int boitemessage(QWidget* fenetre, const std::string& texte, int style, const std::string& titre,
                 int16_t langue);

}  // namespace tarvine
