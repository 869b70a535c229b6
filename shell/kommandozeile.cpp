/*
 * Dispatches a command-line job by its first argument through the kAuftraege table, whose usage
 * lines also make up the help text. A handler's exit code is passed on unless writing standard
 * output failed, which turns it into 1. A missing or unknown option gives 2, with the help text on
 * the error stream.
 */
#include "shell/kommandozeile.h"

#include <ostream>
#include <string_view>

#include "formula/mathml_aufruf.h"
#include "geometry/geometrie_aufruf.h"
#include "kit/kompilieren.h"
#include "linalg/lgs_kommando.h"
#include "numbers/rechenzeile_aufruf.h"
#include "triangles/dreieckaufruf.h"
#include "vectors/vektorauftrag.h"

namespace orvalo {
namespace {

// One command-line job: its option, its usage line and its handler. The
// handler gets the arguments after the option.
struct Auftrag {
  std::string_view option;
  std::string_view aufruf;
  // Takes the output and the error stream after the arguments and returns the exit code.
  int (*ausfuehren)(const std::vector<std::string>&, std::ostream&, std::ostream&);
};

int Falsch(std::ostream& fehler, std::string_view meldung) {
  fehler << "trivox: " << meldung << "\n" << Hilfetext();
  return 2;
}

int Hilfe(const std::vector<std::string>&, std::ostream& aus, std::ostream&) {
  aus << Hilfetext();
  return 0;
}

// Row order is the order of the usage lines in Hilfetext, and the first row whose option matches
// wins.
const Auftrag kAuftraege[] = {
    {"--compile", kKompilierenAufruf, SkriptKompilieren},
    {"--geometry", kGeometrieAufruf, GeometrieAufgabenLoesen},
    {"--lgs", kLgsAufruf, GleichungssystemKommando},
    {"--eval", kAuswertenAufruf, RechenzeileAufruf},
    {"--mathml", kMathMLAufruf, MathMLAufruf},
    {"--vektor", kVektorAufruf, VektorRechnen},
    {"--dreieck", kDreieckAufruf,
     [](const std::vector<std::string>& a, std::ostream& aus, std::ostream& fehler) {
       return DreieckBerechnen(a, aus, fehler);
     }},
    {"--help", "trivox --help\n    zeigt diese Hilfe\n", Hilfe},
};

}  // namespace

std::string Hilfetext() {
  std::string text =
      "Aufruf:\n"
      "trivox [SKRIPT.wrs]\n"
      "    startet das Programm (mit einem Szenenskript im 3D-Baukasten)\n";
  for (const Auftrag& a : kAuftraege) text += a.aufruf;
  return text;
}

bool IstKommandozeilenAufruf(const std::vector<std::string>& argumente) {
  // rfind from position 0 is a prefix test: true for "--foo", false for "x--".
  return !argumente.empty() && argumente[0].rfind("--", 0) == 0;
}

int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler) {
  if (argumente.empty()) return Falsch(fehler, "Keine Option angegeben.");
  for (const Auftrag& a : kAuftraege)
    if (argumente[0] == a.option) {
      const int code = a.ausfuehren({argumente.begin() + 1, argumente.end()}, aus, fehler);
      // A full disk or a closed pipe on standard output is a failure, said once.
      aus.flush();
      if (!aus) {
        fehler << "trivox: Die Ausgabe kann nicht geschrieben werden.\n";
        return 1;
      }
      return code;
    }
  // An option with no row, such as "--x", ends with exit 2.
  return Falsch(fehler, "Unbekannte Option: " + argumente[0]);
}

}  // namespace orvalo
