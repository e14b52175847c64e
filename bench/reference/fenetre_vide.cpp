// The yardstick of bench/startup: a Qt main window with one label and
// nothing else, started the way the game starts. What the game takes on top
// of this is what the game itself costs.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow fenetre;
  fenetre.setWindowTitle("Fenêtre vide");
  fenetre.setCentralWidget(new QLabel("Fenêtre vide"));
  fenetre.resize(640, 480);
  fenetre.show();
  return app.exec();
}
