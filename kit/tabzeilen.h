#pragma once
// The script lines that the kit's entry tabs write. Each tab collects the
// field values as the user typed them; its "Übernehmen" turns them into one
// statement line (sometimes several) that is appended to the script box.
// The lines are the scene files users keep, so they are built byte for byte:
//
//   Punkt tab, point "1,5 | 2 | 3"  →  Punkt(1.5,2,3),Länge/Radius=0.25,Stütze=0,Kugel=0,Farbe=rgb(255,0,0)
//
// Field cleaning is shared by all tabs; how flags and colours are written
// differs from tab to tab ("1" or " 1", "rgb(255,0,0)" or "rgb( 255, 0, 0)").
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/feldtexte.h"
#include "kit/kitfarben.h"

namespace orvalo {

// Field texts: kit/feldtexte.h. Colours: RgbMuster / RgbZahl (kit/kitfarben.h).

// ---- tab "KS" -------------------------------------------------------------

struct KsEingaben {
  RgbFarbe flaechenFarbe;
  std::array<bool, 3> flaechen{true, false, false};  // x-y, x-z, y-z
  std::array<bool, 3> raster{true, false, false};
  int groesse = 6;        // slider "KS von", 3 … 30
  int transparenz = 80;   // slider 0 … 100
  bool dreiD = false;     // "3D - Text"
  std::string schriftgroesse = "8";
};
std::string KsZeile(const KsEingaben& e);
// The label beside the size slider: "-6 bis 6".
std::string KsBereichText(int groesse);
// The label beside a transparency slider: "80%".
std::string ProzentLabel(int wert);

// ---- tab "Punkt" ----------------------------------------------------------

struct PunktEingaben {
  std::string punkt;
  bool stuetze = false;
  bool alsKugel = false;
  std::string laenge = "0,25";
  bool beschriftung = false;
  std::string name = "P";
  std::array<std::string, 3> offset{"0", "0", "0"};
  std::string schriftgroesse = "12";
  RgbFarbe farbe;
  RgbFarbe beschriftungsFarbe;
};
// The point line and, with "Beschriftung darstellen", the label line.
std::vector<std::string> PunktZeilen(const PunktEingaben& e);
// "definierte Punkte zeichnen".
std::string DefiniertePunkteZeile(const PunktEingaben& e);
// "Punkte übernehmen": the defined-points box as one "Definition Punkte" line.
std::string PunkteUebernehmenZeile(std::string_view box);

// ---- tab "Strecke" --------------------------------------------------------

struct StreckeEingaben {
  std::string anfang;
  std::string ende;
  bool stuetze = false;
  bool stuetzflaeche = false;
  std::string zylinderradius = "0.025";
  std::string transparenz = "0";  // percent
  RgbFarbe farbe;
};
std::string StreckeZeile(const StreckeEingaben& e);

// ---- tab "Fläche" ---------------------------------------------------------

struct FlaecheEingaben {
  std::string punkte;  // one corner a line
  bool umrandung = true;
  bool stuetze = false;
  bool stuetzflaeche = false;  // hidden field
  int transparenz = 80;
  std::string name;
  RgbFarbe flaechenFarbe;
  RgbFarbe randFarbe;
};
// Nothing when the corner box holds no line break. At most ten corners are
// taken, as many as the statement has places for.
// The name the "Fläche" tab proposes after a polygon named `name`: a
// trailing number counts on ("F1" → "F2", "dach9" → "dach10"); a name
// without one stays, an empty name becomes "F1".
std::string NaechsterFlaechenName(std::string_view name);
std::optional<std::string> FlaecheZeile(const FlaecheEingaben& e);

// ---- tab "Vektor" ---------------------------------------------------------

struct VektorEingaben {
  std::string angriffspunkt;
  std::array<std::string, 3> vektor;
  bool stuetze = false;
  bool stuetzflaeche = false;
  std::string zylinderradius = "0.025";
  std::string nummer = "1";
  std::string gruppe = "0";
  std::string taster = "1";
  std::string textnummer = "1";
  bool animiert = false;
  std::string parameter = "t";
  std::string runden = "2";
  std::string schrittweite = "0.01";
  RgbFarbe farbe;
};
// The vector line, and for an animated vector the eight lines of its button,
// group and parameter text.
std::vector<std::string> VektorZeilen(const VektorEingaben& e);

// ---- tab "Gerade" ---------------------------------------------------------

struct GeradeEingaben {
  std::array<std::string, 3> stuetzvektor;
  std::array<std::string, 3> richtung;
  std::string tmin = "tmin";
  std::string tmax = "tmax";
  bool ksFuellen = true;
  bool stuetze = false;
  bool stuetzflaeche = false;
  std::string zylinderradius = "0.025";
  std::string transparenz = "0";  // percent
  RgbFarbe farbe;
};

struct Parameterbereich {
  std::string tmin;
  std::string tmax;
};
// "KS füllen": the range of t that keeps the line inside the coordinate system
// of size k in the x and y directions (z is not considered), pattern "##0.0#####".
Parameterbereich KsFuellen(const std::array<std::string, 3>& a,
                           const std::array<std::string, 3>& u, int k);
// The line; with "KS füllen" ticked tmin and tmax are computed first.
std::string GeradeZeile(const GeradeEingaben& e, int ksGroesse);

// The point explorer: slider 0 … 10000 gives t = (wert − 5000) / 100; the
// point a + t·u with the pattern "0.000###", t with "0.00".
struct Erkunderpunkt {
  std::string t;
  std::array<std::string, 3> punkt;
};
Erkunderpunkt PunktErkunden(int schieber, const std::array<std::string, 3>& a,
                            const std::array<std::string, 3>& u,
                            std::string_view dezimalzeichen);

// ---- tab "Ebene" ----------------------------------------------------------

struct EbeneEingaben {
  std::array<std::string, 4> koeffizienten;  // a, b, c, d
  std::array<std::string, 8> ecken{"-6", "-6", "-6", "6", "6", "-6", "6", "6"};
  int transparenz = 80;
  bool umrandung = true;
  bool stuetze = true;
  bool stuetzflaeche = false;
  std::string name;
  RgbFarbe flaechenFarbe;
  RgbFarbe randFarbe;
};
std::string EbeneZeile(const EbeneEingaben& e);
// "ganzes KS": the corners (−K, −K), (−K, K), (K, K), (K, −K).
std::array<std::string, 8> GanzesKs(int k);

// ---- tab "Text" -----------------------------------------------------------

struct TextEingaben {
  std::string position;
  std::string text;
  std::string schriftgroesse = "12";
  bool dreiD = false;
  std::string textnummer = "1";
  RgbFarbe farbe;
};
std::string TextZeile(const TextEingaben& e);

}  // namespace orvalo
