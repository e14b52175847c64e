// The yardstick of bench/startup: a Qt main window with one label and
// nothing else, started the way the game starts. What the game takes on top
// of this is what the game itself costs. Given WIDTHxHEIGHT, the window has
// that size (the table's at a zoom), else 640 x 480.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow fenetre;
  fenetre.setWindowTitle("Fenêtre vide");
  fenetre.setCentralWidget(new QLabel("Fenêtre vide"));
  QSize taille(640, 480);
  if (argc > 1) {
    int l = 0, h = 0;
    if (std::sscanf(argv[1], "%dx%d", &l, &h) == 2 && l > 0 && h > 0) taille = QSize(l, h);
  }
  fenetre.resize(taille);
  fenetre.show();
  return app.exec();
}
