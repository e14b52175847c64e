#include "faces.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <array>
#include <cmath>

namespace tarvine::assets {

namespace {

// Faces are drawn this many times larger, then reduced: smooth edges, crisp lines.
constexpr int SURECHANTILLON = 2;

bool encre(QRgb p) { return qAlpha(p) > 128 && qRed(p) + qGreen(p) + qBlue(p) < 480; }

// The index letter in the top left corner of a card image: its bounds and its ink colour.
struct Index {
  QRect cadre;
  QColor encre;
  QColor fond;
};

// The pixels of the picture for one pixel of a 2x card drawn twice larger, the size the
// corner letters were first fitted at.
double unite(const QImage& img) { return static_cast<double>(img.width()) / LARGEURCARTE; }

bool trouveindex(const QImage& img, Index& index) {
  const int w = img.width(), h = img.height();
  const int xmin = w * 35 / 1000, xmax = w * 16 / 100;
  const int ymin = h * 25 / 1000, ymax = h * 25 / 100;
  auto ligneencree = [&](int y) {
    for (int x = xmin; x < xmax; ++x)
      if (encre(img.pixel(x, y))) return true;
    return false;
  };
  int y0 = ymin;
  while (y0 < ymax && !ligneencree(y0)) ++y0;
  int y1 = y0;
  while (y1 < ymax && ligneencree(y1)) ++y1;
  if (y0 >= ymax || y1 - y0 < h / 40) return false;
  int x0 = xmax, x1 = xmin;
  int plusfonce = 3 * 256;
  for (int y = y0; y < y1; ++y)
    for (int x = xmin; x < xmax; ++x) {
      const QRgb p = img.pixel(x, y);
      if (!encre(p)) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      const int somme = qRed(p) + qGreen(p) + qBlue(p);
      if (somme < plusfonce) {
        plusfonce = somme;
        index.encre = QColor(p);
      }
    }
  index.cadre = QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
  const int dessus = static_cast<int>(std::lround(3 * unite(img)));
  index.fond = QColor(img.pixel((x0 + x1) / 2, std::max(ymin, y0 - dessus)));
  return true;
}

// Covers the deck's J, Q or K with the card's background and writes the French letter in the
// same colour and at the same size, in a condensed bold serif like the deck's own letters.
void remplaceindex(QImage& img, const QString& lettre) {
  Index index;
  if (!trouveindex(img, index)) return;
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const int marge = static_cast<int>(std::lround(2 * unite(img)));
  p.fillRect(index.cadre.adjusted(-marge, -marge, marge, marge), index.fond);

  QFont police("DejaVu Serif");
  police.setBold(true);
  police.setStretch(QFont::Condensed);
  police.setPixelSize(200);
  QPainterPath chemin;
  chemin.addText(0, 0, police, lettre);
  const QRectF b = chemin.boundingRect();
  const QRectF c = index.cadre;
  QTransform t;
  t.translate(c.left(), c.top());
  t.scale(c.width() / b.width(), c.height() / b.height());
  t.translate(-b.left(), -b.top());
  p.fillPath(t.map(chemin), index.encre);
}

void francise(QImage& img, const QString& lettre) {
  remplaceindex(img, lettre);
  img = img.mirrored(true, true);  // the bottom right index, upside down
  remplaceindex(img, lettre);
  img = img.mirrored(true, true);
}

bool ecritcarte(const QImage& carte, const QString& fichier, int echelle = 2) {
  const int largeur = LARGEURCARTE * echelle / 2, hauteur = HAUTEURCARTE * echelle / 2;
  QImage sortie(largeur, hauteur, QImage::Format_RGB32);
  sortie.fill(couleurcoins());
  QPainter p(&sortie);
  p.drawImage(0, 0,
              carte.scaled(largeur, hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.end();
  return !fichier.isEmpty() &&
         sortie.save(fichier, "JPG", echelle > 2 ? QUALITEGRANDE : QUALITEJPEG);
}

// One card of the larger sets: drawn once at the largest, where the deck's lines are fine
// enough without drawing larger still, and reduced for the others.
bool ecritgrande(const QImage& carte, const QString& dossier, const QString& nom) {
  bool ok = true;
  for (int echelle : GRANDESECHELLES) {
    const QString d = dossierechelle(dossier, echelle);
    ok = ecritcarte(carte, d.isEmpty() ? d : d + "/" + nom, echelle) && ok;
  }
  return ok;
}

}  // namespace

QString idcarte(int rang, char couleur) {
  static const std::array<const char*, 8> rangs = {"7",     "8",    "9",  "jack",
                                                   "queen", "king", "10", "1"};
  QString suite;
  switch (couleur) {
    case 'C':
      suite = "diamond";
      break;
    case 'H':
      suite = "heart";
      break;
    case 'P':
      suite = "spade";
      break;
    default:
      suite = "club";
      break;
  }
  return QString("%1_%2").arg(rangs.at(rang - 1), suite);
}

QString dossierechelle(const QString& dossier, int echelle) {
  const QString d = QString("%1/%2/%3").arg(dossier, ECHELLES).arg(echelle);
  return QDir().mkpath(d) ? d : QString();
}

QImage rendcarte(QSvgRenderer& jeu, const QString& id, int largeur, int hauteur) {
  QImage img(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  jeu.render(&p, id, QRectF(0, 0, largeur, hauteur));
  return img;
}

bool fairefaces(QSvgRenderer& jeu, const QString& dossier) {
  static const std::array<const char*, 3> francaises = {"V", "D", "R"};
  bool ok = true;
  for (char couleur : {'C', 'H', 'P', 'T'})
    for (int rang = 1; rang <= 8; ++rang) {
      QImage carte = rendcarte(jeu, idcarte(rang, couleur), LARGEURCARTE * SURECHANTILLON,
                               HAUTEURCARTE * SURECHANTILLON)
                         .convertToFormat(QImage::Format_ARGB32);
      QImage grande = rendcarte(jeu, idcarte(rang, couleur), LARGEURCARTE * ECHELLEMAX / 2,
                                HAUTEURCARTE * ECHELLEMAX / 2)
                          .convertToFormat(QImage::Format_ARGB32);
      const QString nom = QString("%1%2").arg(rang).arg(couleur);
      if (rang >= 4 && rang <= 6) {
        ok = ecritcarte(carte, dossier + "/" + nom + "E.jpg") && ok;
        ok = ecritgrande(grande, dossier, nom + "E.jpg") && ok;
        francise(carte, francaises.at(rang - 4));
        francise(grande, francaises.at(rang - 4));
      }
      ok = ecritcarte(carte, dossier + "/" + nom + ".jpg") && ok;
      ok = ecritgrande(grande, dossier, nom + ".jpg") && ok;
    }
  return ok;
}

}  // namespace tarvine::assets
