/*
 * Runs the command-line geometry mode. AngabenLesen turns the arguments after --geometry into a
 * task file, an output folder and the GeometrieOptionen; then the file is read, the folder
 * created, the tasks solved with GeometrieBerechnen and the results written with
 * GeometrieSchreiben. Usage errors return 2 through Falsch; read, folder and write failures return
 * 1; success prints the number of task lines and the path of the .htm.
 */
#include "geometry/geometrie_aufruf.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "common/lokale.h"
#include "common/programmverzeichnis.h"
#include "common/textdatei.h"
#include "geometry/geometrierechner.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

struct GeometrieAngaben {
  std::string aufgaben, ausgabe;
  // Set by Wert on the first --output, so a second one is reported as a repeat.
  bool ausgabeGesehen = false;
  GeometrieOptionen optionen;
};

// Every usage error ends with the usage text and exit code 2.
int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kGeometrieAufruf;
  return 2;
}

// The switches that clear a check box of the window.
struct Schalter {
  std::string_view option;
  // A pointer to member, so one loop can clear whichever flag a switch names.
  bool GeometrieOptionen::*feld;
};
constexpr Schalter kSchalter[] = {
    {"--no-overview", &GeometrieOptionen::ergebnisuebersicht},
    {"--no-steps", &GeometrieOptionen::rechenwege},
    {"--no-graphics", &GeometrieOptionen::grafikAnzeigen},
};

// The value of an option that needs one, or the message of a wrong usage.
std::optional<std::string> Wert(const std::vector<std::string>& args, std::size_t& i,
                                bool& gesehen, std::string& ziel) {
  // Expects i at the option and on success moves it onto the value, so the caller's ++i skips it:
  // for {"--size","8"} and i = 0 the target becomes "8" and i becomes 1. A missing or empty value
  // is reported before a repeat.
  const std::string& option = args[i];
  if (i + 1 >= args.size() || args[i + 1].empty()) return option + " braucht einen Wert.";
  if (gesehen) return option + " ist doppelt angegeben.";
  gesehen = true;
  ziel = args[++i];
  return std::nullopt;
}

std::optional<std::string> AngabenLesen(const std::vector<std::string>& args, GeometrieAngaben& a) {
  bool groesseGesehen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool schalter = false;
    for (const Schalter& s : kSchalter)
      if (arg == s.option) a.optionen.*s.feld = false, schalter = true;
    if (schalter) continue;
    if (arg == "--output") {
      if (auto m = Wert(args, i, a.ausgabeGesehen, a.ausgabe)) return m;
    } else if (arg == "--size") {
      if (auto m = Wert(args, i, groesseGesehen, a.optionen.text21)) return m;
    } else if (arg.rfind("--", 0) == 0) {
      return "Unbekannte Option: " + arg;
    } else if (!a.aufgaben.empty()) {
      return "Zu viele Angaben: " + arg;
    } else {
      a.aufgaben = arg;
    }
  }
  // Checked after the loop, so the arguments may come in any order.
  if (a.aufgaben.empty()) return "--geometry braucht eine Aufgabendatei.";
  if (!a.ausgabeGesehen) return "--geometry braucht --output ORDNER.";
  return std::nullopt;
}

}  // namespace

int GeometrieAufgabenLoesen(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler) {
  GeometrieAngaben angaben;
  if (auto meldung = AngabenLesen(argumente, angaben)) return Falsch(fehler, *meldung);

  LeseFehler grund = LeseFehler::Keiner;
  std::optional<std::string> inhalt = TextDateiLesen(angaben.aufgaben, &grund);
  if (!inhalt) {
    fehler << "trivox: " << LeseFehlerMeldung(angaben.aufgaben, grund) << "\n";
    return 1;
  }
  std::error_code ec;
  // The error_code overload does not throw; is_directory then decides, which also accepts a folder
  // that already existed.
  fs::create_directories(angaben.ausgabe, ec);
  if (!fs::is_directory(angaben.ausgabe)) {
    fehler << "trivox: Der Ordner \"" << angaben.ausgabe << "\" kann nicht angelegt werden.\n";
    return 1;
  }

  angaben.optionen.dezimalzeichen = SystemDezimalzeichen();
  VrmlZustand vrml;  // the worlds' default look; the command line has no kit model
  Objekttabelle keineNamen;
  GeometrieErgebnis ergebnis = GeometrieBerechnen(*inhalt, angaben.optionen, keineNamen, vrml);
  if (auto datei = GeometrieSchreiben(ergebnis, angaben.ausgabe)) {
    fehler << "trivox: Die Datei \"" << datei->string() << "\" kann nicht geschrieben werden.\n";
    return 1;
  }
  aus << ergebnis.aufgaben << " Aufgabenzeilen gelöst: "
      << (fs::path(angaben.ausgabe) / "geometrierechner.htm").string() << "\n";
  return 0;
}

}  // namespace orvalo
