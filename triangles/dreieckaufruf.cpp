/*
 * Solves a triangle from the command line by driving the windows' state objects. Arguments are
 * parsed into DreieckAngaben, and each NAME=WERT value is put, exactly as typed, into the fields
 * of a freshly opened window state. The window's own calculation then does the reading and
 * solving, so the printed texts match what its fields would show. Right triangles go through
 * Form43Zustand and all others through Form50Zustand. Each path prints its lines to `aus` and then
 * writes the SVG picture if asked.
 */
#include "triangles/dreieckaufruf.h"

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>

#include "common/lokale.h"
#include "triangles/beliebigzustand.h"
#include "triangles/dreieckseiten.h"
#include "triangles/rechtwinklig.h"

namespace orvalo {
namespace {

struct DreieckAngaben {
  bool rechtwinklig = false;
  std::string svg;
  bool svgGesehen = false;
  // The names are checked later, in FelderFuellen, because the allowed names depend on
  // --rechtwinklig, which may come after them.
  std::vector<std::pair<std::string, std::string>> werte;  // NAME, WERT as typed
};

int Falsch(std::ostream& fehler, const std::string& meldung) {
  // Usage errors print the call syntax and give exit code 2.
  fehler << "trivox: " << meldung << "\nAufruf:\n" << kDreieckAufruf;
  return 2;
}

std::optional<std::string> AngabenLesen(const std::vector<std::string>& args, DreieckAngaben& an) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--rechtwinklig") {
      an.rechtwinklig = true;
    } else if (a == "--svg") {
      // The file name is the next argument. It must exist and be non-empty, and it is consumed by
      // the ++i below.
      if (i + 1 >= args.size() || args[i + 1].empty()) return "--svg braucht einen Dateinamen.";
      if (an.svgGesehen) return "--svg ist doppelt angegeben.";
      an.svg = args[++i];
      an.svgGesehen = true;
    } else if (a.rfind("--", 0) == 0) {
      return "Unbekannte Option: " + a;
    } else if (std::size_t gleich = a.find('='); gleich == std::string::npos || gleich == 0) {
      return "Erwartet wird NAME=WERT, nicht: " + a;
    } else {
      an.werte.emplace_back(a.substr(0, gleich), a.substr(gleich + 1));
    }
  }
  if (an.werte.empty()) return "--dreieck braucht gegebene Gr\xC3\xB6\xC3\x9F" "en als NAME=WERT.";
  return std::nullopt;
}

// Puts each value into the field of its name; the message of a wrong name.
template <std::size_t N>
std::optional<std::string> FelderFuellen(const DreieckAngaben& an,
                                         const std::array<std::string_view, N>& namen,
                                         std::array<std::string, N>& felder) {
  // Stops at the first unknown or repeated name. `belegt` catches the repeats.
  std::array<bool, N> belegt{};
  for (const auto& [name, wert] : an.werte) {
    auto it = std::find(namen.begin(), namen.end(), name);
    if (it == namen.end()) return "Unbekannte Gr\xC3\xB6\xC3\x9F" "e: " + name;
    std::size_t i = static_cast<std::size_t>(it - namen.begin());
    if (belegt[i]) return name + " ist doppelt angegeben.";
    belegt[i] = true;
    felder[i] = wert;
  }
  return std::nullopt;
}

void Zeile(std::ostream& aus, std::string_view name, const std::string& wert) {
  aus << name << " = " << wert << "\n";
}

int BildSchreiben(const DreieckAngaben& an, const std::string& bild, std::ostream& fehler) {
  // Returns 0 without --svg or when writing succeeds.
  if (!an.svgGesehen || SvgSchreiben(an.svg, bild)) return 0;
  fehler << "trivox: Die Datei \"" << an.svg << "\" kann nicht geschrieben werden.\n";
  return 1;
}

int Rechtwinklig(const DreieckAngaben& an, std::string_view dz, std::ostream& aus,
                 std::ostream& fehler) {
  Form43Zustand z = Form43Oeffnen();
  if (auto meldung = FelderFuellen(an, kRechtwinkligNamen, z.felder))
    return Falsch(fehler, *meldung);
  if (!RechtwinkligBerechnen(z, dz)) {
    // The window's own message is printed, with exit code 1.
    fehler << z.meldung << "\n";
    return 1;
  }
  for (std::size_t i = 0; i < 6; ++i) Zeile(aus, kRechtwinkligNamen[i], z.felder[i]);
  Zeile(aus, "alfa", z.alfa);
  Zeile(aus, "beta", z.beta);
  Zeile(aus, "gamma", "90\xC2\xB0");
  // The picture as the arbitrary-triangles window draws the same triangle.
  const RechtwinkligesDreieck& r = *z.dreieck;
  BeliebigesDreieck d;
  d.teile = {r.a, r.b, r.c, r.alfa, r.beta, 90};
  d.hc = r.h;
  return BildSchreiben(an, DreieckSvg(d), fehler);
}

void BeliebigAusgeben(const BeliebigesDreieck& d, std::string_view dz, std::ostream& aus) {
  std::array<std::string, 11> texte = BeliebigFeldTexte(d, dz);
  for (std::size_t i = 0; i < 6; ++i) Zeile(aus, kTeilNamen[i], texte[i]);
  for (std::size_t i = 0; i < 5; ++i) Zeile(aus, kFlaechenNamen[i], texte[6 + i]);
}

int Beliebig(const DreieckAngaben& an, std::string_view dz, std::ostream& aus,
             std::ostream& fehler) {
  Form50Zustand z = Form50Oeffnen();
  if (auto meldung = FelderFuellen(an, kTeilNamen, z.felder)) return Falsch(fehler, *meldung);
  if (!BeliebigBerechnen(z, dz)) {
    fehler << z.meldung << "\n";
    return 1;
  }
  // After a successful calculation `gezeigt` holds the first solution. A second solution follows
  // after a blank line.
  BeliebigAusgeben(*z.gezeigt, dz, aus);
  if (z.andere) {
    aus << "\n";
    BeliebigAusgeben(*z.andere, dz, aus);
  }
  // This is the picture of the first solution, which Zeigen put into `aktuell`.
  return BildSchreiben(an, z.aktuell.bild, fehler);
}

}  // namespace

int DreieckBerechnen(const std::vector<std::string>& argumente, std::string_view dezimalzeichen,
                     std::ostream& aus, std::ostream& fehler) {
  DreieckAngaben angaben;
  if (auto meldung = AngabenLesen(argumente, angaben)) return Falsch(fehler, *meldung);
  int ende = angaben.rechtwinklig ? Rechtwinklig(angaben, dezimalzeichen, aus, fehler)
                                  : Beliebig(angaben, dezimalzeichen, aus, fehler);
  // Flushed so all results are out before the exit code is acted on.
  aus.flush();
  return ende;
}

int DreieckBerechnen(const std::vector<std::string>& argumente, std::ostream& aus,
                     std::ostream& fehler) {
  // Uses the user's system decimal separator.
  return DreieckBerechnen(argumente, SystemDezimalzeichen(), aus, fehler);
}

}  // namespace orvalo
