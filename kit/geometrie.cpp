/*
 * Builds the points the kit passes to the writer from plain vector arithmetic on Punkt values: the
 * sum, the scaling and the drop to z = 0 of the helpers. Four independent computations use them:
 * the support faces under an edge, the two ends of a line, the four corners of a plane and the
 * corners of a parallelepiped. No state is shared, so each result depends only on its arguments.
 */
#include "kit/geometrie.h"

namespace orvalo {
namespace {

Punkt Plus(Punkt p, Punkt q) { return {p.x + q.x, p.y + q.y, p.z + q.z}; }
Punkt Mal(double t, Punkt p) { return {t * p.x, t * p.y, t * p.z}; }
Punkt Boden(Punkt p) { return {p.x, p.y, 0}; }

}  // namespace

std::vector<Ecken4> Stuetzflaechen(Punkt p, Punkt q) {
  // Only a strictly negative product splits the face, so an end lying exactly on z = 0 takes the
  // single face below, and dz can never be zero inside this branch.
  if (p.z * q.z < 0) {
    double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
    // The crossing lies at t = -p.z / dz along PQ; for P = (1,1,1) and Q = (2,2,-1), dz = -2, so x
    // = 1 - 1·1/(-2) = 1.5 and likewise y = 1.5.
    Punkt s{p.x - p.z * dx / dz, p.y - p.z * dy / dz, 0};
    return {Ecken4{s, s, Boden(p), p}, Ecken4{s, s, Boden(q), q}};
  }
  return {Ecken4{p, Boden(p), Boden(q), q}};
}

std::array<Punkt, 2> GeradenEnden(Punkt a, Punkt u, double tmin, double tmax) {
  return {Plus(a, Mal(tmin, u)), Plus(a, Mal(tmax, u))};
}

std::optional<Ecken4> EbenenEcken(double a, double b, double c, double d,
                                  const std::array<std::array<double, 2>, 4>& w, double k) {
  if (c != 0) {
    Ecken4 ecken;
    for (int i = 0; i < 4; ++i) {
      double u = w[i][0], v = w[i][1];
      // The plane equation is solved for z at each corner value (u, v).
      ecken[i] = {u, v, -(d + b * v + a * u) / c};
    }
    return ecken;
  }
  if (b != 0) {
    // With c = 0 and b ≠ 0 the plane is vertical, and y follows from x alone.
    auto y = [&](double x) { return (-d - a * x) / b; };
    double u1 = w[0][0], u3 = w[2][0];
    return Ecken4{Punkt{u1, y(u1), k}, Punkt{u3, y(u3), k}, Punkt{u3, y(u3), -k},
                  Punkt{u1, y(u1), -k}};
  }
  // x = x0: spanned like the case above, from the first and the third corner
  // value (the usual corner order has w1 = w2, which would give a line).
  if (a != 0) {
    double x0 = -d / a, w1 = w[0][1], w3 = w[2][1];
    return Ecken4{Punkt{x0, w1, k}, Punkt{x0, w3, k}, Punkt{x0, w3, -k}, Punkt{x0, w1, -k}};
  }
  return std::nullopt;
}

SpatEcken SpatBerechnen(Punkt o, Punkt a, Punkt b, Punkt c) {
  SpatEcken e;
  e.o = o;
  e.a1 = Plus(o, a);
  e.a2 = Plus(o, b);
  e.a3 = Plus(o, c);
  e.a4 = Plus(e.a1, b);
  e.a5 = Plus(e.a1, c);
  e.a7 = Plus(e.a2, c);
  // A10 is reached through A7, so it is O + b + c + a.
  e.a10 = Plus(e.a7, a);
  return e;
}

}  // namespace orvalo
