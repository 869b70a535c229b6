// The kit's own geometry: support faces, line ends, plane and
// parallelepiped corners.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/geometrie.h"

namespace orvalo {
namespace {

// Compares each coordinate with EXPECT_DOUBLE_EQ, which allows only a few units in the last place,
// and attaches the label to every failure so a failing corner can be identified.
void ErwartePunkt(Punkt ist, Punkt soll, const char* was) {
  EXPECT_DOUBLE_EQ(ist.x, soll.x) << was;
  EXPECT_DOUBLE_EQ(ist.y, soll.y) << was;
  EXPECT_DOUBLE_EQ(ist.z, soll.z) << was;
}

// The segment runs from z = 1 to z = -1, so it crosses z = 0 at t = 0.5: S = (1 + 0.5, 1 + 0.5, 0)
// = (1.5, 1.5, 0). Each half gets a triangle stored as a four-corner face whose first two corners
// are both S, followed by the foot point and the end point.
TEST(Stuetzflaechen, KanteDurchDieEbeneGibtZweiDreiecke) {
  auto f = Stuetzflaechen({1, 1, 1}, {2, 2, -1});
  ASSERT_EQ(f.size(), 2u);
  Punkt s{1.5, 1.5, 0};
  ErwartePunkt(f[0][0], s, "S");
  ErwartePunkt(f[0][1], s, "S doppelt");
  ErwartePunkt(f[0][2], {1, 1, 0}, "P0");
  ErwartePunkt(f[0][3], {1, 1, 1}, "P");
  ErwartePunkt(f[1][0], s, "S");
  ErwartePunkt(f[1][2], {2, 2, 0}, "Q0");
  ErwartePunkt(f[1][3], {2, 2, -1}, "Q");
}

// There is no sign change in all three cases: both ends are above, Q lies on the plane, or both
// ends are below. The face is then a single quad P, P0, Q0, Q.
TEST(Stuetzflaechen, SonstEineFlaeche) {
  for (Punkt q : {Punkt{2, 2, 1}, Punkt{2, 2, 0}, Punkt{2, 2, -3}}) {
    // P gets the same sign as Q, so the segment never crosses the plane.
    Punkt p{1, 1, q.z < 0 ? -1.0 : 1.0};
    // When Q lies on z = 0, P is lifted to 4: an end on the plane still gives one face, not two
    // triangles.
    if (q.z == 0) p.z = 4;
    auto f = Stuetzflaechen(p, q);
    ASSERT_EQ(f.size(), 1u);
    ErwartePunkt(f[0][0], p, "P");
    ErwartePunkt(f[0][1], {p.x, p.y, 0}, "P0");
    ErwartePunkt(f[0][2], {q.x, q.y, 0}, "Q0");
    ErwartePunkt(f[0][3], q, "Q");
  }
}

// The ends are the support point plus tmin and tmax times the direction. In the second case,
// (1,2,3) + 2·(0,1,-1) = (1,4,1).
TEST(GeradenEnden, ParameterBereich) {
  auto [p1, p2] = GeradenEnden({0, 0, 0}, {1, 0, 0}, -2, 3);
  ErwartePunkt(p1, {-2, 0, 0}, "P1");
  ErwartePunkt(p2, {3, 0, 0}, "P2");
  auto [q1, q2] = GeradenEnden({1, 2, 3}, {0, 1, -1}, 0, 2);
  ErwartePunkt(q1, {1, 2, 3}, "Q1");
  ErwartePunkt(q2, {1, 4, 1}, "Q2");
}

// These are the xy corners of a plane face, a 12 × 12 square centred on the origin and listed
// counter-clockwise.
const std::array<std::array<double, 2>, 4> kEcken{{{-6, -6}, {6, -6}, {6, 6}, {-6, 6}}};

TEST(EbenenEcken, EbeneZGleich2) {
  // For 0x + 0y + 1z - 2 = 0, every corner keeps its x and y and gets z = 2.
  auto e = EbenenEcken(0, 0, 1, -2, kEcken, 6);
  ASSERT_TRUE(e);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ((*e)[i].x, kEcken[i][0]);
    EXPECT_DOUBLE_EQ((*e)[i].y, kEcken[i][1]);
    EXPECT_DOUBLE_EQ((*e)[i].z, 2);
  }
}

TEST(EbenenEcken, SchraegeEbeneLiegtAufDerEbene) {
  auto e = EbenenEcken(1, 2, 4, -8, kEcken, 6);
  ASSERT_TRUE(e);
  // Here z is solved from each corner as (8 - x - 2y) / 4. The tolerance absorbs rounding.
  for (const Punkt& p : *e) EXPECT_NEAR(p.x + 2 * p.y + 4 * p.z - 8, 0, 1e-12);
}

// When c is 0, z cannot be solved, so P1 and P2 lie at z = +k and P3 and P4 at z = -k in reverse
// order. For x = 1 the y values come from the corners. For x + y = 2 the x values come from the
// corners and y = 2 - x, for example -6 gives 8.
TEST(EbenenEcken, ParallelZurZAchseReichtVonMinusKBisK) {
  auto x1 = EbenenEcken(1, 0, 0, -1, kEcken, 5);  // x = 1
  ASSERT_TRUE(x1);
  ErwartePunkt((*x1)[0], {1, -6, 5}, "P1");
  ErwartePunkt((*x1)[1], {1, 6, 5}, "P2");
  ErwartePunkt((*x1)[2], {1, 6, -5}, "P3");
  ErwartePunkt((*x1)[3], {1, -6, -5}, "P4");
  auto schraeg = EbenenEcken(1, 1, 0, -2, kEcken, 4);  // x + y = 2
  ASSERT_TRUE(schraeg);
  ErwartePunkt((*schraeg)[0], {-6, 8, 4}, "P1");
  ErwartePunkt((*schraeg)[1], {6, -4, 4}, "P2");
  ErwartePunkt((*schraeg)[2], {6, -4, -4}, "P3");
  ErwartePunkt((*schraeg)[3], {-6, 8, -4}, "P4");
}

// Every plane that the script can name is drawn as a face: the four corners
// lie on the plane and span an area (no two sides collapse to a line), for
// the three orientations and the corner values a user types in the tab.
TEST(EbenenEcken, JedeLageGibtEineFlaeche) {
  // This corner set is smaller than kEcken, and k = 6. The cases cover z = const, an oblique
  // plane, a plane with a = c = 0, two planes parallel to the z axis, and a negative a.
  const std::array<std::array<double, 2>, 4> tab{{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}};
  struct Fall {
    double a, b, c, d;
    const char* was;
  } faelle[] = {{0, 0, 1, -2, "z = 2"},         {2, -1, 3, 1, "schräg"},
                {0, 1, 0, -1, "y = 1"},         {1, 2, 0, -1, "x + 2y = 1"},
                {1, 0, 0, -1, "x = 1"},         {-2, 0, 0, 3, "x = 1,5"}};
  for (const Fall& f : faelle) {
    auto e = EbenenEcken(f.a, f.b, f.c, f.d, tab, 6);
    ASSERT_TRUE(e) << f.was;
    for (const Punkt& p : *e) EXPECT_NEAR(f.a * p.x + f.b * p.y + f.c * p.z + f.d, 0, 1e-12) << f.was;
    // Twice the area of the quadrilateral P1 P2 P3 P4 (both diagonals' cross product).
    const Punkt d1{(*e)[2].x - (*e)[0].x, (*e)[2].y - (*e)[0].y, (*e)[2].z - (*e)[0].z};
    const Punkt d2{(*e)[3].x - (*e)[1].x, (*e)[3].y - (*e)[1].y, (*e)[3].z - (*e)[1].z};
    const double kx = d1.y * d2.z - d1.z * d2.y, ky = d1.z * d2.x - d1.x * d2.z,
                 kz = d1.x * d2.y - d1.y * d2.x;
    EXPECT_GT(std::sqrt(kx * kx + ky * ky + kz * kz), 1) << f.was << " ist keine Fläche";
  }
}

TEST(EbenenEcken, OhneKoeffizientenNichts) {
  // With a = b = c = 0 there is no plane, so the optional stays empty whatever d is.
  EXPECT_FALSE(EbenenEcken(0, 0, 0, 5, kEcken, 6));
}

TEST(SpatBerechnen, Ecken) {
  // The corners are built from origin O and edges u, v, w: A1, A2 and A3 are O plus one edge, A4 =
  // O+u+v, A5 = O+u+w, A7 = O+v+w and A10 = O+u+v+w.
  SpatEcken e = SpatBerechnen({1, 1, 1}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3});
  ErwartePunkt(e.a1, {2, 1, 1}, "A1");
  ErwartePunkt(e.a2, {1, 3, 1}, "A2");
  ErwartePunkt(e.a3, {1, 1, 4}, "A3");
  ErwartePunkt(e.a4, {2, 3, 1}, "A4");
  ErwartePunkt(e.a5, {2, 1, 4}, "A5");
  ErwartePunkt(e.a7, {1, 3, 4}, "A7");
  ErwartePunkt(e.a10, {2, 3, 4}, "A10");
}

}  // namespace
}  // namespace orvalo
