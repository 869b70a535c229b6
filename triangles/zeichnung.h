#pragma once
// The drawing of a solved triangle as plain data, so that a window only paints
// it. Coordinates are in the triangle's length unit in a user coordinate
// system whose x axis grows to the LEFT and y axis upwards (B lies at the
// right, A at the left, C on top); `links`/`oben` are the user coordinates of
// the box's upper left corner, `rechts`/`unten` those of its lower right one.
// Values are single precision, as the picture box takes them: a triangle too
// large for that has no drawing.
#include <optional>
#include <string>
#include <vector>

namespace orvalo {

struct Zeichenpunkt {
  float x = 0, y = 0;
};

struct Linie {
  Zeichenpunkt von, bis;
};

// A text whose upper left corner lies at `ecke`.
struct Beschriftung {
  Zeichenpunkt ecke;
  std::string text;
};

struct Zeichnung {
  float links = 0, oben = 0, rechts = 0, unten = 0;
  std::vector<Linie> linien;  // the scale bar first, then the sides (and altitude)
  std::vector<Beschriftung> texte;  // " 1 cm", then the vertex names
  bool Leer() const { return linien.empty(); }
};

// Right triangle from c, p and h: hypotenuse B–A at the bottom, the altitude
// drawn, margin r = c/5. Nothing when a coordinate does not fit a float.
std::optional<Zeichnung> RechtwinkligZeichnen(double c, double p, double h);

// Arbitrary triangle from b, c and alfa (degrees): B–A at the bottom, no
// altitude, margin r = M/5 with M the largest of a, b, c and hc. The box is
// widened to the right when an obtuse angle at B puts C beyond its edge.
std::optional<Zeichnung> BeliebigZeichnen(double a, double b, double c, double alfa);

// Pixel position of a user point in a box of `breite` × `hoehe` pixels; one
// scale for both axes (the triangle keeps its shape), box anchored at the top
// left.
struct Bildpunkt {
  double x = 0, y = 0;
};
Bildpunkt Abbilden(const Zeichnung& zeichnung, Zeichenpunkt punkt, double breite, double hoehe);

}  // namespace orvalo
