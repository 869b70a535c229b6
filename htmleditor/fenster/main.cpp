// quillon: with an option a command-line job without any display (--convert,
// --help), else the HTML editor with the file named on the command line or
// the start page of the program directory.
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <iostream>

#include "common/avxzustand.h"
#include "common/programmverzeichnis.h"
#include "formula/fenster/texedit.h"
#include "gui/avxfilter.h"
#include "gui/webumgebung.h"
#include "htmleditor/fenster/form74.h"
#include "htmleditor/quillon_aufruf.h"

int main(int argc, char** argv) {
  // Loading the web engine's library leaves the AVX upper halves in use,
  // which slows the SSE code of the jobs and of the windows (as in trivox).
  orvalo::AvxOberhaelftenLeeren();
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (orvalo::IstQuillonAuftrag(argumente))
    return orvalo::QuillonAuftragAusfuehren(argumente, std::cout, std::cerr);

  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  orvalo::AvxFilterEinrichten(app);
  QApplication::setApplicationName(QStringLiteral("quillon"));
  QApplication::setDesktopFileName(QStringLiteral("quillon"));
  // Qt's own dialogs (file chooser, print preview) in German.
  QTranslator qtDeutsch;
  if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    app.installTranslator(&qtDeutsch);

  orvalo::ProgrammverzeichnisEinrichten();
  // Qt has taken its own options (-platform …) out of the arguments by now.
  std::vector<std::string> datei;
  for (const QString& a : QApplication::arguments().mid(1)) datei.push_back(a.toStdString());

  orvalo::Form74 fenster;
  // The formula editor: one window, shown again when it is open.
  QPointer<orvalo::TexEdit> formeleditor;
  fenster.formeleditorOeffnen = [&formeleditor] {
    if (!formeleditor) {
      formeleditor = new orvalo::TexEdit;
      formeleditor->setAttribute(Qt::WA_DeleteOnClose);
    }
    formeleditor->show();
    formeleditor->raise();
    formeleditor->activateWindow();
  };
  fenster.Zeigen();
  fenster.Starten(orvalo::StartDatei(datei, orvalo::Programmverzeichnis()));
  return app.exec();
}
