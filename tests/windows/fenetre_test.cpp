/*
 * Builds settings files and measures window texts for the window tests. The settings half packs
 * values into records byte by byte and reads one back through the game's own parser. The measuring
 * half walks a window's descendants by kind, compares each text in the control's own font with the
 * room left for it, and gathers the failures in one list, empty when everything fits.
 */
#include "fenetre_test.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "settings/fichier_icf.h"

namespace tarvine::test {

std::string fichierreglages(const std::array<int16_t, 21>& valeurs) {
  std::string f;
  for (size_t i = 0; i < valeurs.size(); ++i) {
    f += icf::nomfixe("ligne " + std::to_string(i + 1));
    // Low byte first, then high: 300 (0x012C) is stored as 2C 01, and -1 as FF FF.
    f.push_back(static_cast<char>(valeurs[i] & 0xFF));
    f.push_back(static_cast<char>((valeurs[i] >> 8) & 0xFF));
  }
  return f;
}

// The file is read again at each call, so a test sees what was last written to it.
int16_t valeur(int numero) { return icf::lire("tarvine.icf")[numero].valeur; }

namespace {

bool tientdans(const QFontMetrics& m, const QString& texte, int largeur, int hauteur) {
  // The height of 10000 leaves room to wrap, so r.height() is what the text needs at this width,
  // not a clipped figure.
  const QRect r = m.boundingRect(QRect(0, 0, largeur, 10000), Qt::TextWordWrap, texte);
  return m.horizontalAdvance(texte) <= largeur && r.height() <= hauteur;
}

}  // namespace

QStringList textescoupes(QWidget* fenetre) {
  QStringList coupes;
  auto note = [&coupes](const QWidget* w, const QString& texte) {
    coupes << w->objectName() + ": " + texte;
  };
  for (QLabel* l : fenetre->findChildren<QLabel*>()) {
    const QFontMetrics m(l->font());
    const QString t = l->text();
    if (t.isEmpty()) continue;
    // A wrapping label may run to several lines, so only its height at the present width counts;
    // any other must fit on one line.
    const bool tient = l->wordWrap()
                           ? l->heightForWidth(l->width()) <= l->height()
                           : m.horizontalAdvance(t) <= l->width() && m.height() <= l->height();
    if (!tient) note(l, t);
  }
  for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
    const QFontMetrics m(b->font());
    // Boxes and choices have their mark before the text; buttons a margin.
    const bool bouton = b->inherits("QPushButton");
    // Width taken from the text: a push button 100 wide leaves 92, a check box with a 13-pixel
    // mark leaves 81.
    const int marque = bouton ? 8 : b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6;
    if (!tientdans(m, b->text(), b->width() - marque, b->height())) note(b, b->text());
  }
  for (QGroupBox* g : fenetre->findChildren<QGroupBox*>()) {
    const QFontMetrics m(g->font());
    if (m.horizontalAdvance(g->title()) + 16 > g->width()) note(g, g->title());
  }
  for (QComboBox* c : fenetre->findChildren<QComboBox*>()) {
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = c->isEditable();
    o.rect = c->rect();
    // The style knows what its frame and arrow take, so the items are measured against the edit
    // field, not the whole box. Every item is tried, not just the current one, and one box may add
    // several entries.
    const QRect champ =
        c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics m(c->font());
    for (int i = 0; i < c->count(); ++i)
      if (m.horizontalAdvance(c->itemText(i)) > champ.width() || m.height() > champ.height())
        note(c, c->itemText(i));
  }
  return coupes;
}

}  // namespace tarvine::test
