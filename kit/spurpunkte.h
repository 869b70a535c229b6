#pragma once
// Trace points of a line X = a + t·u: where it meets the coordinate planes,
// computed exactly with fraction texts.
//   a = (1, 2, 3), u = (1, 1, 1):  Syz (x = 0) = "(0 | 1 | 2)"
// A direction component that reads as 0 gives "existiert nicht".
#include <array>
#include <string>

namespace orvalo {

struct Spurpunkte {
  std::string syz;  // x = 0
  std::string sxz;  // y = 0
  std::string sxy;  // z = 0
};

Spurpunkte SpurpunkteBerechnen(const std::array<std::string, 3>& a,
                               const std::array<std::string, 3>& u);

}  // namespace orvalo
