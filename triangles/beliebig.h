#pragma once
// Solving an arbitrary triangle from three of its six parts: the sides a, b, c
// and the angles alfa, beta, gamma in degrees, alfa at A opposite a, beta at B
// opposite b, gamma at C opposite c. The cases are tried in a fixed order:
// two sides with an angle opposite one of them (SsW), two sides with the
// included angle (SWS), one side with the angles (WSW) and three sides (SSS).
// Example: a = 7, b = 5, alfa = 30 → beta = 20.92, gamma = 129.08, c = 10.87.
#include <array>
#include <string_view>
#include <vector>

namespace orvalo {

inline constexpr std::string_view kDreiWerteMeldung =
    "Bitte geben Sie genau 3 Werte ein. Sonst ist die Aufgabe u.U. nicht bzw. nicht "
    "eindeutig l\xC3\xB6sbar.";

// Index of a part in field order (Text1 … Text6); the angle opposite side i
// has index i + 3.
enum Teil { kSeiteA, kSeiteB, kSeiteC, kAlfa, kBeta, kGamma };
inline constexpr std::array<std::string_view, 6> kTeilNamen = {"a",    "b",    "c",
                                                               "alfa", "beta", "gamma"};

struct BeliebigesDreieck {
  std::array<double, 6> teile{};  // a, b, c, alfa, beta, gamma
  double flaeche = 0, umfang = 0, ha = 0, hb = 0, hc = 0;
};

// One triangle, or two when two sides and the angle opposite the shorter one
// fit two triangles (the first has the acute angle opposite the longer side);
// no triangle and the window's message otherwise.
struct BeliebigeLoesung {
  std::vector<BeliebigesDreieck> dreiecke;
  std::string_view meldung;
};

// `werte` in field order; a value > 0 counts as given.
BeliebigeLoesung BeliebigLoesen(const std::array<double, 6>& werte);

}  // namespace orvalo
