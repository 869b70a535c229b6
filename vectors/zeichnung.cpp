#include "vectors/zeichnung.h"

#include <algorithm>
#include <cmath>

#include "kit/modell.h"
#include "numbers/zahltext.h"
#include "vectors/vektorskript.h"

namespace orvalo {
namespace {

constexpr std::string_view kZeilenende = "\r\n";

bool Gesetzt(const VrmlZustand& vrml, int abschnitt, int nummer) {
  return !EinstellungWert(vrml, abschnitt, nummer).empty();
}

void FarbeLesen(const VrmlZustand& vrml, int abschnitt, int erste, Farbe& farbe) {
  if (Gesetzt(vrml, abschnitt, erste + 2)) farbe = EinstellungFarbe(vrml, abschnitt, erste);
}

void ZahlLesen(const VrmlZustand& vrml, int abschnitt, int nummer, int kleinste, int groesste,
               int& wert) {
  if (!Gesetzt(vrml, abschnitt, nummer)) return;
  double w = orvalo::ZahlLesen(EinstellungWert(vrml, abschnitt, nummer));
  wert = static_cast<int>(std::lround(std::clamp(w, double(kleinste), double(groesste))));
}

void FlagLesen(const VrmlZustand& vrml, int abschnitt, int nummer, bool& flag) {
  if (Gesetzt(vrml, abschnitt, nummer))
    flag = orvalo::ZahlLesen(EinstellungWert(vrml, abschnitt, nummer)) == 1;
}

// A colour as the plain whole numbers "r,g,b".
std::string RgbText(const Farbe& f) {
  return PunktFormat(f.rot, "0") + "," + PunktFormat(f.gruen, "0") + "," + PunktFormat(f.blau, "0");
}

std::string Flag(bool an) { return an ? "1" : "0"; }

// "Vektor(0,0,0),(1.00,2.00,3.00),RGB( 255, 0, 0), 1, 0, 0.025"
std::string VektorZeile(const std::array<double, 3>& v, const Farbe& farbe, bool stuetze,
                        bool stuetzflaeche) {
  auto zahl = [](double w) { return StrZahl(std::round(w)); };
  return "Vektor(0,0,0),(" + PunktFormat(v[0], "##0.00##") + "," + PunktFormat(v[1], "##0.00##") +
         "," + PunktFormat(v[2], "##0.00##") + "),RGB(" + zahl(farbe.rot) + "," +
         zahl(farbe.gruen) + "," + zahl(farbe.blau) + ")," + StrZahl(stuetze ? 1 : 0) + "," +
         StrZahl(stuetzflaeche ? 1 : 0) + ", 0.025";
}

}  // namespace

VektorFarben VektorFarbenAus(const VrmlZustand& vrml) {
  VektorFarben farben;
  FarbeLesen(vrml, 10, 1, farben.p);
  FarbeLesen(vrml, 10, 4, farben.q);
  FarbeLesen(vrml, 10, 7, farben.r);
  return farben;
}

void VektorFarbenSetzen(VrmlZustand& vrml, const VektorFarben& farben) {
  const Farbe* liste[] = {&farben.p, &farben.q, &farben.r};
  for (int i = 0; i < 3; ++i) {
    EinstellungSetzen(vrml, 10, 3 * i + 1, PunktFormat(liste[i]->rot, "0"));
    EinstellungSetzen(vrml, 10, 3 * i + 2, PunktFormat(liste[i]->gruen, "0"));
    EinstellungSetzen(vrml, 10, 3 * i + 3, PunktFormat(liste[i]->blau, "0"));
  }
}

void VektorFensterStarten(VrmlZustand& vrml, VektorFenster& f) {
  FarbeLesen(vrml, 1, 1, f.ksFarbe);
  ZahlLesen(vrml, 1, 4, 3, 30, f.ksGroesse);
  ZahlLesen(vrml, 1, 5, 0, 100, f.ksTransparenz);
  for (int i = 0; i < 3; ++i) {
    FlagLesen(vrml, 1, 6 + i, f.ebenen[i]);
    FlagLesen(vrml, 1, 9 + i, f.raster[i]);
  }
  if (Gesetzt(vrml, 1, 12))
    f.schriftgroesse = PunktFormat(orvalo::ZahlLesen(EinstellungWert(vrml, 1, 12)), "##0");
  FlagLesen(vrml, 1, 13, f.dreiDText);
  FlagLesen(vrml, 5, 4, f.stuetze);
  FlagLesen(vrml, 5, 5, f.stuetzflaeche);
  for (int i = 0; i < 3; ++i) FarbeLesen(vrml, 9, 1 + 3 * i, f.globalFarben[i]);
  FlagLesen(vrml, 9, 10, f.umrandung);
  ZahlLesen(vrml, 9, 12, 0, 100, f.stuetzTransparenz);
  vrml.achsenFarbe = {65, 65, 65};
  vrml.rasterFarbe = {200, 200, 200};
}

std::string GlobalZeile(const VektorFenster& f) {
  return "Global rgb(" + RgbText(f.globalFarben[0]) + "),rgb(" + RgbText(f.globalFarben[1]) +
         "),rgb(" + RgbText(f.globalFarben[2]) + ")," +
         PunktFormat(f.stuetzTransparenz / 100.0, "0.00") + "," + Flag(f.umrandung);
}

// The font size goes with a decimal point: a comma would split the value.
std::string KsZeile(const VektorFenster& f) {
  std::string schrift = f.schriftgroesse;
  Ersetzen(" ", "", schrift);
  Ersetzen(",", ".", schrift);
  if (schrift.empty()) schrift = "0";
  std::string zeile = "KS rgb(" + RgbText(f.ksFarbe) + "), " +
                      PunktFormat(f.ksTransparenz / 100.0, "0.00") + " , " +
                      std::to_string(f.ksGroesse);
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
  for (const Komponenten* v : {&f.p, &f.q, &f.r})
    for (double w : KomponentenWerte(*v)) groesste = std::max(groesste, std::fabs(w));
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
  if (f.rZeichnen) {
    skript += VektorZeile(KomponentenWerte(f.r), farben.r, f.stuetze, f.stuetzflaeche);
    skript += kZeilenende;
  }
  f.skript = std::move(skript);
}

std::optional<std::filesystem::path> VektorModellAktualisieren(
    const VektorFenster& f, const VrmlZustand& vrml, const std::filesystem::path& programm) {
  std::string welt = VektorSkriptUebersetzen(f.skript, f.sensor, f.ksGroesse, vrml);
  return VektorWeltSchreiben(welt, vrml, programm);
}

bool VektorSkriptGeaendert(KitZustand& kit) {
  if (kit.autoStatus != 22) return false;
  kit.autoStatus = 2;
  return true;
}

}  // namespace orvalo
