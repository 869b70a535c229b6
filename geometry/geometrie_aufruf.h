#pragma once
// `trivox --geometry AUFGABEN.txt --output DIR [--size K] [--no-overview]
// [--no-steps] [--no-graphics]`: solves the task lines of a file (UTF-8 or
// Windows-1252) as "Berechnen" does and writes geometrierechner.htx,
// geometrierechner.htm and tmpN.wrl into DIR. The command line has no kit
// model: names of objects stay unresolved.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// German usage lines for the help text.
inline constexpr std::string_view kGeometrieAufruf =
    "trivox --geometry AUFGABEN.txt --output ORDNER [--size K] [--no-overview] [--no-steps] "
    "[--no-graphics]\n"
    "    löst die Aufgabenzeilen wie \"Berechnen\" der analytischen Geometrie; schreibt\n"
    "    geometrierechner.htm, geometrierechner.htx und tmpN.wrl in den Ordner\n";

// The arguments after "--geometry". Exit code 0, 1 (a file could not be read
// or written; the message names it) or 2 (wrong usage).
int GeometrieAufgabenLoesen(const std::vector<std::string>& argumente, std::ostream& aus,
                            std::ostream& fehler);

}  // namespace orvalo
