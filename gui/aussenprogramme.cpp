/*
 * Finds outside executables and starts them, or opens local files, through a Starter whose two
 * callbacks SystemStarter fills with a detached process start and the desktop's URL handler.
 * Lookups return an empty string when nothing fits, and the start functions skip empty, missing or
 * non-executable paths, so a lookup result can be passed straight through.
 */
#include "gui/aussenprogramme.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvalo {
namespace {

// The order is the preference: the first name found on the PATH wins.
constexpr const char* kRechner[] = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                    "xcalc"};

// A directory with execute permission does not count; only a regular file does.
bool Ausfuehrbar(const QString& pfad) {
  QFileInfo info(pfad);
  return info.isFile() && info.isExecutable();
}

}  // namespace

Starter SystemStarter() {
  return {[](const QString& programm, const QStringList& argumente) {
            return QProcess::startDetached(programm, argumente);
          },
          [](const QUrl& dokument) { return QDesktopServices::openUrl(dokument); }};
}

QString FormelsammlungProgramm(const QString& programmverzeichnis) {
  for (const char* name : {"tafel", "tafel.exe"}) {
    QString pfad = QDir(programmverzeichnis).filePath(QString::fromLatin1(name));
    if (Ausfuehrbar(pfad)) return pfad;
  }
  return {};
}

QString RechnerProgramm() {
  for (const char* name : kRechner) {
    QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!pfad.isEmpty()) return pfad;
  }
  return {};
}

QString QuillonProgramm(const QString& programmOrdner) {
  QString daneben = QDir(programmOrdner).filePath(QStringLiteral("quillon"));
  // With an empty folder the joined path would be a bare "quillon" relative to the current
  // directory, so that case goes straight to the PATH search.
  if (!programmOrdner.isEmpty() && Ausfuehrbar(daneben)) return daneben;
  return QStandardPaths::findExecutable(QStringLiteral("quillon"));
}

void ProgrammStarten(const Starter& starter, const QString& programm,
                     const QStringList& argumente) {
  // The result of the starter callback is not passed on.
  if (programm.isEmpty() || !Ausfuehrbar(programm)) return;
  starter.programm(programm, argumente);
}

void DokumentOeffnen(const Starter& starter, const QString& pfad) {
  if (!QFileInfo(pfad).isFile()) return;
  starter.dokument(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()));
}

}  // namespace orvalo
