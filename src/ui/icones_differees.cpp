#include "ui/icones_differees.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleFactory>
#include <algorithm>

namespace tarvine {

namespace {

// An icon of the style, read from the style at its first use.
class IconeDifferee : public QIconEngine {
 public:
  IconeDifferee(QStyle* style, QStyle::StandardPixmap icone) : style_(style), icone_(icone) {}

  void paint(QPainter* p, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    vraie().paint(p, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return vraie().pixmap(taille, mode, state);
  }
  QPixmap scaledPixmap(const QSize& taille, QIcon::Mode mode, QIcon::State state,
                       qreal echelle) override {
    return vraie().pixmap(taille, echelle, mode, state);
  }
  QSize actualSize(const QSize& taille, QIcon::Mode mode, QIcon::State state) override {
    return vraie().actualSize(taille, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return vraie().availableSizes(mode, state);
  }
  bool isNull() override { return vraie().isNull(); }
  QString key() const override { return QStringLiteral("IconeDifferee"); }
  QIconEngine* clone() const override {
    auto* c = new IconeDifferee(style_, icone_);
    c->lue_ = lue_;
    c->icone_lue_ = icone_lue_;
    return c;
  }

 private:
  const QIcon& vraie() {
    if (!lue_) {
      lue_ = true;
      if (style_) icone_lue_ = style_->standardIcon(icone_);
    }
    return icone_lue_;
  }
  QPointer<QStyle> style_;
  QStyle::StandardPixmap icone_;
  bool lue_ = false;
  QIcon icone_lue_;
};

// The key under which QPixmap::load looks for a file's picture in the pixmap
// cache: its absolute path, then its modification time, its size and the
// pixmap's type, each in hexadecimal with the lowest digit first. Were it
// another in another version of Qt, the style would only read the file
// itself, as it does without this.
QString clepixmap(const QFileInfo& info) {
  auto chiffres = [](quint64 v, int n) {
    QString s = QString::number(v, 16);
    std::reverse(s.begin(), s.end());
    return s.leftJustified(n, QLatin1Char('0'));
  };
  return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
         chiffres(static_cast<uint>(info.lastModified().toSecsSinceEpoch()), 8) +
         chiffres(static_cast<quint64>(info.size()), 16) + chiffres(0, 8);  // QPixmap's own type
}

// Puts the style's PNG picture in the pixmap cache, decoded by the PNG reader
// alone: a reader left to find the decoder loads every plug-in to ask it.
void enavance(const QString& chemin) {
  const QFileInfo info(chemin);
  const QString cle = clepixmap(info);
  QPixmap p;
  if (QPixmapCache::find(cle, &p) || !info.exists()) return;
  QImageReader lecteur(chemin, "png");
  lecteur.setAutoDetectImageFormat(false);
  const QImage image = lecteur.read();
  if (!image.isNull()) QPixmapCache::insert(cle, QPixmap::fromImage(image));
}

}  // namespace

void StyleIconesDifferees::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
  if (element == PE_FrameGroupBox)
    enavance(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon StyleIconesDifferees::standardIcon(StandardPixmap icone, const QStyleOption* option,
                                         const QWidget* widget) const {
  switch (icone) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
      // The extension button of a menu bar or a tool bar, shown only when
      // its entries do not fit. Asked for without an option, the icon does
      // not depend on the widget either.
      if (!option) return QIcon(new IconeDifferee(baseStyle(), icone));
      break;
    default:
      break;
  }
  return QProxyStyle::standardIcon(icone, option, widget);
}

void differeicones() {
  if (dynamic_cast<StyleIconesDifferees*>(QApplication::style())) return;
  const QString nom = QApplication::style()->name();
  QStyle* base = QStyleFactory::create(nom);
  if (!base) return;
  auto* style = new StyleIconesDifferees(base);
  QApplication::setStyle(style);
}

QString nomstyle() {
  const QStyle* style = QApplication::style();
  if (const auto* proxy = dynamic_cast<const QProxyStyle*>(style))
    if (const QStyle* base = proxy->baseStyle()) return base->name();
  return style->name();
}

}  // namespace tarvine
