/*
 * Adjusts Qt's platform choice and puts a message handler in front of the previous one, so that a
 * fatal message runs the stored callback, if there is one, before the process leaves with status
 * 1.
 */
#include "app/plateforme.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace tarvine {

namespace {

std::function<void()>& finfatale() {
  static std::function<void()> f;
  return f;
}

QtMessageHandler precedent = nullptr;

void messages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
  if (type != QtFatalMsg && precedent) {
    precedent(type, contexte, texte);
    return;
  }
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, contexte, texte).toLocal8Bit().constData());
  if (type != QtFatalMsg) return;
  // Once: a fatal error while finishing ends at once.
  static bool enfin = false;
  if (!enfin) {
    enfin = true;
    if (const auto& fin = finfatale()) fin();
  }
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

void platesformes() {
  if (qgetenv("QT_QPA_PLATFORM") == "wayland" && !qgetenv("DISPLAY").isEmpty())
    qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

void finsurfatale(std::function<void()> fin) {
  finfatale() = std::move(fin);
  // Later calls replace only the callback: installing the handler twice would make precedent point
  // at messages itself, and ordinary messages would then recurse without end.
  static const bool installe = [] {
    precedent = qInstallMessageHandler(messages);
    return true;
  }();
  (void)installe;
}

}  // namespace tarvine
