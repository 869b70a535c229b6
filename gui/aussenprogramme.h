#pragma once
// Starting outside programs and documents. Programs start detached and
// without a shell; documents open with the desktop's default program. A
// program or file that is missing does nothing and reports nothing.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace orvalo {

// How programs and documents are started; the main window holds one and
// tests replace it to see what would be started.
struct Starter {
  std::function<bool(const QString& programm, const QStringList& argumente)> programm;
  std::function<bool(const QUrl& dokument)> dokument;
};

Starter SystemStarter();

// The executable to start, or "" when there is none:
//  - the formula collection: "tafel" (or "tafel.exe") in the program directory;
//  - the calculator: the first of gnome-calculator, kcalc, galculator,
//    qalculate-gtk, xcalc on the PATH;
//  - quillon: beside the running executable, else on the PATH.
QString FormelsammlungProgramm(const QString& programmverzeichnis);
QString RechnerProgramm();
QString QuillonProgramm(const QString& programmOrdner);

// Starts the program when it exists; opens a local file when it exists.
void ProgrammStarten(const Starter& starter, const QString& programm,
                     const QStringList& argumente = {});
void DokumentOeffnen(const Starter& starter, const QString& pfad);

}  // namespace orvalo
