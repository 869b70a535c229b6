#pragma once
// `trivox --mathml FORMEL [--mode 1|2]`: prints the MathML of a formula
// (without --mode the "m:"-prefixed form of the result pages).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

inline constexpr std::string_view kMathMLAufruf =
    "trivox --mathml FORMEL [--mode 1|2]\n"
    "    gibt das MathML einer Formel aus (ohne --mode mit dem Pr\xC3\xA4" "fix m:)\n";

// The arguments after "--mathml". Exit code 0, or 2 for wrong usage.
int MathMLAufruf(const std::vector<std::string>& argumente, std::ostream& aus,
                 std::ostream& fehler);

}  // namespace orvalo
