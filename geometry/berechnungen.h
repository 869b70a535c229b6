#pragma once
// The exact computations on points, lines and planes: intersections, distances
// (as root texts such as "3/7 sqr(14)"), feet of perpendiculars and angles.
// A line is a + s·r; a plane is n·x + e = 0.
#include <string>
#include <string_view>

#include "geometry/bruchvektor.h"

namespace orvalo {

// The intersection point of two lines that meet, as "(x | y | z)": the rows
// x-y of s·r − t·q = b − a, else x-z, else y-z.
std::string SchnittGeradeGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);
// The same point as a vector.
Vektor SchnittpunktGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);

// The intersection point of a line and a plane as "(x | y | z)", or "0" (line
// in the plane) or "1" (parallel).
std::string SchnittGeradeEbene(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e);
// The point a + t·r with t = −(n·a + e) / (n·r); n·r must not be zero.
Vektor SchnittpunktGE(const Vektor& a, const Vektor& r, const Vektor& n, const std::string& e);

// The intersection line of two meeting planes: support point (one coordinate
// 0: z when possible, else y, else x) and the direction n × m made primitive
// with its sign kept.
struct Schnittgerade {
  Vektor punkt, richtung;
};
Schnittgerade SchnittgeradeEE(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f);
// As formula markup: "$ vek(X ) =  vec(x|y| z ) + t vec(rx|ry|rz) $<br><br>".
std::string SchnittEbeneEbene(const Vektor& n, const std::string& e, const Vektor& m,
                              const std::string& f);

// The distance of two lines as an exact root text, "0" when they meet or
// coincide: d = |s|·√N / N without signs, e.g. "1/2 sqr(2)".
std::string AbstandGeradeGerade(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);
// |n·P + e| / |n| as such a text.
std::string AbstandPunktEbene(const Vektor& p, const Vektor& n, const std::string& e);

// The squared distance of a point from a line, and the foot of the perpendicular.
std::string AbstandQuadratPunktGerade(const Vektor& p, const Vektor& a, const Vektor& r);
Vektor LotfusspunktPG(const Vektor& p, const Vektor& a, const Vektor& r);

// The feet P1 = a + s·r, P2 = b + t·q of the common perpendicular of two
// skew lines.
struct Lotfusspunkte {
  std::string s, t;
  Vektor p1, p2;
};
Lotfusspunkte LotfusspunkteGG(const Vektor& a, const Vektor& r, const Vektor& b, const Vektor& q);

// Angle in degrees between lines (directions) or planes (normals), 0 … 90.
double SchnittWinkelGG(const Vektor& u, const Vektor& v);
double SchnittwinkelEE(const Vektor& u, const Vektor& v);
// Angle between a line with direction r and a plane with normal n, 0 … 90.
double WinkelGeradeEbene(const Vektor& r, const Vektor& n);

// The distance text D of two points or of a point and a line from the squared
// distance q: "$ d =  sqr(q) = root  $ &asymp; value".
std::string DistanzText(const std::string& q, std::string_view dezimalzeichen);

// Approximate values as the pages show them.
std::string WinkelText(double grad, std::string_view dezimalzeichen);         // "#0.00"
std::string NaeherungText(std::string_view wert, std::string_view dezimalzeichen);  // "###0.000"

}  // namespace orvalo
