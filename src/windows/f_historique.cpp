#include "windows/f_historique.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "review/rejeu.h"
#include "review/revue.h"
#include "ui/centrage.h"
#include "ui/texte.h"
#include "ui/traduction_qt.h"

namespace tarvine {

namespace {

// The announcement types as the history keeps them, in the order of their names.
const char* const TYPES[] = {"mariage", "tierce", "quarteron", "quinte", "tarvine"};

// The window's size at zoom 1, in twips; at larger zooms it is kept within the screen.
constexpr double LARGEUR = 13500, HAUTEUR = 9900;
// Font sizes, in points at zoom 1.
constexpr double POINTS_TEXTE = 8.25, POINTS_TITRE = 9, POINTS_AXES = 7.5;
// The points chart keeps at most this many bars a side, merging classes: more
// would be too thin to read at zoom 1.
constexpr int CLASSES_MAX = 6;

// Each level's colour in the chart of deals won, the same whatever levels
// the history holds.
constexpr QRgb COULEURS_NIVEAUX[] = {0x2e7d32, 0x1565c0, 0xef6c00, 0xc62828, 0x6a1b9a};

QColor couleurniveau(int niveau) {
  const int n = static_cast<int>(std::size(COULEURS_NIVEAUX));
  return QColor(COULEURS_NIVEAUX[((niveau - 1) % n + n) % n]);
}

QChartView* vue(QWidget* parent, const char* nom) {
  auto* v = new QChartView(parent);
  v->setObjectName(nom);
  v->setRenderHint(QPainter::Antialiasing);
  return v;
}

QString nomcamp(const TextesHistorique& h, const QString& camp) {
  return camp == QLatin1String("joueur") ? q(h.vous)
         : camp == QLatin1String("ordi") ? q(h.ordi)
         : camp == QLatin1String("nul")  ? q(h.nul)
                                         : QString();
}

QString nomannonce(const TextesHistorique& h, const QString& type) {
  for (size_t i = 0; i < std::size(TYPES); ++i)
    if (type == QLatin1String(TYPES[i])) return q(h.annonces[i]);
  return type;
}

// A cell that sorts by its number.
QTableWidgetItem* nombre(qint64 n) {
  auto* c = new QTableWidgetItem;
  c->setData(Qt::DisplayRole, n);
  c->setTextAlignment(Qt::AlignCenter);
  return c;
}

QTableWidgetItem* texte(const QString& s) { return new QTableWidgetItem(s); }

// The end of a deal, which sorts by the deal's order in the file: deals
// ending in the same second stay in the order they were played.
class CaseFin : public QTableWidgetItem {
 public:
  CaseFin(const QString& fin, qint64 id) : QTableWidgetItem(fin) { setData(Qt::UserRole, id); }
  bool operator<(const QTableWidgetItem& autre) const override {
    return data(Qt::UserRole).toLongLong() < autre.data(Qt::UserRole).toLongLong();
  }
};

}  // namespace

F_Historique::F_Historique(Jeu& jeu, const Echelle& echelle, QString chemin, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      jeu_(jeu),
      echelle_(echelle),
      chemin_(std::move(chemin)) {
  const Echelle& e = echelle_;
  setObjectName("F_Historique");
  setModal(true);
  setFont(e.police(POINTS_TEXTE));
  resize(tailleouverture());

  gagnees = vue(this, "gagnees");
  points = vue(this, "points");
  annonces = vue(this, "annonces");

  titredernieres = new QLabel(this);
  titredernieres->setObjectName("titredernieres");
  titredernieres->setAlignment(Qt::AlignCenter);
  titredernieres->setFont(e.police(POINTS_TITRE, true));
  dernieres = new QTableWidget(0, 10, this);
  dernieres->setObjectName("dernieres");
  dernieres->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dernieres->setSelectionBehavior(QAbstractItemView::SelectRows);
  dernieres->setAlternatingRowColors(true);
  dernieres->verticalHeader()->hide();
  dernieres->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + e.pixels(4));
  dernieres->horizontalHeader()->setStretchLastSection(true);
  dernieres->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);  // newest first
  dernieres->setSortingEnabled(true);
  // One Tab stop: the arrows move within the table, Tab goes on to the buttons.
  dernieres->setTabKeyNavigation(false);
  dernieres->setWordWrap(false);
  dernieres->setTextElideMode(Qt::ElideNone);
  // Enter and a double click on a row review its deal.
  dernieres->installEventFilter(this);
  connect(dernieres, &QTableWidget::doubleClicked, this, [this] { revoitselection(); });
  connect(dernieres, &QTableWidget::itemSelectionChanged, this, [this] { suitselection(); });
  refus = new QLabel(this);
  refus->setObjectName("refus");
  refus->setFont(e.police(POINTS_TEXTE, false, true));
  // Hidden while there is nothing to say, its line kept: the table does not move.
  QSizePolicy garde = refus->sizePolicy();
  garde.setRetainSizeWhenHidden(true);
  refus->setSizePolicy(garde);
  refus->hide();

  // The charts and the table, or, with nothing to show, a sentence that says why.
  auto* graphiques = new QWidget(this);
  auto* tableau = new QVBoxLayout;
  tableau->setSpacing(e.pixels(2));
  tableau->addWidget(titredernieres);
  tableau->addWidget(dernieres);
  tableau->addWidget(refus);
  auto* grille = new QGridLayout(graphiques);
  grille->setContentsMargins(0, 0, 0, 0);
  grille->setSpacing(e.pixels(6));
  // The three charts side by side, the table below them on the whole width,
  // so that its columns, the announcements' among them, show whole.
  grille->addWidget(gagnees, 0, 0);
  grille->addWidget(points, 0, 1);
  grille->addWidget(annonces, 0, 2);
  grille->addLayout(tableau, 1, 0, 1, 3);
  grille->setColumnStretch(0, 4);
  grille->setColumnStretch(1, 3);
  grille->setColumnStretch(2, 3);
  grille->setRowStretch(0, 1);
  grille->setRowStretch(1, 1);
  message = new QLabel(this);
  message->setObjectName("message");
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  message->setFont(e.police(12, true));
  pages = new QStackedWidget(this);
  pages->addWidget(graphiques);
  pages->addWidget(message);

  total = new QLabel(this);
  total->setObjectName("total");
  total->setWordWrap(true);  // beside the buttons, on two lines at a large zoom
  revoir = new QPushButton(this);
  revoir->setObjectName("revoir");
  revoir->setAutoDefault(false);
  Exporter = new QPushButton(this);
  Exporter->setObjectName("Exporter");
  Fermer = new QPushButton(this);
  Fermer->setObjectName("Fermer");
  Fermer->setDefault(true);
  for (QPushButton* b : {revoir, Exporter, Fermer}) b->setMinimumSize(e.px(1500), e.px(375));
  connect(revoir, &QPushButton::clicked, this, [this] { revoitselection(); });
  connect(Exporter, &QPushButton::clicked, this, &F_Historique::exporte);
  connect(Fermer, &QPushButton::clicked, this, &F_Historique::accept);

  auto* boutons = new QHBoxLayout;
  boutons->addWidget(total, 1);
  boutons->addWidget(revoir);
  boutons->addWidget(Exporter);
  boutons->addWidget(Fermer);
  auto* tout = new QVBoxLayout(this);
  const int marge = e.pixels(8);
  tout->setContentsMargins(marge, marge, marge, marge);
  tout->setSpacing(e.pixels(6));
  tout->addWidget(pages, 1);
  tout->addLayout(boutons);

  choisitfichier = [this] {
    const TextesHistorique& h = jeu_.fenetrehistorique;
    // The dialog's own words (folders, buttons) in the game's language.
    traduitqt(jeu_.langue);
    return QFileDialog::getSaveFileName(this, q(h.titreexport), QStringLiteral("historique.csv"),
                                        q(h.filtreexport));
  };
  mettextes();
}

// The window's size at the zoom, at most the table's and never more than
// the screen's available area.
QSize F_Historique::tailleouverture() const {
  QSize taille(echelle_.px(LARGEUR), echelle_.px(HAUTEUR));
  const QWidget* table = parentWidget() ? parentWidget()->window() : nullptr;
  if (table && table->isVisible()) taille = taille.boundedTo(table->size());
  const QScreen* ecran = table ? table->screen() : QGuiApplication::primaryScreen();
  if (ecran) {
    // The frame the window manager adds, known once the window has been shown.
    const QSize cadre = isVisible() || testAttribute(Qt::WA_WState_Created)
                            ? frameGeometry().size() - size()
                            : QSize(0, 0);
    taille = taille.boundedTo(ecran->availableGeometry().size() - cadre.expandedTo(QSize(8, 32)));
  }
  return taille.expandedTo(minimumSizeHint())
      .boundedTo(ecran ? ecran->availableGeometry().size() : taille);
}

void F_Historique::ouvre() {
  recharge();
  if (!isMaximized()) resize(tailleouverture());
  // Over the table, kept whole on the table's screen.
  if (QWidget* p = parentWidget(); p && p->isVisible()) centresurecran(*this, p->window());
  Fermer->setFocus();
  exec();
}

void F_Historique::recharge() {
  resume_ = lishistorique(chemin_);
  verifiees_.clear();
  dessine();
}

void F_Historique::mettextes() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  setWindowTitle(q(h.titre));
  titredernieres->setText(q(h.titredernieres));
  revoir->setText(q(jeu_.revue.bouton));
  Exporter->setText(q(h.Exporter));
  Fermer->setText(q(h.Fermer));
  QStringList tetes;
  for (const std::string& c : h.colonnes) tetes << q(c);
  dernieres->setHorizontalHeaderLabels(tetes);
  // What a screen reader names them by: their titles, on one line.
  gagnees->setAccessibleName(q(h.titregagnees).replace('\n', ' '));
  points->setAccessibleName(q(h.titrepoints));
  annonces->setAccessibleName(q(h.titreannonces));
  dernieres->setAccessibleName(q(h.titredernieres));
  dessine();
}

void F_Historique::dessine() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  const bool lisible = resume_.lisible;
  const bool rien = lisible && resume_.total == 0;
  message->setText(q(lisible ? h.vide : h.indisponible));
  pages->setCurrentWidget(lisible && !rien ? pages->widget(0) : message);
  total->setText(lisible ? q(h.total) + QString::number(resume_.total) : QString());
  Exporter->setEnabled(lisible && resume_.total > 0);
  dessinegagnees();
  dessinepoints();
  dessineannonces();
  remplittable();
}

// Puts a new chart in the view, in the window's fonts, and lets the old one go.
QChart* F_Historique::nouveau(QChartView* v, const std::string& titre) const {
  const Echelle& e = echelle_;
  auto* c = new QChart;
  // A title too long for its chart is written on two lines where it says so.
  c->setTitle(q(titre).toHtmlEscaped().replace('\n', QStringLiteral("<br>")));
  c->setTitleFont(e.police(POINTS_TITRE, true));
  c->legend()->setAlignment(Qt::AlignBottom);
  c->legend()->setFont(e.police(POINTS_AXES));
  const int m = e.pixels(2);
  c->setMargins(QMargins(m, m, m, m));
  c->layout()->setContentsMargins(0, 0, 0, 0);
  c->setBackgroundRoundness(0);
  // A chart asks for room for its title, legend and axes at full size; at a
  // large zoom on a small screen the window may be smaller than that, and
  // the chart then draws in what it gets.
  c->setMinimumSize(e.reel(80), e.reel(60));
  QChart* ancien = v->chart();
  v->setChart(c);
  delete ancien;
  return c;
}

namespace {

QValueAxis* axevaleurs(const Echelle& e, const QString& titre, qreal haut) {
  auto* a = new QValueAxis;
  a->setTitleText(titre);
  a->setLabelFormat(QStringLiteral("%d"));
  a->setRange(0, std::max<qreal>(haut, 1));
  // Whole numbers on the ticks: one a unit for small counts, round ones beyond.
  if (haut <= 5)
    a->setTickCount(static_cast<int>(std::max<qreal>(haut, 1)) + 1);
  else
    a->applyNiceNumbers();
  a->setTitleFont(e.police(POINTS_AXES));
  a->setLabelsFont(e.police(POINTS_AXES));
  return a;
}

QBarCategoryAxis* axecategories(const Echelle& e, const QString& titre, const QStringList& noms) {
  auto* a = new QBarCategoryAxis;
  a->append(noms);
  a->setTitleText(titre);
  a->setTitleFont(e.police(POINTS_AXES));
  a->setLabelsFont(e.police(POINTS_AXES));
  // The names stand upright: lying, a name wider than its bar is cut to
  // "..." (two announcements both read "Q..."); standing, each is whole.
  a->setLabelsAngle(-90);
  return a;
}

// A step of 1, 2 or 5 times a power of ten, at least the given one.
qreal pasrond(qreal voulu) {
  const qreal puissance = std::pow(10.0, std::floor(std::log10(std::max<qreal>(voulu, 1))));
  for (const qreal m : {1.0, 2.0, 5.0})
    if (m * puissance >= voulu) return m * puissance;
  return 10 * puissance;
}

void attache(QChart* c, QAbstractSeries* s, QAbstractAxis* x, QAbstractAxis* y) {
  c->addSeries(s);
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  s->attachAxis(x);
  s->attachAxis(y);
}

}  // namespace

// The share won at each level over the last deals of that level, along the deals played.
void F_Historique::dessinegagnees() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  QChart* c = nouveau(gagnees, h.titregagnees);
  // The deals played end the axis; its marks fall on round numbers.
  auto* x = axevaleurs(echelle_, q(h.axedonnes), resume_.total);
  x->setRange(0, std::max<qreal>(resume_.total, 1));
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  x->setTickInterval(pasrond(std::max<qreal>(resume_.total, 1) / 4));
  auto* y = axevaleurs(echelle_, q(h.axepart), 100);
  y->setTickCount(6);
  c->addAxis(x, Qt::AlignBottom);
  c->addAxis(y, Qt::AlignLeft);
  for (const auto& [niveau, serie] : resume_.gagnees) {
    auto* ligne = new QLineSeries;
    // The level as the options name it; a level this version does not know by its number.
    const auto& noms = jeu_.fenetreniveaux.Option1;
    ligne->setName(niveau >= 1 && niveau <= static_cast<int>(noms.size())
                       ? q(noms[static_cast<size_t>(niveau - 1)])
                       : q(h.niveau) + QString::number(niveau));
    ligne->replace(QList<QPointF>(serie.begin(), serie.end()));
    // A level of a few deals shows as dots, not as nothing.
    ligne->setPointsVisible(serie.size() <= 40);
    c->addSeries(ligne);
    ligne->setColor(couleurniveau(niveau));
    QPen trait = ligne->pen();
    trait.setWidthF(echelle_.reel(1.5));
    ligne->setPen(trait);
    ligne->attachAxis(x);
    ligne->attachAxis(y);
  }
}

// How many deals each side ended with so many points, by classes of points.
void F_Historique::dessinepoints() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  const ResumeHistorique& r = resume_;
  QChart* c = nouveau(points, h.titrepoints);
  int haut = 0;
  for (const auto* m : {&r.pointsjoueur, &r.pointsordi})
    if (!m->empty()) haut = std::max(haut, m->rbegin()->first);
  const int classes = haut / CLASSE_POINTS + 1;
  const int largeur = CLASSE_POINTS * ((classes + CLASSES_MAX - 1) / CLASSES_MAX);
  auto* vous = new QBarSet(q(h.vous));
  auto* ordi = new QBarSet(q(h.ordi));
  QStringList noms;
  int plus = 0;
  for (int debut = 0; debut <= haut; debut += largeur) {
    noms << QString::number(debut);
    const auto compte = [&](const std::map<int, int>& m) {
      int n = 0;
      for (auto it = m.lower_bound(debut); it != m.end() && it->first < debut + largeur; ++it)
        n += it->second;
      return n;
    };
    const int nv = compte(r.pointsjoueur), no = compte(r.pointsordi);
    *vous << nv;
    *ordi << no;
    plus = std::max({plus, nv, no});
  }
  auto* barres = new QBarSeries;
  barres->append(vous);
  barres->append(ordi);
  attache(c, barres, axecategories(echelle_, q(h.axepoints), noms),
          axevaleurs(echelle_, q(h.axenombre), plus));
}

// How often each announcement was made by each side.
void F_Historique::dessineannonces() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  QChart* c = nouveau(annonces, h.titreannonces);
  auto* vous = new QBarSet(q(h.vous));
  auto* ordi = new QBarSet(q(h.ordi));
  QStringList noms;
  int plus = 0;
  for (size_t i = 0; i < std::size(TYPES); ++i) {
    noms << q(h.annonces[i]);
    const auto it = resume_.annonces.find(QLatin1String(TYPES[i]));
    const std::array<int, 2> n = it == resume_.annonces.end() ? std::array<int, 2>{} : it->second;
    *vous << n[0];
    *ordi << n[1];
    plus = std::max({plus, n[0], n[1]});
  }
  auto* barres = new QBarSeries;
  barres->append(vous);
  barres->append(ordi);
  attache(c, barres, axecategories(echelle_, QString(), noms),
          axevaleurs(echelle_, q(h.axefois), plus));
}

void F_Historique::remplittable() {
  const TextesHistorique& h = jeu_.fenetrehistorique;
  dernieres->setSortingEnabled(false);
  dernieres->clearContents();
  dernieres->setRowCount(static_cast<int>(resume_.dernieres.size()));
  int ligne = 0;
  for (const DonneLue& d : resume_.dernieres) {
    QStringList faites;
    for (const AnnonceLue& a : d.annonces)
      faites << nomannonce(h, a.type) +
                    (a.points ? QStringLiteral(" %1").arg(a.points) : QString()) + " (" +
                    nomcamp(h, a.camp) + ")";
    QString match = QString::number(d.match);
    if (!d.gagnantmatch.isEmpty()) match += " : " + nomcamp(h, d.gagnantmatch);
    // Kept in UTC, shown in the player's time.
    const QDateTime utc = QDateTime::fromString(d.fin, Qt::ISODate);
    const QString fin =
        utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : d.fin;
    dernieres->setItem(ligne, 0, new CaseFin(fin, d.id));
    dernieres->setItem(ligne, 1, nombre(d.niveau));
    dernieres->setItem(ligne, 2, texte(nomcamp(h, d.premier)));
    dernieres->setItem(ligne, 3, nombre(d.pointsjoueur));
    dernieres->setItem(ligne, 4, nombre(d.pointsordi));
    dernieres->setItem(ligne, 5, texte(nomcamp(h, d.gagnant)));
    QTableWidgetItem* liste = texte(faites.join(", "));
    liste->setToolTip(liste->text());
    dernieres->setItem(ligne, 6, liste);
    dernieres->setItem(ligne, 7, texte(nomcamp(h, d.sept)));
    dernieres->setItem(ligne, 8, nombre(d.plis));
    dernieres->setItem(ligne, 9, texte(match));
    // A deal kept before deals were kept whole cannot be reviewed: greyed.
    if (!d.entiere)
      for (int c = 0; c < dernieres->columnCount(); ++c)
        dernieres->item(ligne, c)->setForeground(
            palette().brush(QPalette::Disabled, QPalette::Text));
    ++ligne;
  }
  dernieres->setSortingEnabled(true);
  dernieres->resizeColumnsToContents();
  // The newest deal selected, so that Enter reviews it.
  if (dernieres->rowCount() > 0 && dernieres->currentRow() < 0) dernieres->selectRow(0);
  suitselection();
}

const F_Historique::DonneVerifiee* F_Historique::verifiee() {
  const int ligne = dernieres->currentRow();
  const QTableWidgetItem* fin =
      ligne >= 0 && !dernieres->selectedItems().isEmpty() ? dernieres->item(ligne, 0) : nullptr;
  if (!fin) return nullptr;
  const qint64 id = fin->data(Qt::UserRole).toLongLong();
  if (const auto it = verifiees_.find(id); it != verifiees_.end()) return &it->second;
  DonneVerifiee v;
  const auto lue = std::find_if(resume_.dernieres.begin(), resume_.dernieres.end(),
                                [id](const DonneLue& d) { return d.id == id; });
  if (lue != resume_.dernieres.end() && !lue->entiere) {
    v.verdict = {Refus::Absent};
  } else {
    // Read without a write, and played again before it is offered.
    const DonneEntiere e = lisdonneentiere(chemin_, id);
    if (!e.lisible || !e.trouvee)
      v.verdict = {Refus::Illisible};
    else if (e.texte.empty())
      v.verdict = {Refus::Absent};
    else
      v.verdict = verifiederoulement(e.texte, v.deroulement);
  }
  return &verifiees_.emplace(id, std::move(v)).first->second;
}

Verdict F_Historique::revisable() {
  const DonneVerifiee* v = verifiee();
  return v ? v->verdict : Verdict{Refus::Absent};
}

void F_Historique::suitselection() {
  const DonneVerifiee* v = verifiee();
  const QString pourquoi = v && !v->verdict ? q(texterefus(jeu_.revue, v->verdict)) : QString();
  revoir->setEnabled(v && v->verdict && ouvrerevue);
  refus->setText(pourquoi);
  refus->setVisible(!pourquoi.isEmpty());
  revoir->setToolTip(pourquoi);
  // A screen reader says why the button is greyed.
  revoir->setAccessibleDescription(pourquoi);
  dernieres->setAccessibleDescription(pourquoi);
}

void F_Historique::revoitselection() {
  const DonneVerifiee* v = verifiee();
  if (!v) return;
  if (!v->verdict) {
    jeu_.ihm.boitemessage(texterefus(jeu_.revue, v->verdict), style::OK | style::INFORMATION,
                          jeu_.revue.titre);
    return;
  }
  if (ouvrerevue) ouvrerevue(v->deroulement);
}

bool F_Historique::eventFilter(QObject* objet, QEvent* e) {
  if (objet == dernieres && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      // Taken here: the dialog would otherwise close on its default button.
      revoitselection();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

void F_Historique::exporte() {
  const QString fichier = choisitfichier ? choisitfichier() : QString();
  if (fichier.isEmpty()) return;
  const TextesHistorique& h = jeu_.fenetrehistorique;
  if (!exportecsv(chemin_, fichier)) {
    jeu_.ihm.boitemessage(h.erreurexport, style::OK | style::EXCLAMATION,
                          jeu_.messagesannonces[ANNONCE_TITREERREUR]);
    return;
  }
  // Where it went, in full: the dialog may have been left in another folder.
  jeu_.ihm.boitemessage(q(h.exporte)
                            .arg(QDir::toNativeSeparators(QFileInfo(fichier).absoluteFilePath()))
                            .toStdString(),
                        style::OK | style::INFORMATION, h.titreexport);
}

}  // namespace tarvine
