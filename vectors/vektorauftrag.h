#pragma once
// `trivox --vektor a=A1,A2,A3 b=B1,B2,B3 [c=C1,C2,C3]`: computes like the
// vector calculator and prints one line per result, NAME = VALUE, in the
// order "a * b", "a x b", "(a x b) c" (only with c), "Winkel (a,b)", "|a|",
// "|b|", "|c|" (only with c). VALUE is the text the window shows, a vector as
// "(r1 | r2 | r3)". Components are integers, fractions or decimal numbers;
// with decimal commas the three components are separated by ";"
// ("a=0,5;1;2").
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// German usage lines for the help text.
inline constexpr std::string_view kVektorAufruf =
    "trivox --vektor a=A1,A2,A3 b=B1,B2,B3 [c=C1,C2,C3]\n"
    "    rechnet wie der Vektorrechner; eine Zeile je Ergebnis, NAME = WERT\n"
    "    (Komponenten mit Dezimalkomma durch \";\" trennen: a=0,5;1;2)\n";

// The arguments after "--vektor". Exit code 0, 1 (the output could not be
// written) or 2 (wrong usage).
int VektorRechnen(const std::vector<std::string>& argumente, std::ostream& aus,
                  std::ostream& fehler);

}  // namespace orvalo
