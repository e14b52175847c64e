#include "windows/f_score.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "locale/noms_lecteur.h"
#include "ui/centrage.h"
#include "ui/polices.h"
#include "ui/texte.h"

namespace tarvine {

namespace {

constexpr double POINTS_TITRE = 14.25;
constexpr double POINTS_TITRE_MIN = 8;

// The sheet's drawing, in twips: the title's frame, the two tables' outer
// rectangles, their inner lines (down to the tables' bottom edges) and the
// hatched cell.
struct Rect {
  double x, y, l, h;
};
constexpr Rect CADRE_TITRE{0, 165, 4575, 495};
constexpr Rect RECTANGLES[] = {{0, 1200, 4575, 1575},
                               {1920, 840, 2655, 1935},
                               {2520, 3000, 1815, 2295},
                               {120, 3360, 4215, 1935}};
struct Ligne {
  double x1, y1, x2, y2;
};
constexpr Ligne LIGNES[] = {
    {2880, 840, 2880, 2775},  {3720, 840, 3720, 2775},  // upper table, columns
    {0, 1680, 4575, 1680},    {0, 2280, 4575, 2280},    // and rows
    {3480, 3000, 3480, 5295},                           // lower table, column
    {120, 3840, 4335, 3840},  {120, 4320, 4335, 4320}, {120, 4800, 4335, 4800},  // and rows
};
constexpr Rect CASE_HACHUREE{3720, 1200, 855, 495};

// The row of the history's and the review's buttons, between the lower
// table and OK: the sheet is that much taller, OK that much lower.
constexpr double RANGEE_BOUTONS = 420;

// Column places of the numbers and heads, each centred on its column.
constexpr Rect VOUS_HAUT{2040, 0, 720, 285}, LUI_HAUT{3000, 0, 600, 285},
    SUR_HAUT{3840, 0, 615, 285};
constexpr Rect VOUS_BAS{2640, 0, 720, 285}, LUI_BAS{3600, 0, 615, 285};

}  // namespace

F_Score::F_Score(Jeu& jeu, const Echelle& e, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      jeu_(jeu),
      echelle_(e) {
  setObjectName("F_Score");
  setModal(true);
  setFont(e.police(8.25));
  setFixedSize(e.px(4605), e.px(5865 + RANGEE_BOUTONS));

  auto etiquette = [&](const char* nom, double x, double y, double l, double h,
                       Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* w = new QLabel(this);
    w->setObjectName(nom);
    w->setGeometry(e.rect(x, y, l, h));
    w->setAlignment(alignement);
    return w;
  };
  auto nombre = [&](const char* nom, const Rect& colonne, double y) {
    QLabel* w = etiquette(nom, colonne.x, y, colonne.l, colonne.h, Qt::AlignCenter);
    w->setFont(e.police(9.75, true));
    return w;
  };
  // The text of a row, on one line or two, in the middle of its row; the
  // column of numbers starts at 1920 above and at 2520 below.
  auto rangee = [&](const char* nom, double x, double haut, double bas) {
    const double fin = x < 200 ? 1890 : 2490;
    QLabel* w = etiquette(nom, x, haut + 15, fin - x, bas - haut - 30);
    w->setWordWrap(true);
    return w;
  };
  auto tete = [&](const char* nom, const Rect& colonne, double y) {
    QLabel* w = etiquette(nom, colonne.x, y, colonne.l, 255, Qt::AlignCenter);
    w->setFont(e.police(8.25, true));
    return w;
  };

  SC_titre = etiquette("SC_titre", 120, 240, 4335, 375, Qt::AlignCenter);
  SC_titre->setFont(e.police(POINTS_TITRE, true, true));

  // The match in progress.
  Label2 = tete("Label2", {2160, 0, 480, 0}, 885);
  Label6 = tete("Label6", LUI_HAUT, 885);
  Label7 = tete("Label7", SUR_HAUT, 885);
  Label3 = rangee("Label3", 120, 1200, 1680);
  SC_scorevous = nombre("SC_scorevous", VOUS_HAUT, 1305);
  SC_scorelui = nombre("SC_scorelui", LUI_HAUT, 1305);
  Label4 = rangee("Label4", 120, 1680, 2280);
  SC_nbpartiesvous = nombre("SC_nbpartiesvous", VOUS_HAUT, 1845);
  SC_nbpartieslui = nombre("SC_nbpartieslui", LUI_HAUT, 1845);
  SC_nbparties = nombre("SC_nbparties", SUR_HAUT, 1845);
  Label5 = rangee("Label5", 120, 2280, 2775);
  SC_nbmanchesvous = nombre("SC_nbmanchesvous", VOUS_HAUT, 2385);
  SC_nbmancheslui = nombre("SC_nbmancheslui", LUI_HAUT, 2385);
  SC_nbmanches = nombre("SC_nbmanches", SUR_HAUT, 2385);

  // The lifetime statistics.
  Label1 = etiquette("Label1", 240, 2880, 2175, 375);
  Label1->setFont(e.police(12, true, true, Famille::serif));
  Label20 = tete("Label20", {2760, 0, 480, 0}, 3045);
  Label16 = tete("Label16", LUI_BAS, 3045);
  struct Rangee {
    QLabel** libelle;
    const char* nom;
    QLabel** moi;
    const char* nommoi;
    QLabel** lui;
    const char* nomlui;
    double y;
  };
  const Rangee rangees[] = {
      {&Label19, "Label19", &partiesmoi, "partiesmoi", &partieslui, "partieslui", 3480},
      {&Label18, "Label18", &manchesmoi, "manchesmoi", &mancheslui, "mancheslui", 3960},
      {&Label8, "Label8", &matchmoi, "matchmoi", &matchlui, "matchlui", 4440},
      {&Label17, "Label17", &meilleurscoremoi, "meilleurscoremoi", &meilleurscorelui,
       "meilleurscorelui", 4920},
  };
  for (const Rangee& r : rangees) {
    *r.libelle = rangee(r.nom, 240, r.y - 120, r.y + 360);
    *r.moi = nombre(r.nommoi, VOUS_BAS, r.y - 15);
    *r.lui = nombre(r.nomlui, LUI_BAS, r.y - 15);
  }

  Command1 = new QPushButton(this);
  Command1->setObjectName("Command1");
  Command1->setGeometry(e.rect(120, 5400 + RANGEE_BOUTONS, 4335, 375));
  Command1->setDefault(true);
  connect(Command1, &QPushButton::clicked, this, &F_Score::accept);

  // The history and the review of the deal, side by side over OK. Enter on
  // either, focused, opens its window as Space does; the sheet's default
  // button is OK again once it loses the focus.
  historique = new QPushButton(this);
  historique->setObjectName("historique");
  historique->setGeometry(e.rect(120, 5400, 2100, 330));
  revoir = new QPushButton(this);
  revoir->setObjectName("revoir");
  revoir->setGeometry(e.rect(2355, 5400, 2100, 330));
  revoir->setEnabled(false);
  for (QPushButton* b : {historique, revoir}) b->setAutoDefault(true);
  connect(historique, &QPushButton::clicked, this, [this] {
    if (ouvrehistorique) ouvrehistorique();
  });
  connect(revoir, &QPushButton::clicked, this, [this] {
    if (ouvrerevue) ouvrerevue();
  });
  // OK keeps the focus when the sheet opens; Tab goes on to the history, then the review.

  mettextes();
  remplit();
}

void F_Score::mettextes() {
  const TextesScore& t = jeu_.fenetrescore;
  setWindowTitle(q(t.titre));
  Label1->setText(q(t.Label1));
  Label2->setText(q(t.Label2));
  Label3->setText(q(t.Label3));
  Label4->setText(q(t.Label4));
  Label5->setText(q(t.Label5));
  Label6->setText(q(t.Label6));
  Label7->setText(q(t.Label7));
  Label8->setText(q(t.Label8));
  Label16->setText(q(t.Label16));
  Label17->setText(q(t.Label17));
  Label18->setText(q(t.Label18));
  Label19->setText(q(t.Label19));
  Label20->setText(q(t.Label20));
  Command1->setText(q(t.Command1));
  historique->setText(q(jeu_.fenetrehistorique.boutonscores));
  revoir->setText(q(jeu_.revue.bouton));
  nommecases();
}

void F_Score::nommecases() {
  // A screen reader reads each number with its row and its column.
  struct Case {
    QLabel *nombre, *rangee, *colonne;
  };
  const Case cases[] = {
      {SC_scorevous, Label3, Label2},       {SC_scorelui, Label3, Label6},
      {SC_nbpartiesvous, Label4, Label2},   {SC_nbpartieslui, Label4, Label6},
      {SC_nbparties, Label4, Label7},       {SC_nbmanchesvous, Label5, Label2},
      {SC_nbmancheslui, Label5, Label6},    {SC_nbmanches, Label5, Label7},
      {partiesmoi, Label19, Label20},       {partieslui, Label19, Label16},
      {manchesmoi, Label18, Label20},       {mancheslui, Label18, Label16},
      {matchmoi, Label8, Label20},          {matchlui, Label8, Label16},
      {meilleurscoremoi, Label17, Label20}, {meilleurscorelui, Label17, Label16},
  };
  for (const Case& c : cases)
    c.nombre->setAccessibleName(
        q(nomcaselu(jeu_, c.rangee->text().toStdString(), c.colonne->text().toStdString(),
                    c.nombre->text().toStdString())));
}

void F_Score::remplit() {
  const FeuilleScores& f = jeu_.feuille;
  SC_titre->setText(q(f.SC_titre));
  ajustetitre();
  const std::pair<QLabel*, int16_t> nombres[] = {
      {SC_scorevous, f.SC_scorevous},
      {SC_scorelui, f.SC_scorelui},
      {SC_nbpartiesvous, f.SC_nbpartiesvous},
      {SC_nbpartieslui, f.SC_nbpartieslui},
      {SC_nbparties, f.SC_nbparties},
      {SC_nbmanchesvous, f.SC_nbmanchesvous},
      {SC_nbmancheslui, f.SC_nbmancheslui},
      {SC_nbmanches, f.SC_nbmanches},
      {partiesmoi, f.partiesmoi},
      {partieslui, f.partieslui},
      {manchesmoi, f.manchesmoi},
      {mancheslui, f.mancheslui},
      {matchmoi, f.matchmoi},
      {matchlui, f.matchlui},
      {meilleurscoremoi, f.meilleurscoremoi},
      {meilleurscorelui, f.meilleurscorelui},
  };
  for (const auto& [libelle, valeur] : nombres) libelle->setText(QString::number(valeur));
  nommecases();
}

void F_Score::ajustetitre() {
  QFont f = echelle_.police(POINTS_TITRE, true, true);
  const QString texte = SC_titre->text();
  while (f.pointSizeF() > POINTS_TITRE_MIN &&
         QFontMetrics(f).horizontalAdvance(texte) > SC_titre->width())
    f.setPointSizeF(f.pointSizeF() - 0.75);
  SC_titre->setFont(f);
}

void F_Score::ouvre() {
  remplit();
  if (QWidget* p = parentWidget(); p && p->isVisible()) centresur(*this, p);
  exec();
}

void F_Score::paintEvent(QPaintEvent*) {
  const Echelle& e = echelle_;
  QPainter p(this);
  const QPen trait(palette().color(QPalette::WindowText), 1);
  p.setPen(trait);

  for (const Rect& r : RECTANGLES) p.drawRect(e.rect(r.x, r.y, r.l, r.h));
  for (const Ligne& l : LIGNES) p.drawLine(e.px(l.x1), e.px(l.y1), e.px(l.x2), e.px(l.y2));

  // The "over" cell of the deal's score has no number: it is hatched out.
  const QRect hachure = e.rect(CASE_HACHUREE.x, CASE_HACHUREE.y, CASE_HACHUREE.l, CASE_HACHUREE.h);
  p.setBrush(QBrush(palette().color(QPalette::WindowText), Qt::DiagCrossPattern));
  p.drawRect(hachure);

  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const QRectF titre = QRectF(e.rect(CADRE_TITRE.x, CADRE_TITRE.y, CADRE_TITRE.l, CADRE_TITRE.h))
                           .adjusted(0.5, 0.5, -0.5, -0.5);
  const double rayon = titre.height() / 3;
  p.drawRoundedRect(titre, rayon, rayon);
}

}  // namespace tarvine
