// The style behind which the menu bar's hidden extension icon is read at its
// first drawing: the icons it hands out draw as the application's own style
// draws them, and the rest of the style is that style's. A group box's frame
// draws without any picture plug-in loaded.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPixmapCache>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "ui/icones_differees.h"

using namespace tarvine;

class IconesDiffereesTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cadregroupe();  // first: before anything else may load a plug-in
  void icones_data();
  void icones();
  void barredemenus();
  void unefois();
};

namespace {

QImage image(const QIcon& icone, QIcon::Mode mode = QIcon::Normal) {
  return icone.pixmap(QSize(16, 16), 1.0, mode).toImage();
}

bool pluginscharges() {
  QFile f("/proc/self/maps");
  return f.open(QIODevice::ReadOnly) && f.readAll().contains("/imageformats/");
}

// A group box as the new-match dialog has them, drawn by the style given, or
// by the application's.
QImage groupe(QStyle* style = nullptr) {
  QGroupBox g("Nombre de parties / manche");
  if (style) g.setStyle(style);
  auto* l = new QVBoxLayout(&g);
  l->addWidget(new QRadioButton("1 Partie"));
  g.resize(220, 90);
  return g.grab().toImage();
}

}  // namespace

void IconesDiffereesTest::initTestCase() {
  const QString avant = QApplication::style()->name();
  differeicones();
  QVERIFY(dynamic_cast<StyleIconesDifferees*>(QApplication::style()));
  // Another instance of the style (the zoomed boxes' own) is made by this name.
  QCOMPARE(nomstyle(), avant);
  QVERIFY(!nomstyle().isEmpty());
}

void IconesDiffereesTest::cadregroupe() {
  if (nomstyle().compare("Fusion", Qt::CaseInsensitive) != 0)
    QSKIP("the frame picture read in advance is the Fusion style's");
  QVERIFY(!pluginscharges());
  const QImage lue = groupe();
  QVERIFY(!pluginscharges());
  // As the style itself draws it, and again once the pixmap cache has been
  // emptied.
  const std::unique_ptr<QStyle> propre(QStyleFactory::create(nomstyle()));
  QCOMPARE(lue, groupe(propre.get()));
  QPixmapCache::clear();
  QCOMPARE(groupe(), lue);
}

void IconesDiffereesTest::icones_data() {
  QTest::addColumn<int>("icone");
  QTest::newRow("menu bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
  QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
  QTest::newRow("warning, not deferred") << int(QStyle::SP_MessageBoxWarning);
  QTest::newRow("arrow, not deferred") << int(QStyle::SP_ArrowRight);
}

void IconesDiffereesTest::icones() {
  QFETCH(int, icone);
  const auto p = static_cast<QStyle::StandardPixmap>(icone);
  const std::unique_ptr<QStyle> propre(QStyleFactory::create(nomstyle()));
  QVERIFY(propre);
  const QIcon attendue = propre->standardIcon(p);
  const QIcon lue = QApplication::style()->standardIcon(p);
  QCOMPARE(lue.isNull(), attendue.isNull());
  QCOMPARE(lue.availableSizes(), attendue.availableSizes());
  QCOMPARE(lue.actualSize(QSize(16, 16)), attendue.actualSize(QSize(16, 16)));
  for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
    QCOMPARE(image(lue, mode), image(attendue, mode));
  // A copy that has not been drawn yet draws the same.
  const QIcon copie = QApplication::style()->standardIcon(p);
  QIcon autre(copie);
  QCOMPARE(image(autre), image(attendue));
}

void IconesDiffereesTest::barredemenus() {
  // Narrower than its menus: the extension button shows, with its icon.
  QWidget fenetre;
  auto* barre = new QMenuBar(&fenetre);
  for (int i = 0; i < 8; ++i) barre->addMenu(QString("Menu numéro %1").arg(i));
  barre->setGeometry(0, 0, 120, barre->sizeHint().height());
  fenetre.resize(120, 80);
  fenetre.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
  auto* bouton = barre->findChild<QToolButton*>("qt_menubar_ext_button");
  QVERIFY(bouton);
  QTRY_VERIFY(bouton->isVisible());
  const std::unique_ptr<QStyle> propre(QStyleFactory::create(nomstyle()));
  QCOMPARE(image(bouton->icon()),
           image(propre->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
  QVERIFY(!bouton->grab().isNull());
}

void IconesDiffereesTest::unefois() {
  QStyle* style = QApplication::style();
  differeicones();
  QCOMPARE(QApplication::style(), style);
}

QTEST_MAIN(IconesDiffereesTest)
#include "icones_differees_test.moc"
