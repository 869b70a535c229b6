// Points, labels, segments, faces and spheres.
#include "vrml/formen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

// Grey colour line for supports: after a shape's own colour it is colour index 1, while in Stuetze
// it is the only colour and so index 0.
constexpr std::string_view kGrau = "0.4 0.4 0.4,";

// The line "X Y Z," of a VRML point with one pattern, appended to t.
void PunktZeile(std::string& t, VrmlPunkt v, std::string_view muster) {
  Tripel3Anhaengen(t, v.x, v.y, v.z, muster);
  t += ",";
  t += NL;
}

// The line of the point on the x-y plane below (or above) v: (X, boden, -Y).
void BodenZeile(std::string& t, VrmlPunkt v, std::string_view boden) {
  // VRML x and z are kept as mapped and only the VRML y, the mathematical height, is replaced by
  // boden, so the point lies straight below or above v.
  ZahlAnhaengen(t, v.x, "#0.00");
  t += ' ';
  t += boden;
  t += ' ';
  ZahlAnhaengen(t, v.z, "#0.00");
  t += ",";
  t += NL;
}

void SegmentZeile(std::string& t, int a, int b) {
  Zeilen(t, {std::to_string(a) + ", " + std::to_string(b) + ", -1,"});
}

// The line "R G B," of a colour.
void FarbZeile(std::string& t, Farbe f) {
  Zeilen(t, {FarbText(f) + ","});
}

// The grey support line of a sphere or point, from the x-y plane to the point.
std::string Stuetze(Punkt p, double skala) {
  // Point 0 is the floor point and point 1 the point itself, so the single segment 0-1 runs from
  // the x-y plane to p in grey.
  const VrmlPunkt v = Abbilden(p, skala);
  FormDaten d;
  BodenZeile(d.punkte, v, "0.0");
  PunktZeile(d.punkte, v, "#0.00");
  Zeilen(d.segmente, {"0, 1, -1,"});
  Zeilen(d.farben, {kGrau});
  d.farbIndex = "[ 0, ]";
  return Linienform(d);
}

// Shortest decimal text of a value, up to 15 significant digits.
std::string KurzZahl(double wert) {
  // Non-finite values give empty text. Adding 0.0 turns -0.0 into 0.0, so no "-0" is written.
  // Precision 15 drops float noise: 0.1·3·1 = 0.30000000000000004 becomes "0.3".
  if (!std::isfinite(wert)) return {};
  char puffer[40];
  auto r = std::to_chars(puffer, puffer + sizeof puffer, wert + 0.0,
                         std::chars_format::general, 15);
  return std::string(puffer, r.ptr);
}

}  // namespace

// The Transform's translation places the sphere, so its radius radius·skala is given about the
// origin (0.05 at skala 2 gives 0.10). The support follows as a separate shape.
std::string PunktKugel(Punkt p, double skala, double radius, double stuetze, Farbe f) {
  const VrmlPunkt v = Abbilden(p, skala);
  std::string t;
  Zeilen(t, {"Transform {", "children [", "Shape {", "appearance Appearance {",
             "material Material {", "diffuseColor " + FarbText(f), "transparency 0.1", "}", "}",
             "geometry SplineSphere {", "radius " + Zahl(radius * skala, "#0.00"), "distance 10",
             "quality [10,10]", "}", "}", "]", "translation " + Tripel3(v.x, v.y, v.z, "#0.00"),
             "}", ""});
  if (stuetze == 1) t += Stuetze(p, skala);
  return t;
}

std::string PunktKreuz(Punkt p, double skala, double arm, double stuetze, Farbe f) {
  const VrmlPunkt v = Abbilden(p, skala);
  // Half the arm in VRML units: arm 0.2 at skala 1 gives h = 0.1.
  const double h = arm / 2 * skala;
  FormDaten d;
  // Points 0-1, 2-3 and 4-5 are the strokes along VRML x, y and z, since -(p.y ∓ arm/2)·skala
  // equals v.z ± h. Point 6 repeats the lower end of the VRML-y stroke, so the support 6-7 starts
  // there and not at the centre.
  for (const VrmlPunkt& e : {VrmlPunkt{v.x - h, v.y, v.z}, VrmlPunkt{v.x + h, v.y, v.z},
                             VrmlPunkt{v.x, v.y - h, v.z}, VrmlPunkt{v.x, v.y + h, v.z},
                             VrmlPunkt{v.x, v.y, -(p.y - arm / 2) * skala},
                             VrmlPunkt{v.x, v.y, -(p.y + arm / 2) * skala},
                             VrmlPunkt{v.x, v.y - h, v.z}})
    PunktZeile(d.punkte, e, "#0.00");
  // Point 7, the floor point, is written even without a support and then stays unused.
  BodenZeile(d.punkte, v, "0.0");
  Zeilen(d.segmente, {"0, 1, -1,", "2, 3, -1,", "4, 5, -1,"});
  if (stuetze == 1) Zeilen(d.segmente, {"6, 7, -1,"});
  FarbZeile(d.farben, f);
  Zeilen(d.farben, {kGrau});
  // One index per segment: colour 0 for the three strokes and 1 (grey) for the support. This gives
  // "[ 0, 0, 0, 1, ]" with a support, else "[ 0, 0, 0,  ]".
  d.farbIndex = std::string("[ 0, 0, 0, ") + (stuetze == 1 ? "1," : "") + " ]";
  return Linienform(d);
}

std::string Beschriftung(const VrmlZustand& zustand, Punkt p, Farbe f, double groesse,
                         double dreiD, double textnummer, double skala, std::string_view text) {
  const VrmlPunkt v = Abbilden(p, skala);
  TextDaten d;
  d.farbe = f;
  d.dreiD = dreiD == 1;
  d.geometrie = "geometry DEF tex" + Nummer(textnummer) + (d.dreiD ? " Text3D {" : " Text {");
  d.text = std::string(text);
  // Size and depth both scale with groesse·skala: groesse 3 at skala 1 gives size 0.3 and depth
  // 0.03.
  d.groesse = KurzZahl(0.1 * groesse * skala);
  d.tiefe = Zahl(0.01 * groesse * skala, "##0.000");
  d.drehung = "rotation  0 1 0 " + TextDrehungText(zustand) + " ";
  d.position = "translation  " + Zahl(v.x, "0.00") + " , " + Zahl(v.y, "0.00") + " , " +
               Zahl(v.z, "0.00") + " ";
  return Textform(d);
}

std::string Strecke(Punkt p1, Punkt p2, double skala, Farbe f, double stuetze, double dicke,
                    double transparenz) {
  // The index order is fixed: 0 = P1, 1 = P2, and 2 and 3 their floor points.
  const VrmlPunkt a = Abbilden(p1, skala), b = Abbilden(p2, skala);
  const bool zylinder = dicke > 0;
  FormDaten d;
  PunktZeile(d.punkte, a, "#0.00");
  PunktZeile(d.punkte, b, "#0.00");
  BodenZeile(d.punkte, a, "0.00");
  BodenZeile(d.punkte, b, "0.00");
  // With a cylinder the line shrinks to a point so that only the body shows.
  Zeilen(d.segmente, {zylinder ? "1, 1, -1," : "0, 1, -1,"});
  if (stuetze == 1) Zeilen(d.segmente, {"0, 2, -1,", "1, 3, -1,"});
  FarbZeile(d.farben, f);
  Zeilen(d.farben, {kGrau});
  // One colour index per segment: 0 for the segment and 1 (grey) for each support, as in "[ 0,1,1
  // ]".
  d.farbIndex = std::string("[ 0,") + (stuetze == 1 ? "1,1" : "") + " ]";
  std::string t = Linienform(d);
  if (zylinder) t += Zylinder(p1, p2, skala, f, dicke, 0, 0, transparenz, "");
  return t;
}

namespace {

// Border lines of n corners with their projections on the x-y plane.
std::string Rand(std::span<const Punkt> ecken, double skala, Farbe rand, double stuetze,
                 bool kurzeListe) {
  // Corners take indices 0…n-1 and their floor points n…2n-1, so support i joins i and n+i. With n
  // = 4 the supports are 0-4, 1-5, 2-6 and 3-7.
  const int n = static_cast<int>(ecken.size());
  FormDaten d;
  for (const Punkt& e : ecken) PunktZeile(d.punkte, Abbilden(e, skala), "#0.00");
  for (const Punkt& e : ecken) BodenZeile(d.punkte, Abbilden(e, skala), "0.00");
  for (int i = 1; i < n; ++i) SegmentZeile(d.segmente, i - 1, i);
  // The closing side makes the border a ring; with one corner it is the segment 0-0.
  SegmentZeile(d.segmente, n - 1, 0);
  if (stuetze == 1)
    for (int i = 1; i <= n; ++i) SegmentZeile(d.segmente, i - 1, n + i - 1);
  FarbZeile(d.farben, rand);
  Zeilen(d.farben, {kGrau});
  d.farbIndex = "[ ";
  // The quadrilateral writes "0, 0, 0, 0,1,1,1,1"; the polygon "0, " and "1, ".
  for (int i = 0; i < n; ++i) d.farbIndex += kurzeListe && i == n - 1 ? "0," : "0, ";
  if (stuetze == 1)
    for (int i = 0; i < n; ++i) d.farbIndex += kurzeListe ? (i < n - 1 ? "1," : "1") : "1, ";
  d.farbIndex += "]";
  return Linienform(d);
}

// Returns data, not text, so the caller chooses how to wrap it. The caller's face line must index
// the corners 0…size-1. Only colour 0 is referenced.
FormDaten Flaeche(std::span<const Punkt> ecken, double skala, Farbe flaeche,
                  std::string_view flaechenZeile) {
  FormDaten d;
  for (const Punkt& e : ecken) PunktZeile(d.punkte, Abbilden(e, skala), "#0.00");
  Zeilen(d.segmente, {flaechenZeile});
  FarbZeile(d.farben, flaeche);
  Zeilen(d.farben, {kGrau});
  d.farbIndex = "[ 0,]";
  return d;
}

}  // namespace

std::string Viereck(Punkt e1, Punkt e2, Punkt e3, Punkt e4, Farbe flaeche, Farbe rand,
                    double transparenz, double umrandung, double stuetze, double skala) {
  const std::array<Punkt, 4> ecken{e1, e2, e3, e4};
  std::string t = Flaechenform(Flaeche(ecken, skala, flaeche, "0, 1, 2, 3, 0, -1,"), transparenz);
  if (umrandung == 1) t += Rand(ecken, skala, rand, stuetze, true);
  return t;
}

std::string Vieleck(double n, Farbe flaeche, Farbe rand, double transparenz, double umrandung,
                    double stuetze, double /*ignoriert*/, std::span<const Punkt> ecken,
                    double skala, std::string_view nameOderBild) {
  if (nameOderBild.empty() || ecken.empty()) return {};
  // Non-finite n counts as 1. Otherwise n is rounded and held between 1 and the smaller of 10 and
  // the corner count, so 3.6 with 5 corners gives 4 and 12 with 6 corners gives 6.
  const double gerundet = std::isfinite(n) ? std::round(n) : 1;
  const auto anzahl = static_cast<std::size_t>(
      std::clamp(gerundet, 1.0, static_cast<double>(std::min<std::size_t>(10, ecken.size()))));
  const auto benutzt = ecken.first(anzahl);
  // Any dot makes the text a picture file used as the texture URL, and then no DEF name is
  // written.
  const bool bild = nameOderBild.find('.') != std::string_view::npos;
  std::string t;
  Zeilen(t, {"Shape {", "appearance Appearance{"});
  if (bild) Zeilen(t, {"texture ImageTexture {url \"" + VrmlString(nameOderBild) + "\"} "});
  // A DEF name cannot hold blanks; a name of only such characters gives none.
  const std::string name = bild ? std::string() : VrmlName(nameOderBild);
  Zeilen(t, {"material " + (name.empty() ? std::string() : "DEF " + name + " ") + "Material {",
             "diffuseColor 1.0 1.0 1.0", "transparency  " + Zahl(transparenz, "0.00"), "}", "}",
             ""});
  // The face visits corners 0…anzahl-1 and returns to 0; anzahl 3 gives "0, 1,2, 0, -1,".
  std::string zeile = "0, ";
  for (std::size_t i = 1; i < anzahl; ++i) zeile += Zahl(double(i), "#0") + ",";
  zeile += " 0, -1,";
  // The Shape and appearance were opened above, so only the face data go through
  // FlaechenGeometrie.
  t += FlaechenGeometrie(Flaeche(benutzt, skala, flaeche, zeile));
  if (umrandung == 1) t += Rand(benutzt, skala, rand, stuetze, false);
  return t;
}

std::string Kugel(Punkt p, double skala, Farbe f, double radius, double stuetze,
                  double transparenz, std::string_view name) {
  // Blanks are removed before splitting at the first '#'. "Rot#K1" gives the material name from
  // "Rot" and the transform name from "K1"; without '#' the whole name is the material and no
  // transform is named.
  const std::string ganz = OhneBlanks(name);
  const auto raute = ganz.find('#');
  const std::string material = VrmlName(ganz.substr(0, raute));
  const std::string transform = raute == std::string::npos ? "" : VrmlName(ganz.substr(raute + 1));
  const VrmlPunkt v = Abbilden(p, skala);
  std::string t;
  Zeilen(t, {(transform.empty() ? "" : "DEF " + transform + " ") + "Transform {", "children [",
             "Shape {", "appearance Appearance {",
             "material " + (material.empty() ? "" : "DEF " + material) + " Material {",
             "diffuseColor " + FarbText(f), "transparency " + Zahl(transparenz, "#0.00"), "}",
             "}", "geometry SplineSphere {", "radius " + Zahl(radius * skala, "#0.000000"),
             "distance 10", "quality [10,10]", "}", "}", "]",
             "translation " + Zahl(v.x, "#0.000000") + " " + Zahl(v.y, "#0.000000") + " " +
                 Zahl(v.z, "#0.00000"),
             "}", ""});
  if (stuetze == 1) t += Stuetze(p, skala);
  return t;
}

}  // namespace orvalo
