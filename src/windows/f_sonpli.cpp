/*
 * Builds the window's labels and button once, then refills them at each opening: file names become
 * pictures through images_, the window is centred, and the modal loop runs until it is closed.
 */
#include "windows/f_sonpli.h"
#include "locale/noms_lecteur.h"
#include "ui/centrage.h"
#include "ui/texte.h"

#include <QLabel>
#include <QPushButton>

namespace tarvine {

F_sonpli::F_sonpli(const Jeu& jeu, const Echelle& e, ImagesPlis images, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      jeu_(jeu),
      images_(std::move(images)) {
  setObjectName("F_sonpli");
  setModal(true);
  setFixedSize(e.px(3225), e.px(2415));
  constexpr double gauches[2] = {0, 1590};
  for (int i = 0; i < 2; ++i) {
    Plis[i] = new QLabel(this);
    Plis[i]->setObjectName(QString("Plis%1").arg(i));
    Plis[i]->setGeometry(e.carte(gauches[i], 0));
    Plis[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  // Created after the two labels, so it stacks above them where they overlap.
  Command1 = new QPushButton(this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(e.rect(960, 1800, 1335, 375));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  mettextes();
}

void F_sonpli::mettextes() {
  setWindowTitle(q(jeu_.fenetresonpli.titre));
  Command1->setText(q(jeu_.fenetresonpli.Command1));
}

void F_sonpli::prepare(const std::vector<std::string>& f) {
  mettextes();
  // A list shorter than two leaves an empty name, a null pixmap and a hidden label in each
  // remaining slot: with one name, Plis[0] shows it and Plis[1] disappears. Names past the second
  // are ignored.
  for (std::size_t i = 0; i < Plis.size(); ++i) {
    fichiers[i] = i < f.size() ? f[i] : std::string();
    Plis[i]->setPixmap(fichiers[i].empty() ? QPixmap() : images_(fichiers[i]));
    Plis[i]->setAccessibleName(q(nomimagelu(jeu_, fichiers[i])));
    Plis[i]->setVisible(!fichiers[i].empty());
  }
  centresur(*this, parentWidget());
}

void F_sonpli::ouvre(const std::vector<std::string>& f) {
  prepare(f);
  Command1->setFocus();
  exec();
}

}  // namespace tarvine
