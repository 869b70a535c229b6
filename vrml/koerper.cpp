// Cylinders and cones: one family of writers that differ only in names,
// number patterns and the angle constant (table kZylinder / kKegel).
#include <cmath>

#include "vrml/formen.h"
#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

struct KoerperArt {
  std::string_view geometrie;     // "geometry Cylinder {" / "geometry Cone {"
  std::string_view radiusWort;    // "radius " / "bottomRadius "
  double konstante;               // C of the rotation angle
  std::string_view radius, hoehe, d, p2, achse, winkel, halb, aussen;  // patterns
};

constexpr KoerperArt kZylinder{"geometry Cylinder {", "radius ", 1.570795, "0.0000",
                               "#0.000000", "##0.000000", "#0.000000", "#0.000000",
                               "##0.0000", "#0.000000", "0.000000"};
constexpr KoerperArt kKegel{"geometry Cone {", "bottomRadius ", 1.5708, "0.00", "#0.0000",
                            "##0.00", "#0.00", "#0.0000", "##0.00", "#0.0000", "0.00"};

// The line "a b c," of three texts, appended to t.
void DreiZeile(std::string& t, std::string_view a, std::string_view b, std::string_view c) {
  t += a;
  t += ' ';
  t += b;
  t += ' ';
  t += c;
  t += ',';
  t += NL;
}

// Rotation that turns the VRML y axis onto d: axis (dZ, 0, -dX). When d points
// straight down the axis vanishes; a half turn about x is written instead.
std::string Drehung(const KoerperArt& art, VrmlPunkt d, double laenge) {
  const double q = d.y / laenge;
  double ax = d.z, az = -d.x, winkel;
  if (q == 1) {
    winkel = 0;
  } else if (ax == 0 && az == 0) {
    ax = 1;
    winkel = 3.141592653;
  } else {
    winkel = art.konstante - std::atan(q / std::sqrt(1 - q * q));
  }
  std::string t = "rotation ";
  Tripel3Anhaengen(t, ax, 0, az, art.achse);
  t += ' ';
  ZahlAnhaengen(t, winkel, art.winkel);
  return t;
}

// Height lines and axis line, drawn relative to P2.
std::string Hilfslinien(const KoerperArt& art, Farbe f, VrmlPunkt d, VrmlPunkt v2, double hoehe,
                        double achse) {
  const std::string dx = Zahl(d.x, art.d), dy = Zahl(d.y, art.d), dz = Zahl(d.z, art.d);
  const std::string mx = Zahl(-v2.x, art.p2), mz = Zahl(-v2.y, art.p2), y2 = Zahl(-v2.z, art.p2);
  FormDaten l;
  Zeilen(l.punkte, {"0.0 0.0 0.0,"});
  DreiZeile(l.punkte, dx, dy, dz);
  DreiZeile(l.punkte, mx, mz, dz);
  DreiZeile(l.punkte, dx, mz, y2);
  DreiZeile(l.punkte, dx, mz, dz);
  DreiZeile(l.punkte, "0.0", mz, y2);
  DreiZeile(l.punkte, mx, mz, "0.0");
  DreiZeile(l.punkte, "0.0", mz, "0.0");
  l.farbIndex = "[ ";
  if (hoehe == 1) {
    Zeilen(l.segmente,
           {"2, 4, -1,", "3, 4, -1,", "1, 4, -1,", "5, 7, -1,", "6, 7, -1,", "0, 7, -1,"});
    l.farbIndex += " 1, 1, 1, 1, 1, 1,";
  }
  if (achse == 1) Zeilen(l.segmente, {"0, 1, -1,"});
  l.farbIndex += " 0, ]";
  Zeilen(l.farben, {FarbText(f) + ",", "0.5 0.5 0.5,"});
  return Linienform(l);
}

std::string Koerper(const KoerperArt& art, Punkt p1, Punkt p2, double skala, Farbe f,
                    double radius, double hoehe, double achse, double transparenz,
                    const std::string& transformName, const std::string& materialName) {
  const VrmlPunkt v1 = Abbilden(p1, skala), v2 = Abbilden(p2, skala);
  const VrmlPunkt d{v1.x - v2.x, v1.y - v2.y, v1.z - v2.z};
  const double laenge = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (!(laenge > 0)) return {};
  std::string t;
  t.reserve(1536);  // a cylinder with its lines is about 1 KB
  Zeilen(t, {"Transform {", "children ["});
  t += Hilfslinien(art, f, d, v2, hoehe, achse);
  Zeilen(t, {(transformName.empty() ? "" : "DEF " + transformName + " ") + "Transform {",
             "children [", "Shape {", "appearance Appearance {",
             "material " + (materialName.empty() ? "" : "DEF " + materialName) + " Material {",
             "diffuseColor " + FarbText(f), "transparency " + Zahl(transparenz, "0.00"), "}", "}",
             art.geometrie, std::string(art.radiusWort) + Zahl(radius * skala, art.radius),
             "height " + Zahl(laenge, art.hoehe), "}", "}", "]", Drehung(art, d, laenge),
             "translation " + Tripel3(d.x / 2, d.y / 2, d.z / 2, art.halb), "}", "", "]",
             "translation " + Tripel3(v2.x, v2.y, v2.z, art.aussen) + ",", "}", ""});
  return t;
}

}  // namespace

std::string Zylinder(Punkt p1, Punkt p2, double skala, Farbe f, double radius, double hoehe,
                     double achse, double transparenz, std::string_view name) {
  // A vertical cylinder is nudged so that the rotation axis never vanishes.
  if (p1.x == p2.x && p1.y == p2.y) p1.x += 0.000001;
  std::string n = OhneBlanks(name);
  std::string transformName, materialName;
  if (n.find('#') != std::string::npos) {
    transformName = VrmlName(n);
  } else {
    materialName = VrmlName(n);
  }
  return Koerper(kZylinder, p1, p2, skala, f, radius, hoehe, achse, transparenz, transformName,
                 materialName);
}

std::string Kegel(Punkt spitze, Punkt grund, double skala, Farbe f, double radius, double hoehe,
                  double achse, double transparenz, std::string_view name) {
  return Koerper(kKegel, spitze, grund, skala, f, radius, hoehe, achse, transparenz, "",
                 VrmlName(name));
}

}  // namespace orvalo
