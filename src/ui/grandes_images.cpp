/*
 * Lists the files to try for a picture at a given scale, larger versions first and the picture
 * itself always last. Larger ones are offered only if the picture's MD5 matches the one listed for
 * its name in the folder, so a replaced picture is shown as it is.
 */
#include "ui/grandes_images.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tarvine {

namespace {

constexpr qint64 TAILLELISTE = 64 * 1024;  // far more than the game's own list needs
constexpr qint64 TAILLEIMAGE = 16 << 20;   // a picture of ours is far smaller

}  // namespace

const QHash<QString, QByteArray>& GrandesImages::empreintes(const QString& dossier) {
  // An empty list is kept too, so a folder without one is not searched at each call.
  if (auto it = listes_.constFind(dossier); it != listes_.constEnd()) return *it;
  QHash<QString, QByteArray> liste;
  QFile f(dossier + "/echelles/empreintes.txt");
  if (QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly) && f.size() <= TAILLELISTE) {
    for (const QByteArray& ligne : f.readAll().split('\n')) {
      const QList<QByteArray> champs = ligne.trimmed().split(' ');
      // An MD5 is 32 hex digits; lower case, since toHex() gives that and the comparison is exact.
      if (champs.size() == 2 && champs[1].size() == 32)
        liste.insert(QString::fromUtf8(champs[0]), champs[1].toLower());
    }
  }
  return *listes_.insert(dossier, liste);
}

QStringList GrandesImages::sources(const QString& fichier, double echelle) {
  QStringList l;
  if (echelle > ECHELLE_JEU + 1e-9) {
    const QFileInfo info(fichier);
    const QString dossier = info.path(), nom = info.fileName();
    const QByteArray attendue = empreintes(dossier).value(nom);
    QFile f(fichier);
    if (!attendue.isEmpty() && info.isFile() && f.open(QIODevice::ReadOnly) &&
        f.size() <= TAILLEIMAGE &&
        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex() == attendue) {
      // The smallest set fine enough, the finer ones after it; when none is
      // fine enough, the finest.
      const int n = static_cast<int>(std::size(ECHELLES_GRANDES));
      int premier = n - 1;
      // The first fit is the smallest only while the sizes stand in ascending order.
      for (int i = 0; i < n; ++i)
        if (ECHELLES_GRANDES[i] >= echelle - 1e-9) {
          premier = i;
          break;
        }
      for (int i = premier; i < n; ++i)
        l << QString("%1/echelles/%2/%3").arg(dossier).arg(ECHELLES_GRANDES[i]).arg(nom);
    }
  }
  l << fichier;
  return l;
}

}  // namespace tarvine
