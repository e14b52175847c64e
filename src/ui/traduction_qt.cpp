/*
 * Adds or removes one French translator for the whole application, remembering in statics whether
 * it is loaded and installed.
 */
#include "ui/traduction_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvine {

void traduitqt(int16_t langue) {
  static QTranslator* francais = nullptr;
  static bool installe = false;
  if (!QCoreApplication::instance()) return;
  if (langue != 0) {
    // Removed but not deleted, so a return to French needs no second load.
    if (installe) QCoreApplication::removeTranslator(francais);
    installe = false;
    return;
  }
  if (!francais) {
    francais = new QTranslator(QCoreApplication::instance());
    if (!francais->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      // Back to null, so the next request for French tries the load again.
      delete francais;
      francais = nullptr;
      return;
    }
  }
  if (!installe) installe = QCoreApplication::installTranslator(francais);
}

}  // namespace tarvine
