/*
 * Turns a picture's file name into a drawn card in two steps: lisnomcarte parses the name into a
 * NomCarte, then cartesimple paints it on a transparent image through face or dos. The picture
 * file itself is not opened; its name alone decides what is drawn. Apart from the one-pixel
 * border, measures are fractions of the card's size, so one drawing serves every zoom. A name that
 * parses to neither kind ends in a null image before a painter is opened.
 */
#include "table/carte_simple.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cctype>

#include "ui/polices.h"

namespace tarvine {

namespace {

// 'T' has no case of its own: lisnomcarte lets only C, H, P and T through, so the default is left
// with the club.
QString symbole(char couleur) {
  switch (couleur) {
    case 'C':
      return QString(QChar(0x2666));
    case 'H':
      return QString(QChar(0x2665));
    case 'P':
      return QString(QChar(0x2660));
    default:
      return QString(QChar(0x2663));
  }
}

QFont policecarte(double pixels, bool gras) {
  QFont f = famille(Famille::carte);
  // Truncated to whole pixels but held at 1 or more, as Qt refuses a pixel size of zero or less.
  f.setPixelSize(std::max(1, static_cast<int>(pixels)));
  f.setBold(gras);
  return f;
}

void face(QPainter& p, const NomCarte& nom, QSizeF t) {
  // Half a pixel in on each side, so that the one-pixel pen, centred on the edge, is not cut by
  // the image's border.
  const QRectF cadre = QRectF(QPointF(0, 0), t).adjusted(0.5, 0.5, -0.5, -0.5);
  const double arrondi = t.width() * 0.06;
  p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
  p.setBrush(QColor(0xFF, 0xFF, 0xF6));
  p.drawRoundedRect(cadre, arrondi, arrondi);

  const QColor encre = nom.couleur == 'C' || nom.couleur == 'H' ? QColor(0xC0, 0x10, 0x10)
                                                                : QColor(0x10, 0x10, 0x10);
  p.setPen(encre);
  const QString rang = QString::fromLatin1(textrang(nom));
  const QString s = symbole(nom.couleur);
  // The index in the top left corner: the part of the card a hand leaves in view.
  const double coin = t.width() * 0.30;
  const QRectF index(t.width() * 0.04, t.height() * 0.02, coin * 1.25, coin);
  // "10" has two characters and gets smaller type to fit the same box: on a card 100 pixels wide,
  // 20 pixels against 25 for the other ranks.
  p.setFont(policecarte(coin * (rang.size() > 1 ? 0.68 : 0.85), true));
  p.drawText(index, Qt::AlignHCenter | Qt::AlignVCenter, rang);
  p.setFont(policecarte(coin * 0.85, false));
  p.drawText(index.translated(0, coin * 0.9), Qt::AlignHCenter | Qt::AlignVCenter, s);
  // Rank and suit again in large type across the middle.
  const QRectF milieu(0, t.height() * 0.30, t.width(), t.height() * 0.34);
  p.setFont(policecarte(t.width() * (rang.size() > 1 ? 0.40 : 0.50), true));
  p.drawText(milieu, Qt::AlignCenter, rang);
  p.setFont(policecarte(t.width() * 0.46, false));
  p.drawText(QRectF(0, t.height() * 0.62, t.width(), t.height() * 0.34), Qt::AlignCenter, s);
}

void dos(QPainter& p, int numero, QSizeF t) {
  static const QColor teintes[4] = {QColor(0x8B, 0x10, 0x18), QColor(0x10, 0x6B, 0x2E),
                                    QColor(0x14, 0x36, 0x8C), QColor(0x6B, 0x44, 0x18)};
  // The clamp keeps the index inside the table for any number.
  const QColor teinte = teintes[std::clamp(numero, 0, 3)];
  const QRectF cadre = QRectF(QPointF(0, 0), t).adjusted(0.5, 0.5, -0.5, -0.5);
  const double arrondi = t.width() * 0.06;
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(cadre, arrondi, arrondi);
  const double marge = t.width() * 0.07;
  const QRectF dedans = cadre.adjusted(marge, marge, -marge, -marge);
  p.setPen(Qt::NoPen);
  p.setBrush(teinte);
  p.drawRect(dedans);
  // The pattern brush paints only its lines, so the plain fill before it has to stay: it shows
  // between them.
  p.setBrush(QBrush(teinte.lighter(150), Qt::DiagCrossPattern));
  p.drawRect(dedans);
}

}  // namespace

NomCarte lisnomcarte(const std::string& fichier) {
  NomCarte nom;
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole name is kept.
  std::string n = fichier.substr(fichier.find_last_of("/\\") + 1);
  // Through unsigned char, because toupper is undefined for a negative char, which an accented
  // byte may be.
  for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (n.size() < 5 || n.compare(n.size() - 4, 4, ".JPG") != 0) return nom;
  n.resize(n.size() - 4);
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '3') {
    nom.sorte = NomCarte::Dos;
    nom.dos = n[0] - '0';
    return nom;
  }
  // What is left is a rank digit and a suit letter, with an optional third character. "5TE" passes
  // as rank 5 of the English pack; "7PE" is refused, since only ranks 4 to 6 take the E.
  if (n.size() < 2 || n.size() > 3 || n[0] < '1' || n[0] > '8') return nom;
  if (n[1] != 'C' && n[1] != 'H' && n[1] != 'P' && n[1] != 'T') return nom;
  const int rang = n[0] - '0';
  const bool anglais = n.size() == 3;
  if (anglais && (n[2] != 'E' || rang < 4 || rang > 6)) return nom;
  // Set only after the last check, so each refusal above returns sorte still at Aucune.
  nom.sorte = NomCarte::Face;
  nom.rang = rang;
  nom.couleur = n[1];
  nom.anglais = anglais;
  return nom;
}

// The ranks follow the pack's order, where the ten stands above the king: rank 7 gives "10" and
// rank 8 "A". Rank 5 gives "D", or "Q" when anglais is set. A rank outside 1..8 gives an empty
// string, not a null pointer.
const char* textrang(const NomCarte& nom) {
  static const char* const francais[8] = {"7", "8", "9", "V", "D", "R", "10", "A"};
  static const char* const figures[3] = {"J", "Q", "K"};
  if (nom.rang < 1 || nom.rang > 8) return "";
  if (nom.anglais && nom.rang >= 4 && nom.rang <= 6) return figures[nom.rang - 4];
  return francais[nom.rang - 1];
}

QImage cartesimple(const std::string& fichier, QSize taille) {
  const NomCarte nom = lisnomcarte(fichier);
  if (nom.sorte == NomCarte::Aucune || taille.isEmpty()) return {};
  QImage image(taille, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; cleared, the corners outside the rounded frame stay
  // transparent.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (nom.sorte == NomCarte::Face)
    face(p, nom, QSizeF(taille));
  else
    dos(p, nom.dos, QSizeF(taille));
  return image;
}

}  // namespace tarvine
