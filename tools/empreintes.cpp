/*
 * Collects the .jpg names of the larger sets, hashes the file of the same name in `dossier`, and
 * writes the sorted list beside those sets.
 */
#include "empreintes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include "faces.h"

namespace tarvine::assets {

bool faireempreintes(const QString& dossier) {
  const QString echelles = dossier + "/" + ECHELLES;
  QSet<QString> noms;
  for (int echelle : GRANDESECHELLES)
    for (const QString& n : QDir(QString("%1/%2").arg(echelles).arg(echelle)).entryList({"*.jpg"}))
      noms.insert(n);
  // QSet has no fixed order; sorting keeps the list the same from run to run.
  QStringList tries(noms.begin(), noms.end());
  tries.sort();
  QByteArray texte;
  for (const QString& nom : tries) {
    QFile f(dossier + "/" + nom);
    if (!f.open(QIODevice::ReadOnly)) return false;
    texte += nom.toUtf8() + ' ' +
             QCryptographicHash::hash(f.readAll(), QCryptographicHash::Md5).toHex() + '\n';
  }
  QFile sortie(echelles + "/" + EMPREINTES);
  // With no names, this fails before opening, so an earlier list is not truncated.
  return !tries.isEmpty() && sortie.open(QIODevice::WriteOnly) &&
         sortie.write(texte) == texte.size();
}

}  // namespace tarvine::assets
