#pragma once
// `trivox --eval AUSDRUCK [--degrees] [--decimals N]`: evaluates like the
// calculation line and prints the line with " = " and the value in the
// user's decimal separator, e.g. "2*3 = 6,000"; an expression without a
// value prints "2/0 = nicht berechenbar: Division durch 0" and ends with 1.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

inline constexpr std::string_view kAuswertenAufruf =
    "trivox --eval AUSDRUCK [--degrees] [--decimals N]\n"
    "    rechnet wie die Rechenzeile und gibt die Zeile mit \" = \" und dem Wert aus\n"
    "    (Ende mit 1, wenn der Ausdruck nicht berechenbar ist)\n";

// The arguments after "--eval". Exit code 0, 1 when the expression has no
// value, or 2 for wrong usage.
int RechenzeileAufruf(const std::vector<std::string>& argumente, std::ostream& aus,
                      std::ostream& fehler);

}  // namespace orvalo
