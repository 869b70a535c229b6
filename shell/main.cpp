// trivox: with an option a command-line job without any display, else the
// desktop program (an optional argument names a scene script to open).
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <iostream>

#include "common/avxzustand.h"
#include "common/programmverzeichnis.h"
#include "gui/avxfilter.h"
#include "gui/einzelinstanz.h"
#include "shell/kommandozeile.h"
#include "shell/orvalo.h"
#include "shell/symbole.h"
#include "gui/webumgebung.h"

namespace {

// The command-line text as one string (a path with blanks may arrive split).
std::string StartText(const std::vector<std::string>& argumente) {
  std::string text;
  for (const std::string& a : argumente) text += (text.empty() ? "" : " ") + a;
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // Loading the web engine's library leaves the AVX upper halves in use,
  // which slows the SSE code of the command-line jobs and of the windows.
  orvalo::AvxOberhaelftenLeeren();
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (orvalo::IstKommandozeilenAufruf(argumente))
    return orvalo::KommandozeileAusfuehren(argumente, std::cout, std::cerr);

  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  // Whatever runs on the window thread: every event starts with them clear.
  orvalo::AvxFilterEinrichten(app);
  QApplication::setApplicationName(QStringLiteral("trivox"));
  QApplication::setDesktopFileName(QStringLiteral("trivox"));
  QApplication::setWindowIcon(orvalo::SymbolBild(orvalo::Symbol::Kubrix));
  // Qt's own dialogs (print preview, file and directory choosers) in German.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtDeutsch);

  std::vector<std::filesystem::path> nichtKopiert;
  orvalo::ProgrammverzeichnisEinrichten(&nichtKopiert);
  // A second start while one runs hands its script to the first (which comes
  // to the front) and ends at once, asking nothing.
  orvalo::EinzelInstanz instanz(QString::fromStdString(orvalo::Programmverzeichnis().string()));
  if (!instanz.Erste()) {
    std::string skript = StartText(argumente);
    std::erase(skript, '"');
    if (instanz.AnErsteSenden(QString::fromStdString(skript))) return 0;
    std::cerr << "trivox: Das laufende Programm antwortet nicht.\n";
    return 1;
  }
  // Files that could not be seeded (a full disk) are named once, together.
  if (!nichtKopiert.empty()) {
    QString liste;
    for (const auto& datei : nichtKopiert) liste += QString::fromStdString(datei.string()) + '\n';
    QMessageBox::warning(nullptr, QStringLiteral("trivox"),
                         QStringLiteral("Diese mitgelieferten Dateien konnten nicht in das "
                                        "Programmverzeichnis kopiert werden:\n") + liste);
  }

  orvalo::Anwendungszustand zustand;
  zustand.programmStartText = StartText(argumente);
  orvalo::Orvalo fenster(zustand);
  QObject::connect(&instanz, &orvalo::EinzelInstanz::angefragt, &fenster,
                   [&fenster](const orvalo::InstanzAnfrage& a) { fenster.Angefragt(a.pfad.toStdString()); });
  fenster.show();
  fenster.Starten();
  return app.exec();
}
