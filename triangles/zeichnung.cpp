/*
 * Builds single-precision drawings of solved triangles and maps user points to pixels. Both
 * drawing functions derive a margin r from the figure's size and set the box through Skala. They
 * then add the scale bar first, the sides next and the vertex names last through Ecken. Every
 * coordinate passes Einfach, whose Rechenfehler the try block turns into an empty optional.
 * Abbilden then places one user point in a pixel box with a single factor for both axes.
 */
#include "triangles/zeichnung.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "triangles/rechenregeln.h"

namespace orvalo {
namespace {

// A double as the picture box takes it; throws when it does not fit a float.
float Einfach(double x) {
  // The FLT_MAX test runs before the cast, because converting a double outside float's range is
  // undefined.
  if (!std::isfinite(x) || std::fabs(x) > FLT_MAX) throw Rechenfehler{};
  return static_cast<float>(x);
}

Zeichenpunkt P(double x, double y) { return {Einfach(x), Einfach(y)}; }

// Sets the user scale; a box without width or height is a failure.
void Skala(Zeichnung& z, double links, double oben, double rechts, double unten) {
  z.links = Einfach(links);
  z.oben = Einfach(oben);
  z.rechts = Einfach(rechts);
  z.unten = Einfach(unten);
  // The test runs after rounding to float. For c = 1e-50, links = 1.4e-50 becomes 0, equal to
  // rechts, so the drawing fails.
  if (z.links == z.rechts || z.oben == z.unten) throw Rechenfehler{};
}

void Massstab(Zeichnung& z, double x, double y, double textX, double textY) {
  z.linien.push_back({P(x, y), P(x + 1, y)});
  z.texte.push_back({P(textX, textY), " 1 cm"});
}

// The vertex names next to B (r, r), A (c + r, r) and C (cx, cy).
void Ecken(Zeichnung& z, double r, double c, double cx, double cy) {
  z.texte.push_back({P(0.9 * r, 0.9 * r), "B"});
  z.texte.push_back({P(c + 1.3 * r, 0.9 * r), "A"});
  z.texte.push_back({P(cx + 0.3 * r, cy + 0.3 * r), "C"});
}

}  // namespace

std::optional<Zeichnung> RechtwinkligZeichnen(double c, double p, double h) {
  try {
    Zeichnung z;
    // For c = 5, r = 1, so the box is 7 wide (c + 2r) and 4.5 high (2r + c/2).
    double r = c / 5;
    Skala(z, c + 2 * r, 2 * r + c / 2, 0, 0);
    Massstab(z, 0.5 * r, 1.5 * r + c / 2, 1.5 * r, 1.8 * r + c / 2);
    // For p = 1.8 and h = 2.4 with r = 1, this gives B (1, 1), A (6, 1) and C (2.8, 3.4).
    Zeichenpunkt b = P(r, r), a = P(c + r, r), spitze = P(p + r, h + r);
    z.linien.push_back({b, a});
    z.linien.push_back({b, spitze});
    z.linien.push_back({a, spitze});
    z.linien.push_back({P(p + r, r), spitze});
    Ecken(z, r, c, p + r, h + r);
    return z;
  } catch (const Rechenfehler&) {
    return std::nullopt;
  }
}

std::optional<Zeichnung> BeliebigZeichnen(double a, double b, double c, double alfa) {
  try {
    Zeichnung z;
    // hc is C's height above B–A, and d is C's x offset from B; d is negative when the angle at B
    // is obtuse.
    double hc = b * SinusGrad(alfa, kPiBogen);
    double d = c - b * KosinusGrad(alfa, kPiBogen);
    double m = std::max({hc, c, a, b});
    double r = m / 5;
    // x grows to the left, so a more negative right edge widens the box toward C.
    double rechts = std::min(-0.3 * (2 * r + m), d);
    Skala(z, 1.3 * (2 * r + m), 3 * r + m, rechts, 0);
    Massstab(z, 0.5 * r, 2.5 * r + m, 1.5 * r, 2.96 * r + m);
    Zeichenpunkt pb = P(r, r), pa = P(c + r, r), pc = P(d + r, hc + r);
    z.linien.push_back({pb, pa});
    z.linien.push_back({pb, pc});
    z.linien.push_back({pa, pc});
    Ecken(z, r, c, d + r, hc + r);
    return z;
  } catch (const Rechenfehler&) {
    return std::nullopt;
  }
}

Bildpunkt Abbilden(const Zeichnung& z, Zeichenpunkt punkt, double breite, double hoehe) {
  // The spans are taken in double so the subtraction loses no float precision. Normally both spans
  // are negative, which mirrors both axes. For box 7 × 4.5 in 700 × 900 pixels the scale is
  // min(100, 200) = 100, and point (1, 1) maps to ((1−7)·100·−1, (1−4.5)·100·−1) = (600, 350).
  double spanneX = static_cast<double>(z.rechts) - z.links;
  double spanneY = static_cast<double>(z.unten) - z.oben;
  if (spanneX == 0 || spanneY == 0) return {};  // an empty drawing has no scale
  double massstab = std::min(breite / std::fabs(spanneX), hoehe / std::fabs(spanneY));
  return {(punkt.x - static_cast<double>(z.links)) * massstab * (spanneX < 0 ? -1 : 1),
          (punkt.y - static_cast<double>(z.oben)) * massstab * (spanneY < 0 ? -1 : 1)};
}

}  // namespace orvalo
