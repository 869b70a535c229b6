/*
 * Runs an equation system from the command line. AngabenLesen turns the arguments into a file
 * name, an output folder and the check-box options. GlsDateiLesen reads the .gls file into the
 * fields of a GlsFenster, Berechnen builds the page body, and GlsSeitenSchreiben writes it into
 * the folder. Usage errors end with code 2 and the usage text; unreadable input or unwritable
 * output ends with code 1.
 */
#include "linalg/lgs_kommando.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "linalg/gls_datei.h"
#include "linalg/gls_seite.h"

namespace orvalo {
namespace {

struct LgsAngaben {
  std::string system, ausgabe;
  bool ausgabeGesehen = false;
  GlsOptionen optionen;
};

// Every usage error from AngabenLesen comes through here, so each one ends with exit code 2 and
// the usage lines.
int Falsch(std::ostream& fehler, const std::string& meldung) {
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kLgsAufruf;
  return 2;
}

// The switches of the command line and the check box each one clears or sets.
struct Schalter {
  std::string_view option;
  // Pointer to the GlsOptionen flag this switch writes, so one loop handles every switch.
  bool GlsOptionen::*feld;
  bool wert;
};
constexpr Schalter kSchalter[] = {
    {"--cramer", &GlsOptionen::cramer, true},
    {"--no-gauss", &GlsOptionen::gauss, false},
    {"--no-check", &GlsOptionen::probe, false},
    {"--short", &GlsOptionen::verkuerzt, true},
    {"--no-integer-factors", &GlsOptionen::ganzzahligeFaktoren, false},
};

std::optional<std::string> AngabenLesen(const std::vector<std::string>& args, LgsAngaben& a) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool bekannt = false;
    // A repeated switch writes the same value again, and switches may appear anywhere among the
    // arguments.
    for (const Schalter& s : kSchalter)
      if (arg == s.option) {
        a.optionen.*s.feld = s.wert;
        bekannt = true;
      }
    if (bekannt) continue;
    if (arg == "--output") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return "--output braucht einen Ordner.";
      if (a.ausgabeGesehen) return "--output ist doppelt angegeben.";
      // The next argument is taken as the folder even when it begins with "--".
      a.ausgabe = args[++i];
      a.ausgabeGesehen = true;
    } else if (arg.rfind("--", 0) == 0) {
      return "Unbekannte Option: " + arg;
    } else if (!a.system.empty()) {
      return "Zu viele Angaben: " + arg;
    } else {
      a.system = arg;
    }
  }
  if (a.system.empty()) return "--lgs braucht eine Datei mit einem Gleichungssystem (.gls).";
  if (!a.ausgabeGesehen) return "--lgs braucht --output ORDNER.";
  return std::nullopt;
}

}  // namespace

int GleichungssystemKommando(const std::vector<std::string>& argumente, std::ostream& aus,
                             std::ostream& fehler) {
  LgsAngaben angaben;
  if (auto meldung = AngabenLesen(argumente, angaben)) return Falsch(fehler, *meldung);

  std::optional<GlsGelesen> gelesen = GlsDateiLesen(angaben.system);
  if (!gelesen) {
    fehler << "trivox: Die Datei \"" << angaben.system << "\" kann nicht gelesen werden.\n";
    return 1;
  }
  GlsFenster fenster;
  fenster.optionen = angaben.optionen;
  fenster.eingabe.felder = gelesen->felder;
  // A file without a usable variable count is still solved with the window's starting n; it only
  // gets a warning.
  if (gelesen->n)
    fenster.eingabe.n = *gelesen->n;
  else
    fehler << "trivox: Die Datei \"" << angaben.system
           << "\" nennt keine Variablenanzahl von 2 bis 10; es wird mit "
           << fenster.eingabe.n << " Variablen gerechnet.\n";
  Berechnen(fenster);

  const std::filesystem::path ordner(angaben.ausgabe);
  std::error_code ec;
  // A failed creation is not reported here; the write below fails instead and gives code 1.
  std::filesystem::create_directories(ordner, ec);
  if (!GlsSeitenSchreiben(ordner, fenster.koerper)) {
    fehler << "trivox: In den Ordner \"" << angaben.ausgabe
           << "\" kann nicht geschrieben werden (gls.htx, gls.htm).\n";
    return 1;
  }
  if (!fenster.meldung.empty()) aus << fenster.meldung << "\n";
  return 0;
}

}  // namespace orvalo
