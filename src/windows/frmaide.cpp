#include "windows/frmaide.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/aide.h"
#include "engine/durees.h"
#include "ui/centrage.h"
#include "ui/polices.h"
#include "ui/texte.h"
#include "windows/rtf/rtf_html.h"

namespace tarvine {

namespace {

// The fixed picture at the top left: the four suits of the pack.
QPixmap imagecouleurs(QSize taille, qreal dpr) {
  QPixmap p(taille * dpr);
  p.setDevicePixelRatio(dpr);
  p.fill(Qt::transparent);
  QPainter d(&p);
  d.setRenderHint(QPainter::Antialiasing);
  d.setRenderHint(QPainter::TextAntialiasing);
  const QRectF cadre = QRectF(QPointF(0, 0), QSizeF(taille)).adjusted(1.5, 3.5, -1.5, -3.5);
  d.setPen(QPen(QColor(0x30, 0x50, 0x30), 1));
  d.setBrush(QColor(0x0B, 0x6B, 0x2E));
  d.drawRoundedRect(cadre, 5, 5);
  QFont f = famille(Famille::symboles);
  f.setPixelSize(static_cast<int>(cadre.height() * 0.62));
  d.setFont(f);
  const QString couleurs[4] = {QString(QChar(0x2666)), QString(QChar(0x2665)),
                               QString(QChar(0x2660)), QString(QChar(0x2663))};
  const QColor teintes[4] = {QColor(0xE8, 0x20, 0x20), QColor(0xE8, 0x20, 0x20), Qt::white,
                             Qt::white};
  const double largeur = cadre.width() / 4;
  for (int i = 0; i < 4; ++i) {
    d.setPen(teintes[i]);
    d.drawText(QRectF(cadre.left() + i * largeur, cadre.top(), largeur, cadre.height()),
               Qt::AlignCenter, couleurs[i]);
  }
  return p;
}

// The document is written for zoom 1 (its sizes in points, its margins in
// pixels): every size and margin at the window's zoom.
void zoomedocument(QTextDocument& doc, double zoom) {
  if (zoom == 1) return;
  struct Taille {
    int debut, fin;
    double points;
  };
  std::vector<Taille> tailles;
  QTextCursor c(&doc);
  c.beginEditBlock();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextBlockFormat f = b.blockFormat();
    f.setTopMargin(f.topMargin() * zoom);
    f.setBottomMargin(f.bottomMargin() * zoom);
    f.setLeftMargin(f.leftMargin() * zoom);
    f.setRightMargin(f.rightMargin() * zoom);
    f.setTextIndent(f.textIndent() * zoom);
    QTextCursor(b).setBlockFormat(f);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (fr.isValid() && fr.charFormat().hasProperty(QTextFormat::FontPointSize))
        tailles.push_back(
            {fr.position(), fr.position() + fr.length(), fr.charFormat().fontPointSize()});
    }
  }
  // Sizes changed after the walk, which they would upset.
  for (const Taille& t : tailles) {
    QTextCharFormat f;
    f.setFontPointSize(t.points * zoom);
    c.setPosition(t.debut);
    c.setPosition(t.fin, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
  }
  c.endEditBlock();
}

}  // namespace

bool lisdocumentaide(const std::string& fichier, std::string& html) {
  html.clear();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fichier, ec)) return false;
  try {
    std::ifstream f(fichier, std::ios::binary);
    if (!f) return false;
    const std::string rtf{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) return false;
    return rtfverhtml(rtf, html);
  } catch (const std::exception&) {
    // A file that cannot be read to its end is as good as missing.
    html.clear();
    return false;
  }
}

frmaide::frmaide(Jeu& jeu, const Echelle& e, QWidget* main)
    : QDialog(main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowMaximizeButtonHint),
      jeu_(jeu),
      echelle_(e),
      main_(main) {
  setObjectName("frmaide");
  setModal(false);
  // It opens at its default size; the player may make it larger, or smaller
  // down to where its buttons still fit, and the text follows.
  resize(e.px(LARGEUR), e.px(HAUTEUR));
  setMinimumSize(e.px(LARGEUR_MIN), e.px(HAUTEUR_MIN));

  Picture = new QLabel(this);
  Picture->setObjectName("Picture");
  Picture->setGeometry(e.rect(10, 0, 1575, 495));
  // Drawn at the pixel ratio of the screen it is painted on (see eventFilter).
  Picture->installEventFilter(this);

  regle = new QLabel(this);
  regle->setObjectName("regle");
  regle->setFont(e.police(9.75, false, true, Famille::sanslarge));
  regle->setGeometry(e.rect(gauche_, 120, 1335, 255));
  regle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("CancelButton");
  CancelButton->setGeometry(e.rect(GAUCHE_FERMER, 0, LARGEUR - GAUCHE_FERMER, 495));
  connect(CancelButton, &QPushButton::clicked, this, &QWidget::hide);

  // The view fills the window below the buttons; its lines wrap at its width.
  zonetexte = new QTextBrowser(this);
  zonetexte->setObjectName("zonetexte");
  zonetexte->setOpenLinks(false);
  zonetexte->setLineWrapMode(QTextEdit::WidgetWidth);
  place();
  CancelButton->raise();  // above the moving title

  Timer1.setInterval(INTERVALLE_TITRE_AIDE);
  connect(&Timer1, &QTimer::timeout, this, &frmaide::pas);
  mettextes();
}

void frmaide::montre(int16_t mode) {
  modeaide = mode;
  dejacharge_ = false;
  if (!charge()) return;
  dejacharge_ = true;
  if (!isVisible()) centre();
  show();
  raise();
  activateWindow();
}

void frmaide::mettextes() {
  CancelButton->setText(q(jeu_.fenetreaide.CancelButton));
  if (isVisible()) {
    charge();
  } else {
    setWindowTitle(q(jeu_.fenetreaide.titre));
    regle->setText(q(jeu_.fenetreaide.regle));
  }
}

void frmaide::place() {
  const Echelle& e = echelle_;
  CancelButton->move(width() - e.px(LARGEUR - GAUCHE_FERMER), 0);
  zonetexte->setGeometry(0, e.px(HAUT_TEXTE), width(), height() - e.px(HAUT_TEXTE));
}

double frmaide::gauchemax() const {
  // The title turns back before the close button, wherever that lies.
  const double largeur = width() * echelle_.twipsparpixel();
  return std::min(GAUCHE_MAX, largeur - (LARGEUR - GAUCHE_MAX));
}

void frmaide::resizeEvent(QResizeEvent* e) {
  place();
  QDialog::resizeEvent(e);
}

void frmaide::pas() {
  if (gauche_ >= gauchemax()) sens = -1;
  if (gauche_ <= GAUCHE_MIN) sens = 0;
  gauche_ += sens == 0 ? PAS_TITRE : -PAS_TITRE;
  regle->move(echelle_.px(gauche_), regle->y());
}

bool frmaide::charge() {
  const DocumentAide d = documentaide(jeu_, modeaide);
  setWindowTitle(q(d.titre));
  regle->setText(q(d.titre));
  // A screen reader names the document and the title's picture by the title.
  zonetexte->setAccessibleName(q(d.titre));
  Picture->setAccessibleName(q(d.titre));
  std::string html;
  if (!lisdocumentaide(d.fichier, html)) {
    // Hidden before the box, so that the box closing cannot make the window
    // active again and repeat the error.
    enerreur_ = true;
    hide();
    jeu_.ihm.boitemessage(jeu_.erreurregle, style::OK, jeu_.messagesannonces[ANNONCE_TITREERREUR]);
    enerreur_ = false;
    return false;
  }
  zonetexte->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
  zoomedocument(*zonetexte->document(), echelle_.zoom());
  zonetexte->moveCursor(QTextCursor::Start);
  zonetexte->verticalScrollBar()->setValue(0);
  zonetexte->horizontalScrollBar()->setValue(0);
  return true;
}

void frmaide::centre() { centresur(*this, main_); }

bool frmaide::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !enerreur_) {
    if (dejacharge_)
      dejacharge_ = false;
    else
      charge();
  }
  return QDialog::event(e);
}

bool frmaide::eventFilter(QObject* objet, QEvent* e) {
  // The picture drawn again whenever the screen's pixel ratio is no longer
  // that of the picture: the window moved to a denser screen, or the
  // desktop's scale changed.
  if (objet == Picture && e->type() == QEvent::Paint) {
    const qreal dpr = Picture->devicePixelRatioF();
    if (Picture->pixmap().isNull() || Picture->pixmap().devicePixelRatio() != dpr)
      Picture->setPixmap(imagecouleurs(Picture->size(), dpr));
  }
  return QDialog::eventFilter(objet, e);
}

void frmaide::showEvent(QShowEvent* e) {
  Timer1.start();
  QDialog::showEvent(e);
}

void frmaide::hideEvent(QHideEvent* e) {
  Timer1.stop();
  QDialog::hideEvent(e);
}

}  // namespace tarvine
