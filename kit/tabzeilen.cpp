/*
 * Builds the script lines that the entry tabs append to a scene script, one builder per tab, from
 * the typed values in the tab's input struct. Each builder joins keyed or positional fields in a
 * fixed order, formatted by the shared field helpers (DezimalFeld, KoordinatenFeld, RgbMuster,
 * FlagMuster, FlagZahl, ProzentText). Beside the builders are small helpers for the tabs: the
 * range label of the coordinate system, the parameter range that makes a line fill the K square,
 * the point picked by the line explorer's slider, the corners of the whole system and the next
 * face name. No state is shared between calls.
 */
#include "kit/tabzeilen.h"

#include <cmath>

#include "numbers/bruch.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string Ersetzt(std::string text, std::string_view finde, std::string_view ersatz) {
  Ersetzen(finde, ersatz, text);
  return text;
}

// The cleaned content "x,y,z" split into its three parts (missing ones empty).
std::array<std::string, 3> DreiTeile(const std::string& inhalt) {
  std::array<std::string, 3> teile;
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    // Only the first two parts end at a comma; the third takes the rest: "1,2,3,4" gives "1", "2",
    // "3,4", and "1,2" leaves the third part empty.
    std::size_t komma = (i < 2) ? inhalt.find(',', start) : std::string::npos;
    if (start > inhalt.size()) break;
    teile[i] = inhalt.substr(start, komma == std::string::npos ? std::string::npos : komma - start);
    if (komma == std::string::npos) break;
    start = komma + 1;
  }
  return teile;
}

std::string Klammern(std::string_view a, std::string_view b, std::string_view c) {
  std::string s = "(";
  s.append(a).append(",").append(b).append(",").append(c).append(")");
  return s;
}

std::string DezimalFelder(const std::array<std::string, 3>& f) {
  return Klammern(DezimalFeld(f[0]), DezimalFeld(f[1]), DezimalFeld(f[2]));
}

}  // namespace



// ---- KS -------------------------------------------------------------------

std::string KsZeile(const KsEingaben& e) {
  // KSGröße is written as a whole number by std::to_string; the other fields go through their
  // helpers.
  return "KS Farbe=" + RgbMuster(e.flaechenFarbe) + ",Transparenz=" + ProzentText(e.transparenz) +
         ",KSGröße=" + std::to_string(e.groesse) + ",xyEbene=" + FlagMuster(e.flaechen[0]) +
         ",xzEbene=" + FlagMuster(e.flaechen[1]) + ",yzEbene=" + FlagMuster(e.flaechen[2]) +
         ",xyRaster=" + FlagMuster(e.raster[0]) + ",xzRaster=" + FlagMuster(e.raster[1]) +
         ",yzRaster=" + FlagMuster(e.raster[2]) + ",Schriftgröße=" + DezimalFeld(e.schriftgroesse) +
         ",DreiD=" + FlagMuster(e.dreiD);
}

std::string KsBereichText(int groesse) {
  // For size 6 the label reads "-6 bis 6".
  return PunktFormat(-groesse, "#0") + " bis " + PunktFormat(groesse, "#0");
}

std::string ProzentLabel(int wert) { return std::to_string(wert) + "%"; }

// ---- Punkt ----------------------------------------------------------------

std::vector<std::string> PunktZeilen(const PunktEingaben& e) {
  std::vector<std::string> zeilen;
  zeilen.push_back("Punkt" + KoordinatenFeld(e.punkt) + ",Länge/Radius=" + DezimalFeld(e.laenge) +
                   ",Stütze=" + FlagMuster(e.stuetze) + ",Kugel=" + FlagMuster(e.alsKugel) +
                   ",Farbe=" + RgbMuster(e.farbe));
  if (e.beschriftung) {
    // The label sits at the point plus the offsets: coordinates as fractions
    // or terms, offsets as decimal numbers.
    std::array<std::string, 3> teile = DreiTeile(KoordinatenInhalt(e.punkt));
    std::array<std::string, 3> lage;
    for (int i = 0; i < 3; ++i)
      lage[i] = PunktFormat(BruchWert(teile[i]) + ZahlLesen(e.offset[i]), "##0.0####");
    zeilen.push_back("Text " + Klammern(lage[0], lage[1], lage[2]) + " , " +
                     RgbMuster(e.beschriftungsFarbe) + " , " + DezimalFeld(e.schriftgroesse) +
                     " , 1 , \"" + e.name + "\"");
  }
  return zeilen;
}

std::string DefiniertePunkteZeile(const PunktEingaben& e) {
  return "DefiniertePunkteZeichnen " + DezimalFelder(e.offset) + "," + DezimalFeld(e.laenge) + "," +
         FlagZahl(e.stuetze) + "," + FlagZahl(e.alsKugel) + " , " + RgbZahl(e.farbe) + ", " +
         RgbZahl(e.beschriftungsFarbe) + ", " + DezimalFeld(e.schriftgroesse);
}

std::string PunkteUebernehmenZeile(std::string_view box) {
  // Each CR LF of the box becomes " # ", so the whole box ends up on one script line.
  return "Definition Punkte " + Ersetzt(std::string(box), kCrLf, " # ");
}

// ---- Strecke --------------------------------------------------------------

std::string StreckeZeile(const StreckeEingaben& e) {
  return "Strecke Anfangspunkt=" + KoordinatenFeld(e.anfang) + ",Endpunkt=" +
         KoordinatenFeld(e.ende) + ",Farbe=" + RgbMuster(e.farbe) + ",Stütze=" +
         FlagMuster(e.stuetze) + ",Quader=" + FlagMuster(e.stuetzflaeche) + ",Zylinderradius=" +
         DezimalFeld(e.zylinderradius) + ",Transparenz=" + ProzentText(ZahlLesen(e.transparenz));
}

// ---- Fläche ---------------------------------------------------------------

std::optional<std::string> FlaecheZeile(const FlaecheEingaben& e) {
  constexpr int kMaxEcken = 10;
  // Corners need at least one line break (CR or LF) in the box; a single line gives no face at
  // all.
  if (e.punkte.find('\n') == std::string::npos && e.punkte.find('\r') == std::string::npos)
    return std::nullopt;
  std::vector<std::string> ecken;
  std::string rest = e.punkte;
  // CR LF is turned into LF first, then any lone CR, so all three line-end forms split alike.
  Ersetzen("\r\n", "\n", rest);
  Ersetzen("\r", "\n", rest);
  std::size_t start = 0;
  // At most ten corners are taken; further lines are ignored, and empty lines count for nothing.
  while (start <= rest.size() && static_cast<int>(ecken.size()) < kMaxEcken) {
    std::size_t ende = rest.find('\n', start);
    std::string zeile = rest.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
    if (!zeile.empty()) {
      std::size_t klammer = zeile.find('(');
      // Text before the first "(" is dropped, so a labelled line such as "A(1,2,3)" gives the
      // corner "(1,2,3)".
      ecken.push_back(KoordinatenFeld(klammer == std::string::npos ? zeile : zeile.substr(klammer)));
    }
    if (ende == std::string::npos) break;
    start = ende + 1;
  }
  std::string z = "NEck " + std::to_string(ecken.size()) + "," + RgbMuster(e.flaechenFarbe) + "," +
                  RgbMuster(e.randFarbe) + "," + ProzentText(e.transparenz) + "," +
                  FlagZahl(e.umrandung) + "," + FlagZahl(e.stuetze) + "," +
                  FlagZahl(e.stuetzflaeche) + ",";
  for (const std::string& ecke : ecken) z += ecke + ",";
  // The corner fields are always ten: with three corners seven "(0,0,0)" follow, and the count
  // field at the front tells how many are real.
  for (std::size_t i = ecken.size(); i < kMaxEcken; ++i) z += "(0,0,0),";
  // A name comes after the trailing comma of the corners, so an empty field precedes it.
  if (!e.name.empty()) z += ",\"" + e.name + "\"";
  return z;
}

// ---- Vektor ---------------------------------------------------------------

std::vector<std::string> VektorZeilen(const VektorEingaben& e) {
  std::string nummer = "0";
  // The number is used only for an animated vector, with its blanks removed; a number that reads
  // as 0 means no button, and group and button are then written as "0".
  if (e.animiert) nummer = Ersetzt(e.nummer, " ", "");
  const bool mitTaster = ZahlLesen(nummer) != 0;
  const std::string gruppe = mitTaster ? DezimalFeld(e.gruppe) : "0";
  const std::string taster = mitTaster ? DezimalFeld(e.taster) : "0";
  const std::string textnummer = DezimalFeld(e.textnummer);
  std::vector<std::string> zeilen;
  zeilen.push_back("Vektor Angriffspunkt=" + KoordinatenFeld(e.angriffspunkt) + ",Vektor=" +
                   DezimalFelder(e.vektor) + ",Farbe=" + RgbZahl(e.farbe) + ",Stütze=" +
                   FlagZahl(e.stuetze) + ",Stützfläche=" + FlagZahl(e.stuetzflaeche) +
                   ",Zylinderradius=" + DezimalFeld(e.zylinderradius) + ",Nummer=" + nummer +
                   " ,Gruppennummer=" + gruppe + ",Tasternummer=" + taster + ",Textnummer= " +
                   textnummer + ",Schrittweite=" + DezimalFeld(e.schrittweite) + ",Runden=" +
                   DezimalFeld(e.runden) + ",Parameter=\"" + e.parameter + "\"");
  if (mitTaster) {
    // With a button, the vector line is followed by two button starts, each with a placeholder
    // comment line, the button end, a group of the given number and a "t = " text under the
    // vector's text number.
    const std::string folgen[] = {
        "TasterVektorAnfang1 Nummer=1\"\"", "// Objekt als Taster einfügen",
        "TasterVektorAnfang2 Nummer=1\"\"", "// Objekt als Taster einfügen",
        "TasterVektorEnde Nummer=1",        "gruppeanfang " + gruppe,
        "gruppeende 1",                     "Text(0,0,0),RGB(0,0,0),6,1," + textnummer + " , \"t = \"",
    };
    zeilen.insert(zeilen.end(), std::begin(folgen), std::end(folgen));
  }
  return zeilen;
}

// ---- Gerade ---------------------------------------------------------------

Parameterbereich KsFuellen(const std::array<std::string, 3>& a,
                           const std::array<std::string, 3>& u, int k) {
  const double a1 = BruchWert(a[0]), a2 = BruchWert(a[1]);
  const double u1 = BruchWert(u[0]), u2 = BruchWert(u[1]);
  // An axis the line does not move along gets the parameter 1000000, so the magnitude comparison
  // below picks the other axis.
  constexpr double kWeit = 1000000;
  // Where the line leaves the square −K … K: t1/t2 at x = ±K, t3/t4 at y = ±K.
  const double t1 = u1 != 0 ? (k - a1) / u1 : kWeit;
  const double t2 = u1 != 0 ? (-k - a1) / u1 : kWeit;
  const double t3 = u2 != 0 ? (k - a2) / u2 : kWeit;
  const double t4 = u2 != 0 ? (-k - a2) / u2 : kWeit;
  double tmin, tmax;
  // With u1 and u2 of the same sign, the upper end pairs x = +K with y = +K; otherwise x = +K
  // pairs with y = −K. Example a = (0,0), u = (1,0), K = 6: t1 = 6, t2 = −6, t3 = t4 = 1000000, so
  // the range is −6 … 6.
  if (u1 * u2 > 0) {
    tmax = std::fabs(t1) < std::fabs(t3) ? t1 : t3;
    tmin = std::fabs(t2) < std::fabs(t4) ? t2 : t4;
  } else {
    tmax = std::fabs(t1) < std::fabs(t4) ? t1 : t4;
    tmin = std::fabs(t2) < std::fabs(t3) ? t2 : t3;
  }
  // A line parallel to z has no exit from the square; the range is then −2 … 2.
  if (u1 == 0 && u2 == 0) {
    tmin = -2;
    tmax = 2;
  }
  return {PunktFormat(tmin, "##0.0#####"), PunktFormat(tmax, "##0.0#####")};
}

std::string GeradeZeile(const GeradeEingaben& e, int ksGroesse) {
  Parameterbereich bereich{DezimalFeld(e.tmin), DezimalFeld(e.tmax)};
  // Filling the coordinate system replaces the typed tmin and tmax.
  if (e.ksFuellen) bereich = KsFuellen(e.stuetzvektor, e.richtung, ksGroesse);
  return "Gerade Stützvektor=" + DezimalFelder(e.stuetzvektor) + ",Richtungsvektor=" +
         DezimalFelder(e.richtung) + ",Farbe=" + RgbMuster(e.farbe) + ",tmin=" + bereich.tmin +
         ",tmax=" + bereich.tmax + ",Stütze=" + FlagZahl(e.stuetze) + ",Stützfläche=" +
         FlagZahl(e.stuetzflaeche) + ",Zylinderradius=" + DezimalFeld(e.zylinderradius) +
         ",Transparenz=" + ProzentText(ZahlLesen(e.transparenz));
}

Erkunderpunkt PunktErkunden(int schieber, const std::array<std::string, 3>& a,
                            const std::array<std::string, 3>& u,
                            std::string_view dezimalzeichen) {
  // The slider's middle value 5000 is t = 0 and each 100 steps is 1: 5250 gives t = 2.5, 4800
  // gives t = −2.
  const double t = (schieber - 5000) / 100.0;
  Erkunderpunkt p;
  p.t = ZahlFormat(t, "0.00", dezimalzeichen);
  for (int i = 0; i < 3; ++i)
    p.punkt[i] = ZahlFormat(ZahlLesen(a[i]) + t * ZahlLesen(u[i]), "0.000###", dezimalzeichen);
  return p;
}

// ---- Ebene ----------------------------------------------------------------

std::string EbeneZeile(const EbeneEingaben& e) {
  const auto& k = e.koeffizienten;
  std::string z = "Ebene Koeffizienten=(" + DezimalFeld(k[0]) + "," + DezimalFeld(k[1]) + "," +
                  DezimalFeld(k[2]) + "," + DezimalFeld(k[3]) + ")";
  // The eight corner texts are four x-y pairs: Ecke1 from ecken[0] and ecken[1], up to Ecke4 from
  // ecken[6] and ecken[7].
  for (int i = 0; i < 4; ++i)
    z += ",Ecke" + std::to_string(i + 1) + "=(" + DezimalFeld(e.ecken[2 * i]) + "," +
         DezimalFeld(e.ecken[2 * i + 1]) + ")";
  return z + ",Ebenenfarbe=" + RgbZahl(e.flaechenFarbe) + ",Randfarbe=" + RgbZahl(e.randFarbe) +
         ",Transparenz=" + ProzentText(e.transparenz) + ",Umrandung=" + FlagZahl(e.umrandung) +
         ",Stütze=" + FlagZahl(e.stuetze) + "," + FlagZahl(e.stuetzflaeche);
}

std::array<std::string, 8> GanzesKs(int k) {
  const std::string p = std::to_string(k), m = std::to_string(-k);
  // For K = 6 the pairs are (−6,−6), (−6,6), (6,6), (6,−6), so the corners run around the whole
  // square.
  return {m, m, m, p, p, p, p, m};
}

// ---- Text -----------------------------------------------------------------

std::string TextZeile(const TextEingaben& e) {
  return "Text Position=" + KoordinatenFeld(e.position) + ",Farbe=" + RgbMuster(e.farbe) +
         ",Größe=" + DezimalFeld(e.schriftgroesse) + ",DreiD=" + FlagMuster(e.dreiD) +
         ",Textnummer=" + e.textnummer + ",Text=\"" + e.text + "\"";
}

std::string NaechsterFlaechenName(std::string_view name) {
  if (name.empty()) return "F1";
  std::size_t ziffern = name.size();
  while (ziffern > 0 && name[ziffern - 1] >= '0' && name[ziffern - 1] <= '9') --ziffern;
  const std::string_view zahl = name.substr(ziffern);
  // A name without trailing digits, or with more than nine (kept in range for std::stol), comes
  // back unchanged: "F9" gives "F10", "F007" gives "F8", "Ebene" stays "Ebene".
  if (zahl.empty() || zahl.size() > 9) return std::string(name);
  return std::string(name.substr(0, ziffern)) + std::to_string(std::stol(std::string(zahl)) + 1);
}

}  // namespace orvalo
