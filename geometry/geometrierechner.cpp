#include "geometry/geometrierechner.h"

#include "common/textdatei.h"
#include "formula/mathml.h"
#include "formula/seitenskript.h"
#include "geometry/grafik.h"
#include "numbers/zahltext.h"
#include "vrml/rahmen.h"

namespace fs = std::filesystem;

namespace orvalo {
namespace {

constexpr std::string_view kImport = "<?IMPORT NAMESPACE=\"m\" IMPLEMENTATION=\"#MathPlayer\" >\r\n";

bool Schreiben(const fs::path& datei, const std::string& text, Kodierung kodierung) {
  return TextDateiSchreiben(datei, text + "\r\n", kodierung);
}

// "bgcolor=rgb(240,240,240)" was understood by the old browser only; every
// current browser reads such a value by the legacy colour rules as a dark
// green. The shown page gets "bgcolor=#F0F0F0"; anything else stays.
void HintergrundFarbenHex(std::string& htm) {
  static constexpr std::string_view kMuster = "bgcolor=rgb(";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (std::size_t p = htm.find(kMuster); p != std::string::npos; p = htm.find(kMuster, p + 1)) {
    std::size_t ende = htm.find(')', p);
    if (ende == std::string::npos) return;
    std::string werte = htm.substr(p + kMuster.size(), ende - p - kMuster.size());
    std::string hex = "#";
    std::size_t a = 0;
    for (int i = 0; i < 3 && a <= werte.size(); ++i) {
      std::size_t b = werte.find(',', a);
      if (b == std::string::npos) b = werte.size();
      std::string zahl = werte.substr(a, b - a);
      if (zahl.empty() || zahl.size() > 3 || zahl.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(zahl) > 255)
        break;
      hex += kHex[std::stoi(zahl) / 16];
      hex += kHex[std::stoi(zahl) % 16];
      a = b + 1;
    }
    if (hex.size() != 7 || a != werte.size() + 1) continue;
    htm.replace(p + 8, ende + 1 - (p + 8), hex);
  }
}

}  // namespace

std::string MathMLSeite(std::string_view seite) {
  std::string htm = FormelnErsetzen(seite);
  // The steps write the relation "not equal" as "&neq;", which no browser
  // knows as an entity; the shown page gets the real one.
  Ersetzen("&neq;", "&ne;", htm);
  HintergrundFarbenHex(htm);
  std::size_t p = htm.find(kImport);
  if (p != std::string::npos) htm.insert(p + kImport.size(), SeitenSkriptZeile() + "\r\n");
  return htm;
}

std::optional<fs::path> GeometrieSchreiben(const GeometrieErgebnis& ergebnis, const fs::path& ordner) {
  // A file that cannot be written is skipped; the others are still written.
  std::optional<fs::path> fehler;
  auto schreiben = [&](const fs::path& datei, const std::string& text, Kodierung kodierung) {
    if (!Schreiben(datei, text, kodierung) && !fehler) fehler = datei;
  };
  for (const GeometrieWelt& w : ergebnis.welten)
    schreiben(ordner / ("tmp" + std::to_string(w.nummer) + ".wrl"), w.welt, Kodierung::Utf8);
  schreiben(ordner / "geometrierechner.htx", ergebnis.seite, Kodierung::Windows1252);
  schreiben(ordner / "geometrierechner.htm", MathMLSeite(ergebnis.seite), Kodierung::Windows1252);
  return fehler;
}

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
  return welt && seite;
}

bool GeometrieLeeren(const fs::path& ordner, const VrmlZustand& vrml) {
  for (int n = 1; n <= 99; ++n) {
    std::error_code fehler;
    fs::remove(ordner / ("tmp" + std::to_string(n) + ".wrl"), fehler);
  }
  return GeometrieOeffnen(ordner, vrml);
}

}  // namespace orvalo
