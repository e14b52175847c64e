// The game directory as the asset maker leaves it: every picture, sound and piece of music the
// game loads is there, decodes, and has the size and length the game expects.

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/habillage.h"
#include "lecture_midi.h"
#include "lecture_wav.h"

namespace {

const QString JEU = TARVINE_JEU_DIR;
const QString ICONES = TARVINE_ICONS_DIR;

QStringList faces() {
  QStringList l;
  for (QChar c : {'C', 'H', 'P', 'T'}) {
    for (int r = 1; r <= 8; ++r) l << QString("%1%2.jpg").arg(r).arg(c);
    for (int r = 4; r <= 6; ++r) l << QString("%1%2E.jpg").arg(r).arg(c);
  }
  return l;
}

const QStringList SONS = {"bugs.WAV",  "ausept.WAV",  "gain.WAV",
                          "gain2.WAV", "defaite.WAV", "defaite2.WAV"};

QImage charge(const QString& nom) {
  QImage img(JEU + "/" + nom);
  return img.convertToFormat(QImage::Format_RGB32);
}

// Mean absolute difference per channel (0..255) between two pictures over a rectangle.
double ecart(const QImage& a, const QImage& b, QRect r) {
  double somme = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
  return somme / (3.0 * r.width() * r.height());
}

TEST(Assets, EveryCardPictureDecodesAtTwiceTheCardPlace) {
  QStringList cartes = faces();
  for (int n = 0; n < 4; ++n) cartes << QString("%1.jpg").arg(n);
  for (const QString& nom : cartes) {
    const QImage img = charge(nom);
    ASSERT_FALSE(img.isNull()) << nom.toStdString();
    EXPECT_EQ(img.size(), QSize(216, 324)) << nom.toStdString();
  }
}

TEST(Assets, FacesShowWhitePaperAndTheirOwnPicture) {
  const QStringList l = faces();
  for (const QString& nom : l) {
    const QImage img = charge(nom);
    // White paper just inside the top edge, over the index; the table's green in the corner.
    const QRgb papier = img.pixel(30, 5), coin = img.pixel(0, 0);
    EXPECT_GT(qRed(papier) + qGreen(papier) + qBlue(papier), 3 * 235) << nom.toStdString();
    EXPECT_GT(qGreen(coin), qRed(coin) + 20) << nom.toStdString();
  }
  // Same rank, other suit; same suit, other rank: never the same picture.
  EXPECT_GT(ecart(charge("1C.jpg"), charge("1T.jpg"), QRect(0, 0, 216, 324)), 3);
  EXPECT_GT(ecart(charge("7H.jpg"), charge("8H.jpg"), QRect(0, 0, 216, 324)), 3);
}

TEST(Assets, FrenchCourtCardsChangeOnlyTheirIndices) {
  for (QChar c : {'C', 'H', 'P', 'T'})
    for (int r = 4; r <= 6; ++r) {
      const QString nom = QString("%1%2").arg(r).arg(c);
      const QImage fr = charge(nom + ".jpg"), en = charge(nom + "E.jpg");
      // Top left and bottom right indices differ: V, D, R against J, Q, K.
      EXPECT_GT(ecart(fr, en, QRect(6, 8, 20, 26)), 8) << nom.toStdString();
      EXPECT_GT(ecart(fr, en, QRect(190, 290, 20, 26)), 8) << nom.toStdString();
      // The figure itself is the same picture.
      EXPECT_LT(ecart(fr, en, QRect(50, 60, 116, 204)), 1.0) << nom.toStdString();
    }
}

TEST(Assets, TheFourBacksTellApartAtAGlance) {
  std::vector<QColor> moyennes;
  for (int n = 0; n < 4; ++n) {
    const QImage img = charge(QString("%1.jpg").arg(n))
                           .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    moyennes.push_back(QColor(img.pixel(0, 0)));
  }
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const QColor a = moyennes[i], b = moyennes[j];
      const int d = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                    std::abs(a.blue() - b.blue());
      EXPECT_GT(d, 40) << "backs " << i << " and " << j;
    }
}

// The larger sets hold every card at 4 and 6 times the card place, the finest the skins too,
// each the same picture as the game directory's own (French letters included), and the list
// of fingerprints names the game directory's pictures by the MD5 of their bytes.
TEST(Assets, LargerSetsMatchTheGameDirectory) {
  QStringList cartes = faces();
  for (int n = 0; n < 4; ++n) cartes << QString("%1.jpg").arg(n);
  QStringList fonds;
  for (int n = 1; n <= 5; ++n) fonds << QString("fondjeu%1.jpg").arg(n);
  struct Jeu {
    int echelle;
    QStringList noms;
    QSize taille;
  };
  for (const Jeu& j :
       {Jeu{4, cartes, {432, 648}}, Jeu{6, cartes, {648, 972}}, Jeu{6, fonds, {3600, 2676}}})
    for (const QString& nom : j.noms) {
      const QString grand = QString("echelles/%1/%2").arg(j.echelle).arg(nom);
      const QImage img = charge(grand);
      ASSERT_EQ(img.size(), j.taille) << grand.toStdString();
      const QImage petit = charge(nom);
      const QImage reduit =
          img.scaled(petit.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      // (The standard back's fine lace reduces a little differently.)
      EXPECT_LT(ecart(reduit, petit, petit.rect()), nom == "0.jpg" ? 8 : 6) << grand.toStdString();
      // A court card has the letter of its own language in its corner: 5H.jpg a D, 5HE.jpg a Q.
      const bool figure = j.noms == cartes && nom.size() >= 6 && nom[0] >= '4' && nom[0] <= '6';
      if (figure) {
        const QString autre = nom.size() == 6 ? nom.left(2) + "E.jpg" : nom.left(2) + ".jpg";
        const QRect coin(6, 8, 20, 26);
        EXPECT_LT(ecart(reduit, petit, coin) * 2, ecart(reduit, charge(autre), coin))
            << grand.toStdString();
      }
    }
  QFile liste(JEU + "/echelles/empreintes.txt");
  ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
  QStringList lignes = QString::fromUtf8(liste.readAll()).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lignes.size(), cartes.size() + fonds.size());
  for (const QString& ligne : lignes) {
    const QStringList champs = ligne.split(' ');
    ASSERT_EQ(champs.size(), 2) << ligne.toStdString();
    QFile f(JEU + "/" + champs[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ligne.toStdString();
    EXPECT_EQ(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex(),
              champs[1].toLatin1())
        << ligne.toStdString();
  }
}

// The grey levels of a thumbnail's rows from..to (fractions of its height).
std::pair<double, double> etendue(const QImage& petit, double de, double a) {
  double min = 1e9, max = 0;
  for (int y = static_cast<int>(de * petit.height()); y < static_cast<int>(a * petit.height()); ++y)
    for (int x = 0; x < petit.width(); ++x) {
      const double l = qGray(petit.pixel(x, y));
      min = std::min(min, l);
      max = std::max(max, l);
    }
  return {min, max};
}

TEST(Assets, SkinsCoverTheWindowAtTwiceItsSize) {
  for (int n = 1; n <= 5; ++n) {
    const QImage img = charge(QString("fondjeu%1.jpg").arg(n));
    ASSERT_FALSE(img.isNull()) << n;
    EXPECT_EQ(img.size(), QSize(1200, 892)) << n;
    // A texture, not a flat colour, yet calm enough under the cards. The
    // beach has two grounds, the sand above and the sea below: each is calm.
    const QImage petit = img.scaled(60, 45, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto bandes = n == 4 ? std::vector<std::pair<double, double>>{{0, 0.2}, {0.5, 1}}
                               : std::vector<std::pair<double, double>>{{0, 1}};
    for (const auto& [de, a] : bandes) {
      const auto [min, max] = etendue(petit, de, a);
      EXPECT_GT(max - min, 2) << n;
      EXPECT_LT(max - min, 120) << n;
    }
  }
}

TEST(Assets, EachSchemeCaptionReadsOnItsSkin) {
  // Where the captions with no background of their own lie, in twips of the
  // window (the skins are drawn at two pixels per 15 twips), and their colour.
  struct Legende {
    const char* nom;
    int x, y, l, h;
    uint32_t tarvine::Couleurs::*couleur;
  };
  const Legende legendes[] = {
      {"at", 120, 120, 2775, 375, &tarvine::Couleurs::at},
      {"Label3", 720, 3000, 1575, 255, &tarvine::Couleurs::Label3},
      {"Label2", 360, 5880, 1815, 255, &tarvine::Couleurs::Label2},
  };
  for (int n = 1; n <= 5; ++n) {
    const QImage img = charge(QString("fondjeu%1.jpg").arg(n));
    ASSERT_FALSE(img.isNull()) << n;
    const tarvine::Couleurs couleurs = tarvine::couleurshabillage(n);
    for (const Legende& g : legendes) {
      const QRect zone(g.x * 2 / 15, g.y * 2 / 15, g.l * 2 / 15, g.h * 2 / 15);
      double somme = 0;
      for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) somme += qGray(img.pixel(x, y));
      const double fond = somme / (zone.width() * zone.height());
      const int texte = qGray(static_cast<QRgb>(couleurs.*g.couleur));
      EXPECT_GT(std::abs(fond - texte), 100)
          << "skin " << n << ", " << g.nom << ": text grey " << texte << " on ground " << fond;
    }
  }
}

TEST(Assets, IconInTheGameDirectoryAndEveryHicolorSize) {
  const QImage grande(JEU + "/tarvine.png");
  EXPECT_EQ(grande.size(), QSize(256, 256));
  EXPECT_TRUE(grande.hasAlphaChannel());
  for (int n : {16, 32, 48, 64, 128, 256}) {
    const QImage img(ICONES + QString("/hicolor/%1x%1/apps/tarvine.png").arg(n));
    EXPECT_EQ(img.size(), QSize(n, n)) << n;
  }
}

TEST(Assets, SoundEffectsAreShortCleanPcm) {
  for (const QString& nom : SONS) {
    const std::string chemin = (JEU + "/" + nom).toStdString();
    const Wav w = litwav(chemin);
    ASSERT_EQ(w.erreur, "") << chemin;
    EXPECT_EQ(w.format, 1) << chemin;
    EXPECT_EQ(w.frequence, 44100) << chemin;
    EXPECT_EQ(w.bits, 16) << chemin;
    EXPECT_TRUE(w.canaux == 1 || w.canaux == 2) << chemin;
    EXPECT_GE(w.secondes(), 0.5) << chemin;
    EXPECT_LE(w.secondes(), 3.0) << chemin;
    int crete = 0;
    for (int16_t e : w.echantillons) crete = std::max(crete, std::abs(int(e)));
    EXPECT_GT(crete, 8000) << chemin << " is too quiet";
    EXPECT_LT(crete, 32000) << chemin << " clips";
    // It fades out: no click at the end.
    const size_t n = w.echantillons.size();
    for (size_t i = n - 2 * w.canaux; i < n; ++i)
      EXPECT_LT(std::abs(int(w.echantillons[i])), 300) << chemin;
  }
}

TEST(Assets, EffectsSoundDifferent) {
  for (int i = 0; i < SONS.size(); ++i)
    for (int j = i + 1; j < SONS.size(); ++j) {
      const Wav a = litwav((JEU + "/" + SONS[i]).toStdString());
      const Wav b = litwav((JEU + "/" + SONS[j]).toStdString());
      EXPECT_NE(a.echantillons, b.echantillons) << SONS[i].toStdString() << SONS[j].toStdString();
    }
}

TEST(Assets, MusicIsWellFormedMidiOfOneToTwoMinutes) {
  for (int n = 1; n <= 4; ++n) {
    const std::string chemin = (JEU + QString("/musique%1.mid").arg(n)).toStdString();
    const ResumeMidi m = litmidi(chemin);
    ASSERT_EQ(m.erreur, "") << chemin;
    EXPECT_EQ(m.format, 1) << chemin;
    EXPECT_GE(m.pistes, 3) << chemin;
    EXPECT_EQ(m.notesouvertes, 0) << chemin;
    EXPECT_GE(m.canaux.size(), 3u) << chemin << ": tune, harmony and bass";
    EXPECT_GE(m.programmes.size(), 3u) << chemin;
    EXPECT_GT(m.notes, 200) << chemin;
    EXPECT_GE(m.secondes, 60) << chemin;
    EXPECT_LE(m.secondes, 125) << chemin;
  }
}

// Renders each piece through a General MIDI synthesiser, when one is installed, and checks that
// it is heard from beginning to end.
TEST(Assets, MusicPlaysThroughASoftSynth) {
  const QString synth = QStandardPaths::findExecutable("fluidsynth");
  const QString banque = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  if (synth.isEmpty() || !QFileInfo::exists(banque)) GTEST_SKIP() << "no fluidsynth or sound font";
  QTemporaryDir dossier;
  for (int n = 1; n <= 4; ++n) {
    const QString sortie = dossier.filePath(QString("m%1.wav").arg(n));
    QProcess p;
    p.start(synth, {"-q", "-ni", "-r", "44100", "-F", sortie, banque,
                    JEU + QString("/musique%1.mid").arg(n)});
    ASSERT_TRUE(p.waitForFinished(120000)) << n;
    const Wav w = litwav(sortie.toStdString());
    ASSERT_EQ(w.erreur, "") << n;
    // Loudness over each tenth of the piece: never silent for long.
    const size_t dixieme = w.echantillons.size() / 10;
    for (int k = 0; k < 9; ++k) {
      double somme = 0;
      for (size_t i = k * dixieme; i < (k + 1) * dixieme; ++i)
        somme += double(w.echantillons[i]) * w.echantillons[i];
      EXPECT_GT(std::sqrt(somme / dixieme), 100) << "musique" << n << " tenth " << k;
    }
  }
}

}  // namespace
