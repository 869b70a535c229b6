#pragma once
// Geometry that the kit computes itself before it calls the writer: support
// faces under an edge, the ends of a line, the corners of a plane and of a
// parallelepiped. Plain functions of their values, all in mathematical
// coordinates (z upwards).
#include <array>
#include <optional>
#include <vector>

#include "vrml/vrmlzustand.h"

namespace orvalo {

using Ecken4 = std::array<Punkt, 4>;

// The vertical faces from the edge PQ down to the x-y plane (z = 0). An edge
// that crosses the plane (z1·z2 < 0) gives two triangles meeting at the
// crossing point S, each written as a quadrilateral with S repeated:
// (S, S, P0, P) and (S, S, Q0, Q). Otherwise one face (P, P0, Q0, Q).
// Example: P = (1,1,1), Q = (2,2,-1) gives two triangles meeting at (1.5,1.5,0).
std::vector<Ecken4> Stuetzflaechen(Punkt p, Punkt q);

// A line X = a + t·u drawn from t = tmin to t = tmax.
std::array<Punkt, 2> GeradenEnden(Punkt a, Punkt u, double tmin, double tmax);

// The four corners of the plane a x + b y + c z + d = 0 over the corner
// values (u_i, w_i). c ≠ 0: corner i = (u_i, w_i, z). A plane parallel to the
// z-axis spans from -K to K in z (K: size of the coordinate system) and, in
// the other direction, from the first to the third corner value (u for
// b ≠ 0, w for x = x0). Nothing when a = b = c = 0.
std::optional<Ecken4> EbenenEcken(double a, double b, double c, double d,
                                  const std::array<std::array<double, 2>, 4>& werte, double k);

// Corners of the parallelepiped on O spanned by a, b, c, named as in the kit:
// A1 = O+a, A2 = O+b, A3 = O+c, A4 = O+a+b, A5 = O+a+c, A7 = O+b+c, A10 = O+a+b+c.
struct SpatEcken {
  Punkt o, a1, a2, a3, a4, a5, a7, a10;
};
SpatEcken SpatBerechnen(Punkt o, Punkt a, Punkt b, Punkt c);

}  // namespace orvalo
