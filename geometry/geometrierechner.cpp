/*
 * Writes the calculator's files into a folder: one tmpN.wrl per world, the .htx page and its
 * MathML .htm, and on opening or clearing the empty world and page. Text written through Schreiben
 * gets a CR LF appended.
 */
#include "geometry/geometrierechner.h"

#include "common/textdatei.h"
#include "formula/seitenskript.h"
#include "geometry/grafik.h"
#include "numbers/zahltext.h"
#include "vrml/rahmen.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

bool Schreiben(const fs::path& datei, const std::string& text, Kodierung kodierung) {
  return TextDateiSchreiben(datei, text + "\r\n", kodierung);
}

}  // namespace

std::optional<fs::path> GeometrieSchreiben(const GeometrieErgebnis& ergebnis, const fs::path& ordner) {
  // A file that cannot be written is skipped; the others are still written.
  std::optional<fs::path> fehler;
  // Keeps only the first failing path; the later writes still run.
  auto schreiben = [&](const fs::path& datei, const std::string& text, Kodierung kodierung) {
    if (!Schreiben(datei, text, kodierung) && !fehler) fehler = datei;
  };
  for (const GeometrieWelt& w : ergebnis.welten)
    schreiben(ordner / ("tmp" + std::to_string(w.nummer) + ".wrl"), w.welt, Kodierung::Utf8);
  schreiben(ordner / "geometrierechner.htx", ergebnis.seite, Kodierung::Windows1252);
  schreiben(ordner / "geometrierechner.htm", MathMLSeite(ergebnis.seite), Kodierung::Windows1252);
  return fehler;
}

// Works on a copy, so the caller's script and colours stay; the axis and grid colours match those
// GrafikUebersetzen sets.
std::string LeereWelt(const VrmlZustand& vrml) {
  VrmlZustand zustand = vrml;
  zustand.skriptText.clear();
  zustand.achsenFarbe = {65, 65, 65};
  zustand.rasterFarbe = {200, 200, 200};
  std::string welt = VrmlKopf(zustand, 1);
  return welt + VrmlEnde(zustand, 1);
}

bool GeometrieOeffnen(const fs::path& ordner, const VrmlZustand& vrml) {
  bool welt = Schreiben(ordner / "tmp.wrl", LeereWelt(vrml), Kodierung::Utf8);
  bool seite = TextDateiSchreiben(ordner / "geometrierechner.htm", MathMLSeite(LeereSeite()),
                                  Kodierung::Windows1252);
  // Both files are written before the results are combined, so a failed world does not skip the
  // page.
  return welt && seite;
}

bool GeometrieLeeren(const fs::path& ordner, const VrmlZustand& vrml) {
  // Removes the fixed range 1 to 99; missing files and removal errors are swallowed by the
  // error_code.
  for (int n = 1; n <= 99; ++n) {
    std::error_code fehler;
    fs::remove(ordner / ("tmp" + std::to_string(n) + ".wrl"), fehler);
  }
  return GeometrieOeffnen(ordner, vrml);
}

}  // namespace orvalo
