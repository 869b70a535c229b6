/*
 * Sets up the environment for the web engine. Two pure helpers decide each value and return an
 * empty string to mean that the variable stays as it is.
 */
#include "gui/webumgebung.h"

#include <unistd.h>

#include <QCoreApplication>

namespace orvalo {

QString ChromiumFlagsFuer(bool flagsGesetzt) {
  return flagsGesetzt ? QString() : QStringLiteral("--ignore-gpu-blocklist --js-flags=--max-semi-space-size=64");
}

QString SandboxAbschaltenFuer(bool alsRoot, bool sandboxGesetzt) {
  return (alsRoot && !sandboxGesetzt) ? QStringLiteral("1") : QString();
}

void WebUmgebungEinrichten() {
  QString flags = ChromiumFlagsFuer(qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
  if (!flags.isEmpty()) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.toUtf8());
  // geteuid() is the effective user id, so a process started through sudo counts as root.
  QString sandbox = SandboxAbschaltenFuer(geteuid() == 0,
                                          qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
  if (!sandbox.isEmpty()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox.toUtf8());
  // Qt only honours this attribute when it is set before the QApplication object is constructed.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace orvalo
