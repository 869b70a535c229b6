#include "kit/spurpunkte.h"

#include "kit/ebenenform.h"
#include "numbers/bruch.h"

namespace orvalo {
namespace {

// The point of the line in the plane where coordinate i is 0.
std::string Spurpunkt(std::array<std::string, 3> a, std::array<std::string, 3> u, int i) {
  if (u[i] == "0") return "existiert nicht";
  std::string minusA = BruchNegativ(a[i]);
  std::string t = BruchDivision(minusA, u[i]);
  std::array<std::string, 3> p;
  for (int k = 0; k < 3; ++k) {
    std::string tu = BruchMultiplikation(t, u[k]);
    p[k] = BruchAddition(a[k], tu);
  }
  return "(" + p[0] + " | " + p[1] + " | " + p[2] + ")";
}

}  // namespace

Spurpunkte SpurpunkteBerechnen(const std::array<std::string, 3>& a,
                               const std::array<std::string, 3>& u) {
  // Typed values as exact fractions: "1,5" is 3/2, unreadable text 0.
  std::array<std::string, 3> ra, ru;
  for (int i = 0; i < 3; ++i) {
    ra[i] = RationalAusEingabe(a[i]);
    ru[i] = RationalAusEingabe(u[i]);
  }
  return {Spurpunkt(ra, ru, 0), Spurpunkt(ra, ru, 1), Spurpunkt(ra, ru, 2)};
}

}  // namespace orvalo
