#include "windows/f_niveaux.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <utility>
#include <vector>

#include "locale/noms_lecteur.h"
#include "settings/options.h"
#include "ui/centrage.h"
#include "ui/lecteur.h"
#include "ui/polices.h"
#include "ui/style_zoom.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

// Boxes, labels and lists are one line high; lists a little more.
constexpr double HAUTEUR_LIGNE = 255;
// The fourth level lies in the level frame's lower margin, below
// "Confirmé" and a little lower than a line, and the frame ends where the
// game options' frame begins, so that neither covers the other. The first
// three stay where they have always been.
constexpr double HAUT_EXPERT = 1215;
constexpr double HAUTEUR_EXPERT = 210;
constexpr double HAUTEUR_FRAME1 = 1440;
constexpr double HAUTEUR_LISTE = 315;

template <typename W>
W* controle(QWidget* parent, const char* nom, const QRect& place) {
  auto* w = new W(parent);
  w->setObjectName(nom);
  w->setGeometry(place);
  return w;
}

QSlider* curseur(QWidget* parent, const char* nom, const QRect& place, int min, int max, int pas,
                 int grandpas, int graduation) {
  auto* s = controle<QSlider>(parent, nom, place);
  s->setOrientation(Qt::Vertical);
  s->setRange(min, max);
  s->setSingleStep(pas);
  s->setPageStep(grandpas);
  s->setTickInterval(graduation);
  // The ticks on the left: the end marks stand on the right.
  s->setTickPosition(QSlider::TicksLeft);
  // The smallest value at the top, next to its mark; the arrow keys move
  // the thumb the way they point.
  s->setInvertedAppearance(true);
  s->setInvertedControls(true);
  return s;
}

QComboBox* liste(QWidget* parent, const char* nom, const QRect& place, int entrees) {
  auto* l = controle<QComboBox>(parent, nom, place);
  lecteurliste(l);  // before anything reads it
  l->setEditable(false);
  for (int i = 0; i < entrees; ++i) l->addItem(QString());
  return l;
}

}  // namespace

F_Niveaux::F_Niveaux(Jeu& jeu, const Echelle& e, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      jeu_(jeu),
      echelle_(e) {
  setObjectName("F_Niveaux");
  setModal(true);
  setFont(e.police(8.25));
  setFixedSize(e.px(6675), e.px(4485));

  // Level. The choices are placed on the window; the frame is at 40,0.
  // The fourth level, the Expert, stands in the frame's lower margin; the
  // rest of the window stays where it is.
  Frame1 = controle<QGroupBox>(this, "Frame1", e.rect(40, 0, 3255, HAUTEUR_FRAME1));
  auto* niveaux = new QButtonGroup(this);
  const double hauts[4] = {240, 600, 960, HAUT_EXPERT};
  for (int i = 0; i < 4; ++i) {
    const double h = i == 3 ? HAUTEUR_EXPERT : HAUTEUR_LIGNE;
    Option1[i] = controle<QRadioButton>(Frame1, "", e.rect(800, hauts[i], 2295, h));
    Option1[i]->setObjectName(QString("Option1_%1").arg(i));
    niveaux->addButton(Option1[i], i);
  }
  Option1[1]->setChecked(true);

  // Game options.
  Frame2 = controle<QGroupBox>(this, "Frame2", e.rect(40, 1440, 3255, 3015));
  triauto = controle<QCheckBox>(Frame2, "triauto", e.rect(120, 360, 3075, HAUTEUR_LIGNE));
  auseptoption = controle<QCheckBox>(Frame2, "auseptoption", e.rect(120, 720, 3075, HAUTEUR_LIGNE));
  tpssept = curseur(Frame2, "tpssept", e.rect(120, 960, 495, 735), TPSSEPT_MIN, TPSSEPT_MAX,
                    TPSSEPT_PAS, TPSSEPT_GRANDPAS, TPSSEPT_GRADUATION);
  Label7 = controle<QLabel>(Frame2, "Label7", e.rect(600, 960, 495, HAUTEUR_LIGNE));
  // Two "o" side by side: the infinity sign at the slider's bottom end.
  Label8 = controle<QLabel>(Frame2, "Label8", e.rect(600, 1440, 150, HAUTEUR_LIGNE));
  Label10 = controle<QLabel>(Frame2, "Label10", e.rect(675, 1440, 150, HAUTEUR_LIGNE));
  lecteurcache(Label10);
  auseptattentelabel =
      controle<QLabel>(Frame2, "auseptattentelabel", e.rect(1200, 1200, 1995, HAUTEUR_LIGNE));
  // Its words may take two lines; it reaches the frame's inner edge.
  result = controle<QLabel>(Frame2, "result", e.rect(840, 1440, 2355, 375));
  result->setAlignment(Qt::AlignCenter);
  result->setWordWrap(true);
  optcinquante =
      controle<QCheckBox>(Frame2, "optcinquante", e.rect(120, 1800, 3075, HAUTEUR_LIGNE));
  Tempsattente =
      curseur(Frame2, "Tempsattente", e.rect(120, 2160, 495, 735), TEMPSATTENTE_MIN,
              TEMPSATTENTE_MAX, TEMPSATTENTE_PAS, TEMPSATTENTE_GRANDPAS, TEMPSATTENTE_GRADUATION);
  Label2 = controle<QLabel>(Frame2, "Label2", e.rect(720, 2280, 375, HAUTEUR_LIGNE));
  Label1 = controle<QLabel>(Frame2, "Label1", e.rect(720, 2640, 375, HAUTEUR_LIGNE));
  Label3 = controle<QLabel>(Frame2, "Label3", e.rect(1080, 2400, 2115, HAUTEUR_LIGNE));

  // General options.
  Frame4 = controle<QGroupBox>(this, "Frame4", e.rect(3360, 0, 3255, 2895));
  animcartes = controle<QCheckBox>(Frame4, "animcartes", e.rect(240, 360, 2955, HAUTEUR_LIGNE));
  Label4 = controle<QLabel>(Frame4, "Label4", e.rect(240, 720, 2775, HAUTEUR_LIGNE));
  listemusique = liste(Frame4, "listemusique", e.rect(240, 960, 2775, HAUTEUR_LISTE), NBMUSIQUES);
  Label5 = controle<QLabel>(Frame4, "Label5", e.rect(240, 1440, 2775, HAUTEUR_LIGNE));
  listefondjeu =
      liste(Frame4, "listefondjeu", e.rect(240, 1680, 2775, HAUTEUR_LISTE), NBHABILLAGES);
  Label6 = controle<QLabel>(Frame4, "Label6", e.rect(240, 2160, 2775, HAUTEUR_LIGNE));
  listefondcarte =
      liste(Frame4, "listefondcarte", e.rect(240, 2400, 2775, HAUTEUR_LISTE), NBFONDSCARTE);

  // Ways of playing. The boxes are placed on the window; the frame is at 3360,2880.
  Frame3 = controle<QGroupBox>(this, "Frame3", e.rect(3360, 2880, 3255, 1095));
  bdroit = controle<QCheckBox>(Frame3, "bdroit", e.rect(240, 360, 2955, HAUTEUR_LIGNE));
  doubleclique = controle<QCheckBox>(Frame3, "doubleclique", e.rect(240, 645, 2955, HAUTEUR_LIGNE));

  Annuler = controle<QPushButton>(this, "Annuler", e.rect(3360, 4050, 1515, 375));
  OK = controle<QPushButton>(this, "OK", e.rect(5040, 4050, 1455, 375));
  OK->setDefault(true);

  // A screen reader names each slider and list by the label beside it
  // (a list by its label and its choice, see nommelistes), and reads the
  // two "o" as the one word they draw.
  Label3->setBuddy(Tempsattente);
  auseptattentelabel->setBuddy(tpssept);
  Label4->setBuddy(listemusique);
  Label5->setBuddy(listefondjeu);
  Label6->setBuddy(listefondcarte);
  stylecoches(*this);  // the boxes at the zoom

  relie();
  mettextes();
  affiche();
}

template <typename Reaction>
void F_Niveaux::reagit(Reaction reaction) {
  reaction();
  affiche();
}

void F_Niveaux::relie() {
  Jeu& j = jeu_;
  for (int i = 0; i < 4; ++i)
    connect(Option1[i], &QRadioButton::toggled, this, [this, &j, i](bool coche) {
      if (coche) reagit([&] { choisirniveau(j, i); });
    });
  auto boite = [this](QCheckBox* b, void (*reaction)(Jeu&, int16_t)) {
    connect(b, &QCheckBox::toggled, this,
            [this, reaction](bool coche) { reagit([&] { reaction(jeu_, coche ? 1 : 0); }); });
  };
  boite(triauto, cochetriauto);
  boite(auseptoption, cocheauseptoption);
  boite(optcinquante, cocheoptcinquante);
  boite(animcartes, cocheanimcartes);
  boite(bdroit, cochebdroit);
  boite(doubleclique, cochedoubleclique);

  connect(tpssept, &QSlider::valueChanged, this,
          [this, &j](int v) { reagit([&] { reglesept(j, v); }); });
  connect(Tempsattente, &QSlider::valueChanged, this,
          [this, &j](int v) { reagit([&] { regleattente(j, v); }); });

  auto choix = [this](QComboBox* l, void (*reaction)(Jeu&, int)) {
    connect(l, &QComboBox::currentIndexChanged, this,
            [this, reaction](int p) { reagit([&] { reaction(jeu_, p); }); });
  };
  choix(listemusique, choisirmusique);
  choix(listefondjeu, choisirfondjeu);
  choix(listefondcarte, choisirfondcarte);

  connect(Annuler, &QPushButton::clicked, this, &F_Niveaux::reject);
  connect(OK, &QPushButton::clicked, this, [this] {
    // The game may put a box up (a skin that cannot be loaded) and then puts
    // the skin list back: the dialog shows that until it is hidden.
    reagit([this] { okoptions(jeu_); });
    accept();
  });
}

void F_Niveaux::reject() {
  reagit([this] { annuleroptions(jeu_); });
  QDialog::reject();
}

void F_Niveaux::ouvre() {
  activeoptions(jeu_);
  affiche();
  if (QWidget* p = parentWidget(); p && p->isVisible()) centresur(*this, p);
  exec();
}

void F_Niveaux::mettextes() {
  const TextesNiveaux& t = jeu_.fenetreniveaux;
  setWindowTitle(q(t.titre));
  Frame1->setTitle(q(t.Frame1));
  Frame2->setTitle(q(t.Frame2));
  Frame3->setTitle(q(t.Frame3));
  Frame4->setTitle(q(t.Frame4));
  for (int i = 0; i < 4; ++i) Option1[i]->setText(q(t.Option1[i]));
  triauto->setText(q(t.triauto));
  auseptoption->setText(q(t.auseptoption));
  optcinquante->setText(q(t.optcinquante));
  animcartes->setText(q(t.animcartes));
  bdroit->setText(q(t.bdroit));
  doubleclique->setText(q(t.doubleclique));
  Label1->setText(q(t.Label1));
  Label2->setText(q(t.Label2));
  Label3->setText(q(t.Label3));
  Label4->setText(q(t.Label4));
  Label5->setText(q(t.Label5));
  Label6->setText(q(t.Label6));
  Label7->setText(q(t.Label7));
  Label8->setText(q(t.Label8));
  Label10->setText(q(t.Label10));
  Label8->setAccessibleName(q(jeu_.lecteur.infini));
  auseptattentelabel->setText(q(t.auseptattentelabel));
  Annuler->setText(q(t.Annuler));
  OK->setText(q(t.OK));

  auto entrees = [](QComboBox* l, const auto& textes) {
    const QSignalBlocker b(l);
    for (int i = 0; i < static_cast<int>(textes.size()); ++i) l->setItemText(i, q(textes[i]));
  };
  entrees(listemusique, t.listemusique);
  entrees(listefondjeu, t.listefondjeu);
  entrees(listefondcarte, t.listefondcarte);
  listemusique->setToolTip(q(t.bullelistemusique));
  listefondjeu->setToolTip(q(t.bullelistefondjeu));
  listefondcarte->setToolTip(q(t.bullelistefondcarte));

  // The slider's words follow the language in the game; show them.
  affiche();
}

void F_Niveaux::affiche() {
  const ModeleOptions& o = jeu_.options;
  const QList<QWidget*> controles = findChildren<QWidget*>();
  std::vector<QSignalBlocker> silence;
  silence.reserve(controles.size());
  for (QWidget* w : controles) silence.emplace_back(w);

  if (o.niveauchoisi >= 0 && o.niveauchoisi < 4) Option1[o.niveauchoisi]->setChecked(true);
  triauto->setChecked(jeu_.triauto != 0);
  animcartes->setChecked(jeu_.animcartes != 0);
  optcinquante->setChecked(jeu_.optcinquante != 0);
  auseptoption->setChecked(o.auseptoption != 0);
  bdroit->setChecked(o.bdroit != 0);
  doubleclique->setChecked(o.doubleclique != 0);

  tpssept->setValue(o.tpssept);
  tpssept->setEnabled(o.tpsseptactif);
  result->setText(q(o.result));
  tpssept->setAccessibleDescription(q(o.result));  // its value in words
  result->setVisible(o.resultvisible);
  Tempsattente->setValue(o.tempsattente);

  listemusique->setCurrentIndex(o.listemusique);
  listefondjeu->setCurrentIndex(o.listefondjeu);
  listefondcarte->setCurrentIndex(o.listefondcarte);
  nommelistes();
}

void F_Niveaux::nommelistes() {
  for (const auto& [libelle, liste] :
       {std::pair{Label4, listemusique}, {Label5, listefondjeu}, {Label6, listefondcarte}}) {
    const QString nom =
        q(nomlistelu(jeu_, libelle->text().toStdString(), liste->currentText().toStdString()));
    if (liste->accessibleName() != nom) liste->setAccessibleName(nom);
  }
}

}  // namespace tarvine
