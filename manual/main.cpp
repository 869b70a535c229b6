// manuvo: opens the program manual buchgeo.htm with the desktop's program for
// HTML pages and ends. It looks below the current directory first (HTML/ or
// html/), as a start from the program directory expects; a start from a menu
// or another folder falls back to the user's program directory and then to
// the installed copy. Nothing is shown when no manual is found.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The per-user program directory of trivox: $TRIVOX_HOME, else
// $XDG_DATA_HOME/trivox, else ~/.local/share/trivox.
QString Programmverzeichnis() {
  QString home = qEnvironmentVariable("TRIVOX_HOME");
  if (!home.isEmpty()) return home;
  QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (!xdg.isEmpty()) return xdg + QStringLiteral("/trivox");
  return QDir::homePath() + QStringLiteral("/.local/share/trivox");
}

QString HandbuchFinden() {
  const QString orte[] = {
      QDir::current().filePath(QStringLiteral("HTML/buchgeo.htm")),
      QDir::current().filePath(QStringLiteral("html/buchgeo.htm")),
      Programmverzeichnis() + QStringLiteral("/html/buchgeo.htm"),
      QCoreApplication::applicationDirPath() +
          QStringLiteral("/../share/trivox/data/html/buchgeo.htm"),
  };
  for (const QString& ort : orte)
    if (QFileInfo(ort).isFile()) return QFileInfo(ort).absoluteFilePath();
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QString handbuch = HandbuchFinden();
  if (!handbuch.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(handbuch));
  return 0;
}
