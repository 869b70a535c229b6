/*
 * Builds the vector window's drawing script and passes it on for compilation. VektorFensterStarten
 * fills the window's controls from the kit's settings. GlobalZeile and KsZeile turn those controls
 * into the two header lines. Zeichnen joins the header lines with one Vektor line each for p and
 * q, and for r when rZeichnen is set, every line ending in CR LF. VektorModellAktualisieren
 * compiles only f.skript, so Zeichnen must run first for the current values to appear in the world
 * file.
 */
#include "vectors/zeichnung.h"

#include <algorithm>
#include <cmath>

#include "kit/modell.h"
#include "numbers/zahltext.h"
#include "vectors/vektorskript.h"

namespace orvalo {
namespace {

constexpr std::string_view kZeilenende = "\r\n";

// A colour as the plain whole numbers "r,g,b".
std::string RgbText(const Farbe& f) {
  // Example: (255,0,0) gives "255,0,0".
  return PunktFormat(f.rot, "0") + "," + PunktFormat(f.gruen, "0") + "," + PunktFormat(f.blau, "0");
}

std::string Flag(bool an) { return an ? "1" : "0"; }

// "Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025"
std::string VektorZeile(const std::array<double, 3>& v, const Farbe& farbe, bool stuetze,
                        bool stuetzflaeche) {
  // Colour values are rounded to whole numbers before StrZahl writes them.
  auto zahl = [](double w) { return StrZahl(std::round(w)); };
  return "Vektor(0,0,0),(" + PunktFormat(v[0], "##0.00##") + "," + PunktFormat(v[1], "##0.00##") +
         "," + PunktFormat(v[2], "##0.00##") + "),RGB(" + zahl(farbe.rot) + "," +
         zahl(farbe.gruen) + "," + zahl(farbe.blau) + ")," + StrZahl(stuetze ? 1 : 0) + "," +
         StrZahl(stuetzflaeche ? 1 : 0) + ", 0.025";
}

}  // namespace

VektorFarben VektorFarbenAus(const VrmlZustand& vrml) {
  // Slots 0, 1 and 2 of vektorFarben belong to p, q and r.
  return {vrml.vektorFarben[0], vrml.vektorFarben[1], vrml.vektorFarben[2]};
}

void VektorFarbenSetzen(VrmlZustand& vrml, const VektorFarben& farben) {
  vrml.vektorFarben = {farben.p, farben.q, farben.r};
}

void VektorFensterStarten(VrmlZustand& vrml, const KitZustand& kit, const KitFarben& farben,
                          VektorFenster& f) {
  const ReiterVorgaben& r = kit.reiter;
  f.ksFarbe = AlsFarbe(farben.ksFlaeche);
  // Rounded and kept within the slider range 3..30: 2.4 gives 3 and 12.6 gives 13.
  f.ksGroesse = static_cast<int>(std::lround(std::clamp(kit.ksGroesse, 3.0, 30.0)));
  f.ksTransparenz = r.ksTransparenz;
  f.ebenen = r.ksFlaechen;
  f.raster = r.ksRaster;
  f.schriftgroesse = PunktFormat(r.ksSchriftgroesse, "##0");
  f.dreiDText = r.ksDreiD;
  f.stuetze = r.vektorStuetze;
  f.stuetzflaeche = r.vektorStuetzflaeche;
  // The global line's order, as the kit's "Global" line: support, face, border.
  f.globalFarben = {kit.stuetzLook.stuetze, kit.stuetzLook.flaeche, kit.stuetzLook.rand};
  // Only a umrandung of exactly 1 ticks the border box.
  f.umrandung = kit.stuetzLook.umrandung == 1;
  // The cast truncates the percentage toward zero.
  f.stuetzTransparenz = static_cast<int>(kit.stuetzLook.transparenzProzent);
  vrml.achsenFarbe = kAchsenFarbe;
  vrml.rasterFarbe = kRasterFarbe;
}

std::string GlobalZeile(const VektorFenster& f) {
  // The percentage is written as a fraction: 80 gives "0.80".
  return "Global rgb(" + RgbText(f.globalFarben[0]) + "),rgb(" + RgbText(f.globalFarben[1]) +
         "),rgb(" + RgbText(f.globalFarben[2]) + ")," +
         PunktFormat(f.stuetzTransparenz / 100.0, "0.00") + "," + Flag(f.umrandung);
}

// The font size goes with a decimal point: a comma would split the value.
std::string KsZeile(const VektorFenster& f) {
  std::string schrift = f.schriftgroesse;
  Ersetzen(" ", "", schrift);
  Ersetzen(",", ".", schrift);
  // An empty font size becomes "0", so the line keeps its field count.
  if (schrift.empty()) schrift = "0";
  std::string zeile = "KS rgb(" + RgbText(f.ksFarbe) + "), " +
                      PunktFormat(f.ksTransparenz / 100.0, "0.00") + " , " +
                      std::to_string(f.ksGroesse);
  // Plane flags come first, then grid flags, each written as " , 1" or " , 0".
  for (bool flag : f.ebenen) zeile += " , " + Flag(flag);
  for (bool flag : f.raster) zeile += " , " + Flag(flag);
  return zeile + " , " + schrift + " , " + Flag(f.dreiDText);
}

void ZeilenUebernehmen(VektorFenster& f) {
  f.globalZeile = GlobalZeile(f);
  f.ksZeile = KsZeile(f);
}

std::string KsBisText(int groesse) {
  return "-" + std::to_string(groesse) + " bis " + std::to_string(groesse);
}

std::string ProzentText(int wert) { return std::to_string(wert) + "%"; }

void KsAnpassen(VektorFenster& f) {
  double groesste = 0;
  // Finds the largest absolute component value among p, q and r.
  for (const Komponenten* v : {&f.p, &f.q, &f.r})
    for (double w : KomponentenWerte(*v)) groesste = std::max(groesste, std::fabs(w));
  // Example: a largest value of 4.6 gives 5.6, which rounds to 6; all zeros give 1, which is
  // raised to 3.
  f.ksGroesse = static_cast<int>(std::lround(std::clamp(groesste + 1, 3.0, 30.0)));
}

void Zeichnen(VektorFenster& f, const VektorFarben& farben) {
  if (f.ksAnpassen) KsAnpassen(f);
  ZeilenUebernehmen(f);
  std::string skript = f.globalZeile;
  skript += kZeilenende;
  skript += f.ksZeile;
  skript += kZeilenende;
  skript += VektorZeile(KomponentenWerte(f.p), farben.p, f.stuetze, f.stuetzflaeche);
  skript += kZeilenende;
  skript += VektorZeile(KomponentenWerte(f.q), farben.q, f.stuetze, f.stuetzflaeche);
  skript += kZeilenende;
  // r is added only when rZeichnen is set; otherwise the script has p and q only.
  if (f.rZeichnen) {
    skript += VektorZeile(KomponentenWerte(f.r), farben.r, f.stuetze, f.stuetzflaeche);
    skript += kZeilenende;
  }
  f.skript = std::move(skript);
}

std::optional<std::filesystem::path> VektorModellAktualisieren(
    const VektorFenster& f, const VrmlZustand& vrml, const std::filesystem::path& programm,
    const StuetzLook& stuetz) {
  // Compiles f.skript as it was last written, not the current fields.
  std::string welt = VektorSkriptUebersetzen(f.skript, f.sensor, f.ksGroesse, vrml, stuetz);
  return VektorWeltSchreiben(welt, vrml, programm);
}

bool VektorSkriptGeaendert(KitZustand& kit) {
  // Only status 22 triggers; resetting it to 2 means one script change runs one update.
  if (kit.autoStatus != 22) return false;
  kit.autoStatus = 2;
  return true;
}

}  // namespace orvalo
